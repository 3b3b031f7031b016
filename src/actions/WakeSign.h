#pragma once

#include "actions/LoginSignal.h"

#include <functional>

struct sd_bus;

namespace actions {

// The login manager's word that the machine has woken: its sleep signal,
// saying false, from the owner of its name only. It listens on the caller's
// connection to the system bus, driven by the caller's event loop; nothing
// here waits.
class WakeSign
{
public:
    WakeSign(sd_bus *bus, std::function<void()> onWake);
    WakeSign(const WakeSign &) = delete;
    WakeSign &operator=(const WakeSign &) = delete;

    // False when the bus would not take the subscription.
    bool listening() const { return m_signal.asked(); }

private:
    LoginSignal m_signal;
};

} // namespace actions
