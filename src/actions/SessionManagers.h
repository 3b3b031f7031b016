#pragma once

#include "actions/BusConnection.h"
#include "actions/PowerRequest.h"

#include <optional>
#include <vector>

// The desktop's session managers on the session bus (GNOME's, and KDE's
// where GNOME's is not there): they end the session as after their own
// log-out choice.
namespace actions::sessions {

// Asks the one that runs to log off, without its confirmation; nothing when
// none is there to ask (forced, only GNOME's can be).
std::optional<bus::Reply> logOff(bool force);

// Whether one of them runs to be asked.
bool running(uint64_t timeoutUsec);

// GNOME's inhibitors of log-out; true with none found where no such manager
// runs.
bool logOutBlockers(std::vector<Inhibitor> &found, uint64_t timeoutUsec);

} // namespace actions::sessions
