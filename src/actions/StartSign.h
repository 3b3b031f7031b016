#pragma once

#include "actions/NameOwner.h"
#include "actions/PowerActionTable.h"
#include "platform/core/BusConnection.h"

#include <cstdint>
#include <memory>

struct sd_bus;
struct sd_bus_slot;

namespace actions {

namespace bus = platform::bus;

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

    void answered(bool ok);

    bus::Connection m_system{bus::Connection::Bus::System};
    // Only its sign counts.
    std::unique_ptr<NameOwner> m_owner;
    sd_bus_slot *m_match = nullptr;
    int m_answersDue = 0;
    bool m_refused = false; // a subscription, or the question of the owner
    bool m_started = false;
};

} // namespace actions
