#include "platform/core/ActionStart.h"

#include <systemd/sd-bus.h>

#include <cerrno>

namespace platform {

namespace {

int onSignal(sd_bus_message *signal, void *started, sd_bus_error *)
{
    int starting = 0;
    if (sd_bus_message_read(signal, "b", &starting) >= 0 && starting)
        *static_cast<bool *>(started) = true;
    return 0;
}

} // namespace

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
    // Synchronous, so that the bus has the match before the request is made.
    if (sd_bus_match_signal(m_bus, &m_match, "org.freedesktop.login1", "/org/freedesktop/login1",
                            "org.freedesktop.login1.Manager", member, onSignal, &m_started) < 0)
        m_match = nullptr;
}

ActionStartWatch::~ActionStartWatch()
{
    sd_bus_slot_unref(m_match);
    sd_bus_close_unref(m_bus);
}

bool ActionStartWatch::waitForStart(uint64_t deadlineUsec)
{
    // A bus that went away, or the deadline, means no sign can come.
    if (m_match)
        processUntil(m_bus, deadlineUsec, [this] { return m_started; });
    return m_started;
}

} // namespace platform
