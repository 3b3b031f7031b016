#pragma once

#include "actions/PowerActionTable.h"
#include "actions/PowerRequest.h"
#include "actions/RequestBuses.h"
#include "platform/core/BusConnection.h"

#include <optional>
#include <vector>

// The desktop's session managers on the session bus: GNOME's (Cinnamon's and
// MATE's too), KDE's, Xfce's and LXQt's. Each ends the session as after its
// own log-out choice, minus the confirmation, so that the programs of the
// session may save or object; KDE's and Xfce's then shut down or reboot.
namespace actions::sessions {

namespace bus = platform::bus;

// Asks the desktop's own to carry out the action, where it offers a request
// for it that goes ahead without its confirmation dialog; nothing when it
// offers none or none runs (logind is asked then). The one that runs is
// found within a few seconds; the request itself has the bus's own bound.
std::optional<bus::Reply> request(PowerAction action, bool force, RequestBuses &buses);

// Whether request() would ask one.
bool carries(PowerAction action, bool force, uint64_t timeoutUsec, RequestBuses &buses);

// The log-out inhibitors of the one that carries the plain action, where it
// tells of them; true with none found where none carries it. False when the
// session bus could not be asked.
bool blockers(PowerAction action, std::vector<Inhibitor> &found, uint64_t timeoutUsec,
              RequestBuses &buses);

} // namespace actions::sessions
