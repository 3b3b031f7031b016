#pragma once

#include "actions/PowerActionTable.h"

#include <cstdint>
#include <string>

struct sd_bus;
struct sd_bus_slot;

namespace actions {

// Watches the login manager for the sign that an action has begun (its
// start signal, saying true). Subscribe before asking for the action, so
// that a sign sent at once is not missed. Log off has no such sign.
class StartSignWatch
{
public:
    // Subscribes on the system bus and asks who owns the login manager's
    // name, waiting at most timeoutMs for all the answers.
    StartSignWatch(PowerAction action, int timeoutMs);
    ~StartSignWatch();
    StartSignWatch(const StartSignWatch &) = delete;
    StartSignWatch &operator=(const StartSignWatch &) = delete;

    // False when there is nothing to watch: no system bus, a subscription it
    // would not take, or log off.
    bool watching() const { return m_match; }
    // Waits until the sign has come, at most until the deadline (monotonicUsec).
    bool waitForStart(uint64_t deadlineUsec);

private:
    // The bus's callbacks.
    struct Signals;
    friend struct Signals;

    sd_bus *m_bus = nullptr;
    sd_bus_slot *m_ownerChanges = nullptr;
    sd_bus_slot *m_match = nullptr;
    // The connection that owns the login manager's name now; empty while
    // none does. Only its sign counts.
    std::string m_owner;
    int m_answersDue = 0;
    bool m_refused = false; // a subscription, or the question of the owner
    bool m_started = false;
};

} // namespace actions
