#pragma once

#include <QObject>

#include <chrono>
#include <vector>

class LastWarning;
class QTimer;

namespace platform {
class DesktopNotification;
}

// Desktop notifications at the times before zero listed in "RemindBefore",
// earlier than the last warning: each says what will happen and when, with
// the last warning's Cancel and Postpone, and replaces the one before. They
// never bring the window back nor beep. Zero is kept on the clock since boot,
// so one that fell due while the machine slept is never shown late.
class Reminders : public QObject
{
public:
    // Shown through the last warning's notification, with its hooks.
    Reminders(LastWarning *warning, platform::DesktopNotification *notification);

    // At Go: zero is toZero from now, the last warning lead before it.
    void arm(std::chrono::milliseconds toZero, std::chrono::milliseconds lead);
    // Zero moved later; those before the new zero come (again).
    void postpone(std::chrono::milliseconds added);
    // After a sleep or a clock set: zero is left from now; those passed meanwhile are dropped.
    void catchUp(std::chrono::milliseconds left);
    // The action changed: a shown reminder says so.
    void actionChanged();
    // Pause, zero or close: nothing more comes.
    void disarm();

private:
    std::chrono::milliseconds left() const;
    void schedule();
    void fire();
    void show(std::chrono::seconds time);

    LastWarning *m_warning;
    platform::DesktopNotification *m_notification;
    QTimer *m_timer;
    std::vector<std::chrono::seconds> m_times; // latest first
    std::chrono::milliseconds m_zero{0};       // on the clock since boot
    // Only times below this are still to come; the one shown last is this.
    std::chrono::milliseconds m_below{0};
    bool m_armed = false;
    bool m_shown = false;
};
