#pragma once

#include "actions/PowerActions.h"
#include "platform/ui/DesktopNotification.h"

#include <QObject>

#include <functional>
#include <optional>

class Countdown;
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
// measured against the countdown's zero itself, not the ticks, so it comes
// on time whatever the unit; it keeps no zero of its own. The reminders
// before it follow the same countdown and share its notification, which the
// warning then replaces.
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
    };

    LastWarning(platform::CDialog *window, const Countdown &countdown, Hooks hooks);

    const Hooks &hooks() const { return m_hooks; }

    // At Go, once the countdown has started, with its lead.
    void arm();
    // Zero moved later; the warning comes again before it.
    void postpone();
    // Zero moved (a sleep, a clock set): a warning due meanwhile comes at
    // once, and one shown says what is left now.
    void catchUp();
    // Pause, zero or close: no warning, and the notification withdrawn.
    void disarm();
    // Another action was chosen: a warning shown says so.
    void actionChanged();

private:
    void schedule();
    void warn();
    void notify();

    platform::CDialog *m_window;
    const Countdown &m_countdown;
    Hooks m_hooks;
    platform::PreciseTimer *m_timer;
    QTimer *m_prepareTimer;
    platform::DesktopNotification *m_notification;
    Reminders *m_reminders;
    bool m_armed = false;
    bool m_warned = false;
    bool m_warnsAtGo = false; // the countdown is no longer than the lead
};
