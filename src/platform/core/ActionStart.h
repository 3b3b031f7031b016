#pragma once

#include "platform/core/BusWait.h"

#include "platform/core/PowerRequest.h"

#include <cstdint>

struct sd_bus;
struct sd_bus_slot;

namespace platform {

// Watches the login manager for the sign that an action has begun:
// PrepareForSleep(true) for suspend and hibernate, PrepareForShutdown(true)
// for power off and reboot. Subscribe before asking for the action, so that
// a sign sent at once is not missed. Log off has no such sign.
class ActionStartWatch
{
public:
    // Subscribes on the system bus, waiting at most timeoutMs for the bus to
    // take the subscription.
    ActionStartWatch(PowerAction action, int timeoutMs);
    ~ActionStartWatch();
    ActionStartWatch(const ActionStartWatch &) = delete;
    ActionStartWatch &operator=(const ActionStartWatch &) = delete;

    // False when there is nothing to watch: no system bus, a subscription it
    // would not take, or log off.
    bool watching() const { return m_match; }
    // Waits until the sign has come, at most until the deadline (monotonicUsec).
    bool waitForStart(uint64_t deadlineUsec);

private:
    sd_bus *m_bus = nullptr;
    sd_bus_slot *m_match = nullptr;
    bool m_started = false;
};

} // namespace platform
