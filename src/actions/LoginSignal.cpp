/*
 * Passes on a yes-or-no signal of the login manager, but only when the name's present owner sent
 * it. The constructor sets up a NameOwner and then the signal match; after that, all work happens
 * in callbacks run by whoever drives the connection.
 */
#include "actions/LoginSignal.h"

#include "platform/core/BusConnection.h"

#include <systemd/sd-bus.h>

namespace actions {

namespace bus = platform::bus;

// sd-bus takes plain function pointers, so these are static and get the LoginSignal back through
// self.
struct LoginSignal::Signals
{
    static int onSignal(sd_bus_message *signal, void *self, sd_bus_error *);
    static int onSubscribed(sd_bus_message *answer, void *self, sd_bus_error *);
};

LoginSignal::LoginSignal(sd_bus *bus, const char *member, std::function<void(bool)> onSignal,
                         std::function<void(bool)> answered)
    : m_onSignal(std::move(onSignal)), m_answered(std::move(answered))
{
    m_owner = std::make_unique<NameOwner>(bus, bus::Login1, m_answered);
    if (!m_owner->asked() ||
        sd_bus_match_signal_async(bus, &m_match, bus::Login1, bus::Login1Path, bus::Login1Manager,
                                  member, Signals::onSignal,
                                  m_answered ? Signals::onSubscribed : nullptr, this) < 0)
        m_match = nullptr;
}

LoginSignal::~LoginSignal()
{
    // Dropping the slot ends the callbacks that carry this object's address; a null slot is
    // allowed.
    sd_bus_slot_unref(m_match);
}

int LoginSignal::Signals::onSubscribed(sd_bus_message *answer, void *self, sd_bus_error *)
{
    // Needs no test for an empty m_answered, as this handler is installed only when one was given.
    static_cast<LoginSignal *>(self)->m_answered(!sd_bus_message_is_method_error(answer, nullptr));
    return 0;
}

int LoginSignal::Signals::onSignal(sd_bus_message *signal, void *self, sd_bus_error *)
{
    auto *watch = static_cast<LoginSignal *>(self);
    // sd-bus writes a "b" into an int; a bool here would be overrun.
    int starting = 0;
    if (watch->m_owner->sent(signal) && sd_bus_message_read(signal, "b", &starting) >= 0)
        watch->m_onSignal(starting);
    return 0;
}

} // namespace actions
