#pragma once

#include "actions/PowerActions.h"
#include "platform/ui/DesktopNotification.h"

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <functional>
#include <optional>

class QTimer;
class Reminders;

namespace platform {
class CDialog;
class PreciseTimer;
} // namespace platform

// A notification before zero: the summary, then what is left (or when zero
// falls), what Cancel and Postpone do, and the two buttons.
platform::DesktopNotification::Content
beforeZeroContent(const QString &summary, const QString &when, int postponeMinutes, bool critical);

// The warning a fixed lead before zero: the window comes back from the task
// bar (unless the warning falls at Go), a desktop notification offers Cancel
// and Postpone, a beep. The lead is
// measured against the deadline itself, not the ticks, so it comes on time
// whatever the unit. The reminders before it follow the same countdown and
// share its notification, which the warning then replaces.
class LastWarning : public QObject
{
public:
    struct Hooks
    {
        // The action zero would bring now; none: nothing to warn of.
        std::function<std::optional<ModuleEntry>()> chosenAction;
        std::function<void()> cancel;
        std::function<void()> postpone;
        // What Postpone adds, in minutes, as the notification says.
        std::function<int()> postponeMinutes;
        // When zero falls, on the wall clock, as the window says it.
        std::function<QDateTime()> zeroTime;
    };

    LastWarning(platform::CDialog *window, Hooks hooks);

    const Hooks &hooks() const { return m_hooks; }

    // At Go: zero is toZero from now, counted in periods of periodMs. Reads
    // the lead ("WarnBefore").
    void arm(std::chrono::milliseconds toZero, int periodMs);
    // Zero moved that many periods later; the warning comes again before it.
    void postpone(int periods);
    // After a sleep: zero is that far off in real time, a warning due
    // meanwhile comes at once, and one shown says what is left now.
    void catchUp(std::chrono::milliseconds left);
    // Pause, zero or close: no warning, and the notification withdrawn.
    void disarm();
    // Another action was chosen: a warning shown says so.
    void actionChanged();

private:
    void schedule();
    void warn();
    void notify();

    platform::CDialog *m_window;
    Hooks m_hooks;
    platform::PreciseTimer *m_timer;
    QTimer *m_prepareTimer;
    platform::DesktopNotification *m_notification;
    Reminders *m_reminders;
    std::chrono::steady_clock::time_point m_deadline;
    std::chrono::milliseconds m_lead{0};
    int m_periodMs = 0;
    bool m_armed = false;
    bool m_warned = false;
    bool m_warnsAtGo = false; // the countdown is no longer than the lead
};
