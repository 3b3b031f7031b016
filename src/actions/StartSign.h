#pragma once

#include "actions/LoginSignal.h"
#include "actions/PowerActionTable.h"
#include "platform/core/BusConnection.h"

#include <cstdint>
#include <memory>

namespace actions {

namespace bus = platform::bus;

// Watches the login manager for the sign that an action has begun (its
// start signal, saying true). Subscribe before asking for the action, so
// that a sign sent at once is not missed. Log off has no such sign.
class StartSignWatch
{
public:
    // Subscribes on the thread's own connection to the system bus, which the
    // request made on this thread then shares, and asks who owns the login
    // manager's name, waiting at most timeoutMs for all the answers.
    StartSignWatch(PowerAction action, int timeoutMs);
    ~StartSignWatch();
    StartSignWatch(const StartSignWatch &) = delete;
    StartSignWatch &operator=(const StartSignWatch &) = delete;

    // False when there is nothing to watch: no system bus, a subscription it
    // would not take, or log off.
    bool watching() const { return m_signal != nullptr; }
    // Waits until the sign has come, at most until the deadline (monotonicUsec).
    bool waitForStart(uint64_t deadlineUsec);

private:
    std::unique_ptr<bus::Connection> m_system; // none for log off
    std::unique_ptr<LoginSignal> m_signal;
    int m_answersDue = 0;
    bool m_refused = false; // a subscription, or the question of the owner
    bool m_started = false;
};

} // namespace actions
