#include "platform/core/ActionStart.h"

#include <systemd/sd-bus.h>

#include <string_view>

namespace platform {

namespace {

constexpr const char *LoginManager = "org.freedesktop.login1";

constexpr const char *BusDriver = "org.freedesktop.DBus";
constexpr const char *BusDriverPath = "/org/freedesktop/DBus";
constexpr const char *LoginManagerOwnerChanges =
    "type='signal',sender='org.freedesktop.DBus',path='/org/freedesktop/DBus',"
    "interface='org.freedesktop.DBus',member='NameOwnerChanged',arg0='org.freedesktop.login1'";

} // namespace

struct ActionStartWatch::Signals
{
    static int onSign(sd_bus_message *signal, void *self, sd_bus_error *);
    static int onOwnerChanged(sd_bus_message *signal, void *self, sd_bus_error *);
};

ActionStartWatch::ActionStartWatch(PowerAction action, int timeoutMs)
{
    const char *member = nullptr;
    switch (action) {
    case PowerAction::Suspend:
    case PowerAction::Hibernate:
        member = "PrepareForSleep";
        break;
    case PowerAction::PowerOff:
    case PowerAction::Reboot:
        member = "PrepareForShutdown";
        break;
    case PowerAction::LogOff:
        return;
    }
    if (sd_bus_open_system(&m_bus) < 0) {
        m_bus = nullptr;
        return;
    }
    sd_bus_set_method_call_timeout(m_bus, uint64_t(timeoutMs > 0 ? timeoutMs : 1) * 1000);
    // Synchronous, so that the bus has the matches before the request is made;
    // the owner is asked after them, so that no change of owner goes unseen.
    if (sd_bus_add_match(m_bus, &m_ownerChanges, LoginManagerOwnerChanges, Signals::onOwnerChanged,
                         this) < 0 ||
        sd_bus_match_signal(m_bus, &m_match, LoginManager, "/org/freedesktop/login1",
                            "org.freedesktop.login1.Manager", member, Signals::onSign, this) < 0 ||
        !askOwner())
        m_match = sd_bus_slot_unref(m_match);
}

ActionStartWatch::~ActionStartWatch()
{
    sd_bus_slot_unref(m_match);
    sd_bus_slot_unref(m_ownerChanges);
    sd_bus_close_unref(m_bus);
}

bool ActionStartWatch::waitForStart(uint64_t deadlineUsec)
{
    // A bus that went away, or the deadline, means no sign can come.
    if (m_match)
        processUntil(m_bus, deadlineUsec, [this] { return m_started; });
    return m_started;
}

// No owner now is an answer: the bus may start one for the request.
bool ActionStartWatch::askOwner()
{
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message *answer = nullptr;
    const char *owner = nullptr;
    bool answered = sd_bus_call_method(m_bus, BusDriver, BusDriverPath, BusDriver, "GetNameOwner",
                                       &error, &answer, "s", LoginManager) >= 0;
    if (answered)
        answered = sd_bus_message_read(answer, "s", &owner) >= 0;
    else
        answered = sd_bus_error_has_name(&error, SD_BUS_ERROR_NAME_HAS_NO_OWNER);
    m_owner = owner ? owner : "";
    sd_bus_message_unref(answer);
    sd_bus_error_free(&error);
    return answered;
}

int ActionStartWatch::Signals::onSign(sd_bus_message *signal, void *self, sd_bus_error *)
{
    auto *watch = static_cast<ActionStartWatch *>(self);
    // The bus checks the sender named in the match only for broadcasts, not
    // for a sign sent to this connection alone.
    int starting = 0;
    if (isFrom(signal, watch->m_owner) && sd_bus_message_read(signal, "b", &starting) >= 0 &&
        starting)
        watch->m_started = true;
    return 0;
}

int ActionStartWatch::Signals::onOwnerChanged(sd_bus_message *signal, void *self, sd_bus_error *)
{
    const char *name = nullptr, *oldOwner = nullptr, *newOwner = nullptr;
    if (isFrom(signal, BusDriver) &&
        sd_bus_message_read(signal, "sss", &name, &oldOwner, &newOwner) >= 0 &&
        std::string_view(name) == LoginManager)
        static_cast<ActionStartWatch *>(self)->m_owner = newOwner;
    return 0;
}

} // namespace platform
