#pragma once

#include "actions/NameOwner.h"

#include <functional>
#include <memory>

struct sd_bus;
struct sd_bus_slot;

namespace actions {

// The login manager's word that the machine has woken: its sleep signal,
// saying false, from the owner of its name only. The connection is driven by
// the caller's event loop (bus()); nothing here waits.
class WakeSign
{
public:
    explicit WakeSign(std::function<void()> onWake);
    ~WakeSign();
    WakeSign(const WakeSign &) = delete;
    WakeSign &operator=(const WakeSign &) = delete;

    // None without a system bus, or when it would not take the subscription.
    sd_bus *bus() const { return m_bus; }

private:
    // The bus's callback.
    struct Signals;
    friend struct Signals;

    std::function<void()> m_onWake;
    sd_bus *m_bus = nullptr;
    std::unique_ptr<NameOwner> m_owner;
    sd_bus_slot *m_match = nullptr;
};

} // namespace actions
