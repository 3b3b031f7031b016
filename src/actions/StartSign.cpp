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
    static int onSubscribed(sd_bus_message *answer, void *self, sd_bus_error *);
    static int onOwner(sd_bus_message *answer, void *self, sd_bus_error *);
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
    // Asked all at once and answered in turn, all before the request is
    // made: the bus takes both matches before it names the owner, so no
    // change of owner goes unseen.
    const uint64_t deadline = platform::monotonicUsec() + bus::usecFromMs(timeoutMs);
    sd_bus_slot *askingOwner = nullptr;
    const bool asked =
        sd_bus_add_match_async(m_bus, &m_ownerChanges, ownerChangesMatch().c_str(),
                               Signals::onOwnerChanged, Signals::onSubscribed, this) >= 0 &&
        sd_bus_match_signal_async(m_bus, &m_match, bus::Login1, bus::Login1Path, bus::Login1Manager,
                                  member, Signals::onSign, Signals::onSubscribed, this) >= 0 &&
        sd_bus_call_method_async(m_bus, &askingOwner, bus::Driver, bus::DriverPath, bus::Driver,
                                 "GetNameOwner", Signals::onOwner, this, "s", bus::Login1) >= 0;
    m_answersDue = asked ? 3 : 0;
    if (!asked || platform::processUntil(m_bus, deadline, [this] { return !m_answersDue; }) < 0 ||
        m_refused)
        m_match = sd_bus_slot_unref(m_match);
    sd_bus_slot_unref(askingOwner);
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

int StartSignWatch::Signals::onSubscribed(sd_bus_message *answer, void *self, sd_bus_error *)
{
    auto *watch = static_cast<StartSignWatch *>(self);
    watch->m_refused |= sd_bus_message_is_method_error(answer, nullptr) > 0;
    --watch->m_answersDue;
    return 0;
}

// No owner now is an answer: the bus may start one for the request.
int StartSignWatch::Signals::onOwner(sd_bus_message *answer, void *self, sd_bus_error *)
{
    auto *watch = static_cast<StartSignWatch *>(self);
    const char *owner = nullptr;
    if (sd_bus_message_is_method_error(answer, SD_BUS_ERROR_NAME_HAS_NO_OWNER))
        watch->m_owner.clear();
    else if (sd_bus_message_is_method_error(answer, nullptr) ||
             sd_bus_message_read(answer, "s", &owner) < 0)
        watch->m_refused = true;
    else
        watch->m_owner = owner;
    --watch->m_answersDue;
    return 0;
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
