#include "actions/StartSign.h"

#include "platform/core/BusConnection.h"
#include "platform/core/BusWait.h"

#include <systemd/sd-bus.h>

namespace actions {

namespace bus = platform::bus;

StartSignWatch::StartSignWatch(PowerAction action, int timeoutMs)
{
    const char *member = factsOf(action).startSignal;
    if (!member)
        return;
    m_system = std::make_unique<bus::Connection>(bus::Connection::Bus::System, 0,
                                                 bus::Connection::Sharing::ThisThread);
    if (!m_system->connected())
        return;
    sd_bus *const bus = m_system->get();
    // Asked all at once and answered in turn, all before the request is
    // made, so no change of owner goes unseen.
    const uint64_t deadline = platform::monotonicUsec() + bus::usecFromMs(timeoutMs);
    m_signal = std::make_unique<LoginSignal>(
        bus, member, [this](bool starting) { m_started |= starting; },
        [this](bool ok) {
            m_refused |= !ok;
            --m_answersDue;
        });
    m_answersDue = m_signal->asked() ? LoginSignal::Answers : 0;
    if (!m_signal->asked() ||
        platform::processUntil(bus, deadline, [this] { return !m_answersDue; }) < 0 || m_refused)
        m_signal.reset();
}

StartSignWatch::~StartSignWatch() = default;

bool StartSignWatch::waitForStart(uint64_t deadlineUsec)
{
    // A bus that went away, or the deadline, means no sign can come.
    if (m_signal)
        platform::processUntil(m_system->get(), deadlineUsec, [this] { return m_started; });
    return m_started;
}

} // namespace actions
