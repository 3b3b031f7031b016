#include "ui/Reminders.h"

#include "platform/ui/DesktopNotification.h"
#include "platform/ui/SleepWatch.h"
#include "settings/Settings.h"
#include "ui/CountdownText.h"
#include "ui/LastWarning.h"

#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <utility>

using namespace std::chrono;
using platform::SleepWatch;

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

Reminders::Reminders(LastWarning *warning, platform::DesktopNotification *notification)
    : QObject(warning), m_warning(warning), m_notification(notification), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    // A coarse timer may be 5 % late: over a minute on half an hour's wait.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, [this] { fire(); });
}

void Reminders::arm(milliseconds toZero, milliseconds lead)
{
    disarm();
    m_times = storedTimes();
    // Those not before the last warning are its to give.
    m_times.erase(std::remove_if(m_times.begin(), m_times.end(),
                                 [lead](seconds time) { return time <= lead; }),
                  m_times.end());
    if (m_times.empty())
        return;
    m_zero = SleepWatch::sinceBoot() + toZero;
    m_below = toZero; // one at Go itself would only repeat what Go did
    m_armed = true;
    schedule();
}

void Reminders::postpone(milliseconds added)
{
    if (!m_armed)
        return;
    m_zero += added;
    m_below = left();
    // What it said is left is no longer so.
    if (std::exchange(m_shown, false))
        m_notification->withdraw();
    schedule();
}

void Reminders::catchUp(milliseconds left)
{
    if (!m_armed)
        return;
    m_zero = SleepWatch::sinceBoot() + left;
    // One shown before is not taken back: it told what was so then.
    m_below = std::min(m_below, left);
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

milliseconds Reminders::left() const
{
    return m_zero - SleepWatch::sinceBoot();
}

void Reminders::schedule()
{
    const auto next = std::find_if(m_times.begin(), m_times.end(),
                                   [this](seconds time) { return time < m_below; });
    if (next == m_times.end()) {
        m_timer->stop();
        return;
    }
    const milliseconds wait = left() - *next;
    m_timer->start(std::clamp(wait, milliseconds(0), LongestWait));
}

void Reminders::fire()
{
    const milliseconds now = left();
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
    const QDateTime zero = hooks.zeroTime();
    m_notification->show(beforeZeroContent(countdowntext::whatAndWhen(entry, zero),
                                           countdowntext::left(time), hooks.postponeMinutes(),
                                           false));
    m_shown = true;
}
