#include "actions/StartSign.h"

#include "actions/BusConnection.h"
#include "platform/core/BusWait.h"

#include <systemd/sd-bus.h>

#include <string>
#include <string_view>

namespace actions {

namespace {

// The bus's word that the login manager's name changed hands.
std::string ownerChangesMatch()
{
    return std::string("type='signal',sender='") + bus::Driver + "',path='" + bus::DriverPath +
           "',interface='" + bus::Driver + "',member='NameOwnerChanged',arg0='" + bus::Login1 + "'";
}

} // namespace

struct StartSignWatch::Signals
{
    static int onSign(sd_bus_message *signal, void *self, sd_bus_error *);
    static int onOwnerChanged(sd_bus_message *signal, void *self, sd_bus_error *);
};

StartSignWatch::StartSignWatch(PowerAction action, int timeoutMs)
{
    const char *member = factsOf(action).startSignal;
    if (!member)
        return;
    if (sd_bus_open_system(&m_bus) < 0) {
        m_bus = nullptr;
        return;
    }
    sd_bus_set_method_call_timeout(m_bus, bus::usecFromMs(timeoutMs));
    // Synchronous, so that the bus has the matches before the request is made;
    // the owner is asked after them, so that no change of owner goes unseen.
    if (sd_bus_add_match(m_bus, &m_ownerChanges, ownerChangesMatch().c_str(),
                         Signals::onOwnerChanged, this) < 0 ||
        sd_bus_match_signal(m_bus, &m_match, bus::Login1, bus::Login1Path, bus::Login1Manager,
                            member, Signals::onSign, this) < 0 ||
        !askOwner())
        m_match = sd_bus_slot_unref(m_match);
}

StartSignWatch::~StartSignWatch()
{
    sd_bus_slot_unref(m_match);
    sd_bus_slot_unref(m_ownerChanges);
    sd_bus_close_unref(m_bus);
}

bool StartSignWatch::waitForStart(uint64_t deadlineUsec)
{
    // A bus that went away, or the deadline, means no sign can come.
    if (m_match)
        platform::processUntil(m_bus, deadlineUsec, [this] { return m_started; });
    return m_started;
}

// No owner now is an answer: the bus may start one for the request.
bool StartSignWatch::askOwner()
{
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message *answer = nullptr;
    const char *owner = nullptr;
    bool answered = sd_bus_call_method(m_bus, bus::Driver, bus::DriverPath, bus::Driver,
                                       "GetNameOwner", &error, &answer, "s", bus::Login1) >= 0;
    if (answered)
        answered = sd_bus_message_read(answer, "s", &owner) >= 0;
    else
        answered = sd_bus_error_has_name(&error, SD_BUS_ERROR_NAME_HAS_NO_OWNER);
    m_owner = owner ? owner : "";
    sd_bus_message_unref(answer);
    sd_bus_error_free(&error);
    return answered;
}

int StartSignWatch::Signals::onSign(sd_bus_message *signal, void *self, sd_bus_error *)
{
    auto *watch = static_cast<StartSignWatch *>(self);
    // The bus checks the sender named in the match only for broadcasts, not
    // for a sign sent to this connection alone.
    int starting = 0;
    if (platform::isFrom(signal, watch->m_owner) &&
        sd_bus_message_read(signal, "b", &starting) >= 0 && starting)
        watch->m_started = true;
    return 0;
}

int StartSignWatch::Signals::onOwnerChanged(sd_bus_message *signal, void *self, sd_bus_error *)
{
    const char *name = nullptr, *oldOwner = nullptr, *newOwner = nullptr;
    if (platform::isFrom(signal, bus::Driver) &&
        sd_bus_message_read(signal, "sss", &name, &oldOwner, &newOwner) >= 0 &&
        std::string_view(name) == bus::Login1)
        static_cast<StartSignWatch *>(self)->m_owner = newOwner;
    return 0;
}

} // namespace actions
