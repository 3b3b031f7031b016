#pragma once

#include "actions/NameOwner.h"

#include <functional>
#include <memory>

struct sd_bus;
struct sd_bus_slot;

namespace actions {

// The login manager's word that the machine has woken: its sleep signal,
// saying false, from the owner of its name only. It listens on the caller's
// connection to the system bus, driven by the caller's event loop; nothing
// here waits.
class WakeSign
{
public:
    WakeSign(sd_bus *bus, std::function<void()> onWake);
    ~WakeSign();
    WakeSign(const WakeSign &) = delete;
    WakeSign &operator=(const WakeSign &) = delete;

    // False when the bus would not take the subscription.
    bool listening() const { return m_match != nullptr; }

private:
    // The bus's callback.
    struct Signals;
    friend struct Signals;

    std::function<void()> m_onWake;
    std::unique_ptr<NameOwner> m_owner;
    sd_bus_slot *m_match = nullptr;
};

} // namespace actions
