#pragma once

#include <QObject>

#include <chrono>
#include <vector>

class Countdown;
class LastWarning;
class QTimer;

namespace platform {
class DesktopNotification;
}

// Desktop notifications at the times before zero listed in "RemindBefore",
// earlier than the last warning: each says what will happen and when, with
// the last warning's Cancel and Postpone, and replaces the one before. They
// never bring the window back nor beep. Zero is the countdown's own, on the
// clock since boot: one that fell due while the machine slept is never shown
// late, and a postpone or a clock set moves them with it.
class Reminders : public QObject
{
public:
    // Shown through the last warning's notification, with its hooks.
    Reminders(LastWarning *warning, const Countdown &countdown,
              platform::DesktopNotification *notification);

    // At Go, once the countdown has started with its lead: those before the
    // last warning's are kept.
    void arm();
    // Zero moved later; those before the new zero come (again).
    void postpone();
    // Zero moved (a sleep, a clock set); those passed meanwhile are dropped.
    void catchUp();
    // The action changed: a shown reminder says so.
    void actionChanged();
    // Pause, zero or close: nothing more comes.
    void disarm();

private:
    void schedule();
    void fire();
    void show(std::chrono::seconds time);

    LastWarning *m_warning;
    const Countdown &m_countdown;
    platform::DesktopNotification *m_notification;
    QTimer *m_timer;
    std::vector<std::chrono::seconds> m_times; // latest first
    // Only times below this are still to come; the one shown last is this.
    std::chrono::milliseconds m_below{0};
    bool m_armed = false;
    bool m_shown = false;
};
