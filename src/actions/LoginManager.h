#pragma once

#include "actions/PowerRequest.h"
#include "platform/core/BusConnection.h"

#include <vector>

// The login manager's side of the requests and queries (logind on the system
// bus), each asked on the caller's connection within its bound.
namespace actions::login1 {

namespace bus = platform::bus;

// Suspend, hibernate, power off or reboot, by the newest call this logind knows.
bus::Reply shutDownOrSleep(bus::Connection &system, const PowerActionFacts &facts, bool force);
// The caller's own session, or else the user's graphical one.
bus::Reply terminateSession(bus::Connection &system);

// Its block inhibitors of the action's lock; false when they could not be
// listed (then *failure says why, where given).
bool blockers(bus::Connection &system, const PowerActionFacts &facts, std::vector<Inhibitor> &found,
              bus::Reply *failure = nullptr);

// Its Can* answer; for log off, whether it has a session of ours.
Availability availability(bus::Connection &system, const PowerActionFacts &facts);

// What a refusal's error name means.
RequestOutcome::Refusal refusalOf(const bus::Reply &reply);

} // namespace actions::login1
