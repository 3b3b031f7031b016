#include "actions/StartSign.h"

#include "platform/core/BusConnection.h"
#include "platform/core/BusWait.h"

#include <systemd/sd-bus.h>

namespace actions {

namespace bus = platform::bus;

struct StartSignWatch::Signals
{
    static int onSign(sd_bus_message *signal, void *self, sd_bus_error *);
    static int onSubscribed(sd_bus_message *answer, void *self, sd_bus_error *);
};

StartSignWatch::StartSignWatch(PowerAction action, int timeoutMs)
{
    const char *member = factsOf(action).startSignal;
    if (!member)
        return;
    if (!m_system.connected())
        return;
    sd_bus *const bus = m_system.get();
    // Asked all at once and answered in turn, all before the request is
    // made, so no change of owner goes unseen.
    const uint64_t deadline = platform::monotonicUsec() + bus::usecFromMs(timeoutMs);
    m_owner = std::make_unique<NameOwner>(bus, bus::Login1, [this](bool ok) { answered(ok); });
    const bool asked =
        m_owner->asked() &&
        sd_bus_match_signal_async(bus, &m_match, bus::Login1, bus::Login1Path, bus::Login1Manager,
                                  member, Signals::onSign, Signals::onSubscribed, this) >= 0;
    m_answersDue = asked ? NameOwner::Answers + 1 : 0;
    if (!asked || platform::processUntil(bus, deadline, [this] { return !m_answersDue; }) < 0 ||
        m_refused)
        m_match = sd_bus_slot_unref(m_match);
}

StartSignWatch::~StartSignWatch()
{
    sd_bus_slot_unref(m_match);
    m_owner.reset();
}

bool StartSignWatch::waitForStart(uint64_t deadlineUsec)
{
    // A bus that went away, or the deadline, means no sign can come.
    if (m_match)
        platform::processUntil(m_system.get(), deadlineUsec, [this] { return m_started; });
    return m_started;
}

void StartSignWatch::answered(bool ok)
{
    m_refused |= !ok;
    --m_answersDue;
}

int StartSignWatch::Signals::onSubscribed(sd_bus_message *answer, void *self, sd_bus_error *)
{
    static_cast<StartSignWatch *>(self)->answered(!sd_bus_message_is_method_error(answer, nullptr));
    return 0;
}

int StartSignWatch::Signals::onSign(sd_bus_message *signal, void *self, sd_bus_error *)
{
    auto *watch = static_cast<StartSignWatch *>(self);
    int starting = 0;
    if (watch->m_owner->sent(signal) && sd_bus_message_read(signal, "b", &starting) >= 0 &&
        starting)
        watch->m_started = true;
    return 0;
}

} // namespace actions
