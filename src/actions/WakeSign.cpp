#include "actions/WakeSign.h"

#include "actions/PowerActionTable.h"
#include "platform/core/BusConnection.h"

#include <systemd/sd-bus.h>

namespace actions {

namespace bus = platform::bus;

struct WakeSign::Signals
{
    static int onSign(sd_bus_message *signal, void *self, sd_bus_error *);
};

WakeSign::WakeSign(sd_bus *bus, std::function<void()> onWake) : m_onWake(std::move(onWake))
{
    // The signal a sleep begins with, saying true, and ends with, saying false.
    const char *sleepSignal = factsOf(PowerAction::Suspend).startSignal;
    m_owner = std::make_unique<NameOwner>(bus, bus::Login1);
    if (!m_owner->asked() ||
        sd_bus_match_signal_async(bus, &m_match, bus::Login1, bus::Login1Path, bus::Login1Manager,
                                  sleepSignal, Signals::onSign, nullptr, this) < 0)
        m_match = nullptr;
}

WakeSign::~WakeSign()
{
    sd_bus_slot_unref(m_match);
}

int WakeSign::Signals::onSign(sd_bus_message *signal, void *self, sd_bus_error *)
{
    auto *sign = static_cast<WakeSign *>(self);
    int sleeping = 1;
    if (sign->m_owner->sent(signal) && sd_bus_message_read(signal, "b", &sleeping) >= 0 &&
        !sleeping)
        sign->m_onWake();
    return 0;
}

} // namespace actions
