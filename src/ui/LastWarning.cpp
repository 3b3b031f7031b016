#include "ui/LastWarning.h"

#include "platform/core/Tone.h"
#include "platform/ui/DesktopNotification.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/PreciseTimer.h"
#include "settings/Settings.h"
#include "ui/Countdown.h"
#include "ui/PowerActionTexts.h"
#include "ui/Reminders.h"
#include "ui/ZeroTime.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <utility>

using namespace std::chrono;

namespace {

// A timer's wait is an int of milliseconds; a longer one (3000 hours) is waited in parts.
constexpr milliseconds LongestWait = hours(24);
// The bus is connected this long before the warning, not at start-up, so the
// notification goes out on time.
constexpr milliseconds ConnectAhead = seconds(2);

// The name the icon is installed under (data/CMakeLists.txt), as the
// notification server looks it up in the icon theme.
const QString IconName = QStringLiteral("noctavo2");

QString summaryOf(ModuleEntry entry, int secondsLeft)
{
    const PowerActionTexts &texts = textsOf(factsOf(entry).action);
    return (isForced(entry) ? texts.forcedSoon : texts.soon).text(secondsLeft);
}

} // namespace

platform::DesktopNotification::Content
beforeZeroContent(const QString &summary, const QString &when, int postponeMinutes, bool critical)
{
    return {summary,
            when + QLatin1String(". ") +
                QCoreApplication::translate(
                    "LastWarning", "Cancel only pauses the countdown. Postpone: %n more minutes.",
                    nullptr, postponeMinutes),
            IconName,
            {{QStringLiteral("cancel"), QCoreApplication::translate("LastWarning", "Cancel")},
             {QStringLiteral("postpone"), QCoreApplication::translate("LastWarning", "Postpone")}},
            critical};
}

LastWarning::LastWarning(platform::CDialog *window, const Countdown &countdown, Hooks hooks)
    : QObject(window), m_window(window), m_countdown(countdown), m_hooks(std::move(hooks)),
      // A coarse timer may be 5 % late: three seconds on a minute's lead.
      m_timer(new platform::PreciseTimer(this, [this] { warn(); })),
      m_prepareTimer(new QTimer(this)), m_notification(new platform::DesktopNotification(this)),
      m_reminders(new Reminders(this, countdown, m_notification))
{
    m_prepareTimer->setSingleShot(true);
    connect(m_prepareTimer, &QTimer::timeout, m_notification,
            &platform::DesktopNotification::prepare);
    m_notification->setButtonHandler([this](const QString &key) {
        if (key == QLatin1String("cancel"))
            m_hooks.cancel();
        else if (key == QLatin1String("postpone"))
            m_hooks.postpone();
    });
}

void LastWarning::arm()
{
    disarm();
    m_reminders->arm();
    if (m_countdown.lead() <= milliseconds(0) || !m_countdown.hasZero())
        return;
    m_warnsAtGo = m_countdown.left() <= m_countdown.lead();
    m_armed = true;
    schedule();
}

void LastWarning::postpone()
{
    m_reminders->postpone();
    if (!m_armed)
        return;
    m_warned = false;
    m_notification->withdraw();
    schedule();
}

void LastWarning::catchUp()
{
    m_reminders->catchUp();
    if (!m_armed)
        return;
    m_warnsAtGo = false;
    if (m_warned && m_countdown.left() <= m_countdown.lead()) {
        notify(); // warned before the sleep: what it says is left is what is left now
        return;
    }
    // Zero moved further off than the lead (--at's clock set back): warned again before it.
    if (std::exchange(m_warned, false))
        m_notification->withdraw();
    schedule();
}

void LastWarning::disarm()
{
    m_armed = m_warned = m_warnsAtGo = false;
    m_reminders->disarm();
    m_timer->stop();
    m_prepareTimer->stop();
    m_notification->withdraw();
}

void LastWarning::schedule()
{
    const milliseconds wait = m_countdown.left() - m_countdown.lead();
    // A countdown shorter than the lead is warned of at once, once Go is done.
    const int waitMs = int(std::clamp(wait, milliseconds(0), LongestWait).count());
    m_timer->startOnce(waitMs);
    m_prepareTimer->start(
        int(std::max(milliseconds(waitMs) - ConnectAhead, milliseconds(0)).count()));
}

void LastWarning::warn()
{
    // Timers here never fire early: much time left means one part of a long wait.
    if (m_countdown.left() - m_countdown.lead() > seconds(1)) {
        schedule();
        return;
    }
    m_warned = true;
    // One that falls at Go tells of what has just been started, as a window
    // minimised on Go is meant to stay: only a later one brings it back.
    const bool atGo = std::exchange(m_warnsAtGo, false);
    notify();
    if (!m_hooks.chosenAction())
        return; // zero does nothing
    // Pause is right there once the window is back; it is on top already.
    if (!atGo && m_window->isMinimized())
        m_window->bringToFront();
    if (settings::beepAtLastWarning())
        platform::messageBeep();
}

void LastWarning::actionChanged()
{
    if (m_warned)
        notify();
    else
        m_reminders->actionChanged();
}

void LastWarning::notify()
{
    const std::optional<ModuleEntry> entry = m_hooks.chosenAction();
    if (!entry) {
        m_notification->withdraw();
        return;
    }
    const qint64 leftMs = std::max<qint64>(m_countdown.left().count(), 0);
    m_notification->show(beforeZeroContent(summaryOf(*entry, int((leftMs + 500) / 1000)),
                                           zerotime::zeroAtText(m_countdown.zeroTime()),
                                           m_hooks.postponeMinutes(), true));
}
