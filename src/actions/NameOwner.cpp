/*
 * Keeps the unique name of the connection that owns a well-known bus name, so that sent() can
 * check a message's sender against it. The answer to GetNameOwner gives the first value and each
 * NameOwnerChanged signal replaces it. Both arrive as callbacks while the connection is being
 * driven, so until then the owner is empty.
 */
#include "actions/NameOwner.h"

#include "platform/core/BusConnection.h"
#include "platform/core/BusWait.h"

#include <systemd/sd-bus.h>

#include <string_view>

namespace actions {

namespace bus = platform::bus;

struct NameOwner::Signals
{
    static int onSubscribed(sd_bus_message *answer, void *self, sd_bus_error *);
    static int onOwner(sd_bus_message *answer, void *self, sd_bus_error *);
    static int onOwnerChanged(sd_bus_message *signal, void *self, sd_bus_error *);
};

NameOwner::NameOwner(sd_bus *bus, const char *name, std::function<void(bool)> answered)
    : m_name(name), m_answered(std::move(answered))
{
    // The arg0 term limits the signals to changes of this one name.
    const std::string changes = std::string("type='signal',sender='") + bus::Driver + "',path='" +
                                bus::DriverPath + "',interface='" + bus::Driver +
                                "',member='NameOwnerChanged',arg0='" + m_name + "'";
    // If the match cannot be sent, the question is not sent either, and asked() is false.
    m_asked = sd_bus_add_match_async(bus, &m_changes, changes.c_str(), Signals::onOwnerChanged,
                                     Signals::onSubscribed, this) >= 0 &&
              sd_bus_call_method_async(bus, &m_asking, bus::Driver, bus::DriverPath, bus::Driver,
                                       "GetNameOwner", Signals::onOwner, this, "s", name) >= 0;
}

NameOwner::~NameOwner()
{
    // Either slot may still have a callback due that holds this object's address; dropping it
    // cancels that.
    sd_bus_slot_unref(m_asking);
    sd_bus_slot_unref(m_changes);
}

bool NameOwner::sent(sd_bus_message *message) const
{
    return platform::isFrom(message, m_owner);
}

int NameOwner::Signals::onSubscribed(sd_bus_message *answer, void *self, sd_bus_error *)
{
    auto *owner = static_cast<NameOwner *>(self);
    // This handler is installed even when nobody wants the answers, hence the test.
    if (owner->m_answered)
        owner->m_answered(!sd_bus_message_is_method_error(answer, nullptr));
    return 0;
}

// No owner now is an answer: the bus may start one later.
int NameOwner::Signals::onOwner(sd_bus_message *answer, void *self, sd_bus_error *)
{
    auto *owner = static_cast<NameOwner *>(self);
    const char *name = nullptr;
    // Stays true when the name has no owner. On any other error, or an unreadable answer, it turns
    // false and m_owner keeps what it had.
    bool ok = true;
    if (sd_bus_message_is_method_error(answer, SD_BUS_ERROR_NAME_HAS_NO_OWNER))
        owner->m_owner.clear();
    else if (sd_bus_message_is_method_error(answer, nullptr) ||
             sd_bus_message_read(answer, "s", &name) < 0)
        ok = false;
    else
        owner->m_owner = name;
    if (owner->m_answered)
        owner->m_answered(ok);
    return 0;
}

int NameOwner::Signals::onOwnerChanged(sd_bus_message *signal, void *self, sd_bus_error *)
{
    auto *owner = static_cast<NameOwner *>(self);
    const char *name = nullptr, *oldOwner = nullptr, *newOwner = nullptr;
    // The order matters: name is null until the read succeeds, and a string_view must not be made
    // from null. An empty newOwner means that the name was given up, which leaves m_owner empty.
    if (platform::isFrom(signal, bus::Driver) &&
        sd_bus_message_read(signal, "sss", &name, &oldOwner, &newOwner) >= 0 &&
        std::string_view(name) == owner->m_name)
        owner->m_owner = newOwner;
    return 0;
}

} // namespace actions
