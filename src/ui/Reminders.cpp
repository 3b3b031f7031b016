#include "ui/Reminders.h"

#include "platform/ui/DesktopNotification.h"
#include "settings/Settings.h"
#include "ui/Countdown.h"
#include "ui/CountdownText.h"
#include "ui/LastWarning.h"

#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <utility>

using namespace std::chrono;

namespace {

// A timer's wait is an int of milliseconds; a longer one is waited in parts.
constexpr milliseconds LongestWait = hours(24);
// Later than this, it fell due while the machine slept (or the process was
// stopped): what it would say is no longer so.
constexpr milliseconds LateAtMost = seconds(10);

// The stored list, latest first: whole seconds above zero, in any order,
// each once; anything else in it is passed over.
std::vector<seconds> storedTimes()
{
    std::vector<seconds> times;
    for (const QString &part : settings::readText(settings::RemindBefore).split(QLatin1Char(','))) {
        bool ok = false;
        const int value = part.trimmed().toInt(&ok);
        if (ok && value > 0)
            times.emplace_back(value);
    }
    std::sort(times.begin(), times.end(), std::greater<>());
    times.erase(std::unique(times.begin(), times.end()), times.end());
    return times;
}

} // namespace

Reminders::Reminders(LastWarning *warning, const Countdown &countdown,
                     platform::DesktopNotification *notification)
    : QObject(warning), m_warning(warning), m_countdown(countdown), m_notification(notification),
      m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    // A coarse timer may be 5 % late: over a minute on half an hour's wait.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, [this] { fire(); });
}

void Reminders::arm()
{
    disarm();
    if (!m_countdown.hasZero())
        return;
    m_times = storedTimes();
    const milliseconds lead = m_countdown.lead();
    // Those not before the last warning are its to give.
    m_times.erase(std::remove_if(m_times.begin(), m_times.end(),
                                 [lead](seconds time) { return time <= lead; }),
                  m_times.end());
    if (m_times.empty())
        return;
    m_below = m_countdown.left(); // one at Go itself would only repeat what Go did
    m_armed = true;
    schedule();
}

void Reminders::postpone()
{
    if (!m_armed)
        return;
    m_below = m_countdown.left();
    // What it said is left is no longer so.
    if (std::exchange(m_shown, false))
        m_notification->withdraw();
    schedule();
}

void Reminders::catchUp()
{
    if (!m_armed)
        return;
    // One shown before is not taken back: it told what was so then.
    m_below = std::min(m_below, m_countdown.left());
    schedule();
}

void Reminders::actionChanged()
{
    if (m_armed && m_shown)
        show(duration_cast<seconds>(m_below));
}

void Reminders::disarm()
{
    m_armed = m_shown = false;
    m_timer->stop();
}

void Reminders::schedule()
{
    const auto next = std::find_if(m_times.begin(), m_times.end(),
                                   [this](seconds time) { return time < m_below; });
    if (next == m_times.end()) {
        m_timer->stop();
        return;
    }
    const milliseconds wait = m_countdown.left() - *next;
    m_timer->start(std::clamp(wait, milliseconds(0), LongestWait));
}

void Reminders::fire()
{
    const milliseconds now = m_countdown.left();
    const auto next = std::find_if(m_times.begin(), m_times.end(),
                                   [this](seconds time) { return time < m_below; });
    if (next == m_times.end())
        return;
    // Timers here never fire early: much time left means one part of a long wait.
    if (now - *next > seconds(1)) {
        schedule();
        return;
    }
    m_below = *next;
    if (*next - now <= LateAtMost)
        show(*next);
    schedule();
}

// What is left is said as the list says it: "30 minutes", not "1799 seconds".
void Reminders::show(seconds time)
{
    const LastWarning::Hooks &hooks = m_warning->hooks();
    const std::optional<ModuleEntry> entry = hooks.chosenAction();
    if (!entry)
        return; // zero does nothing
    m_notification->show(
        beforeZeroContent(countdowntext::whatAndWhen(entry, m_countdown.zeroTime()),
                          countdowntext::left(time), hooks.postponeMinutes(), false));
    m_shown = true;
}
