#pragma once

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <functional>

class QSocketNotifier;

namespace platform {

// Tells when the machine may have slept, or the clock was set: the kernel
// cancels a real-time timerfd armed with TFD_TIMER_CANCEL_ON_SET on both.
// Also when the system's time zone changed: /etc/localtime replaced, as the
// time-date service and a hand-made link both do.
// The timers of the loop run on the monotonic clock, which stops in sleep;
// what really is left is measured on the clocks below.
class SleepWatch : public QObject
{
public:
    SleepWatch(QObject *parent, std::function<void()> onWake);
    ~SleepWatch() override;

    // Real time since boot, asleep or not; setting the clock does not move it.
    static std::chrono::milliseconds sinceBoot();
    // Time spent asleep since boot: what CLOCK_BOOTTIME counts and
    // CLOCK_MONOTONIC does not.
    static std::chrono::milliseconds asleepSinceBoot();
    // The wall clock, which sleep moves on and setting the clock moves anywhere.
    static QDateTime wallNow();
    // Tests: as if the machine had just slept that long and woken; with
    // timerCancelled false, as if the kernel's timer had missed it.
    static void pretendSlept(std::chrono::milliseconds asleep, bool timerCancelled = true);
    // Tests: as if the clock had just been set that much later (earlier, below 0).
    static void pretendClockSet(std::chrono::milliseconds shift);
    // Tests: as if the system's time zone had just changed (to the one TZ names now).
    static void pretendZoneChanged();

private:
    static void wakeAll();
    void armForChange();
    void watchZone();

    std::function<void()> m_onWake;
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    int m_zoneFd = -1;
};

} // namespace platform
