#include "platform/ui/PreciseTimer.h"

#include "platform/core/PromptWake.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cstdint>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace platform {

namespace {
timespec plusMs(timespec time, int ms)
{
    time.tv_sec += ms / 1000;
    time.tv_nsec += long(ms % 1000) * 1000000;
    if (time.tv_nsec >= 1000000000) {
        time.tv_sec += 1;
        time.tv_nsec -= 1000000000;
    }
    return time;
}
} // namespace

PreciseTimer::PreciseTimer(QObject *parent, std::function<void()> onTimeout)
    : QObject(parent), m_timer(new QTimer(this)), m_onTimeout(std::move(onTimeout))
{
    // The default coarse timer may fire up to 5 % late, which adds up over hours.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, [this] { fired(); });
    m_wakeFd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_wakeFd < 0)
        return; // no timerfd: the timer fires as Qt schedules it
    m_wake = new QSocketNotifier(m_wakeFd, QSocketNotifier::Read, this);
    connect(m_wake, &QSocketNotifier::activated, this, [this] {
        uint64_t expirations = 0;
        [[maybe_unused]] const ssize_t bytes = read(m_wakeFd, &expirations, sizeof expirations);
    });
}

PreciseTimer::~PreciseTimer()
{
    if (m_wakeFd >= 0)
        close(m_wakeFd);
}

void PreciseTimer::start(int periodMs, int firstMs)
{
    if (firstMs <= 0 || firstMs > periodMs)
        firstMs = periodMs;
    // On a busy machine the wake would otherwise wait for a scheduler tick.
    // Asked only now: a short slice would slow the start, which is all work.
    askToWake(Wake::Promptly);
    m_periodMs = periodMs;
    m_periodsCounted = 0;
    m_startedIntoPeriodMs = periodMs - firstMs;
    // Before the timer's start, so that no period is counted before it is due.
    m_sinceStart.start();
    m_timer->setSingleShot(false);
    startBoth(firstMs);
}

void PreciseTimer::startOnce(int waitMs)
{
    m_periodMs = 0;
    m_timer->setSingleShot(true);
    startBoth(waitMs);
}

void PreciseTimer::stop()
{
    m_timer->stop();
    if (m_wakeFd >= 0) {
        const itimerspec disarmed{};
        timerfd_settime(m_wakeFd, 0, &disarmed, nullptr);
    }
}

bool PreciseTimer::isActive() const
{
    return m_timer->isActive();
}

void PreciseTimer::startBoth(int firstMs)
{
    m_timer->start(firstMs);
    if (m_wakeFd < 0 || firstMs <= 0)
        return;
    // Read after Qt's timer started, so each wake is at or just after its deadline.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const itimerspec schedule{plusMs({}, m_periodMs), plusMs(now, firstMs)};
    timerfd_settime(m_wakeFd, TFD_TIMER_ABSTIME, &schedule, nullptr);
}

void PreciseTimer::fired()
{
    m_periodsPassed = 1;
    if (!m_timer->isSingleShot()) {
        if (m_periodMs <= 0)
            return;
        const qint64 elapsedMs = m_sinceStart.elapsed() + m_startedIntoPeriodMs;
        const qint64 due = elapsedMs / m_periodMs;
        m_periodsPassed = int(qMax<qint64>(1, due - m_periodsCounted));
        m_periodsCounted += m_periodsPassed;
        // A timer that fired a period or more late starts its next period when
        // it fires (Qt's rule): a shorter one puts it back on its schedule.
        const qint64 nextDueMs = (m_periodsCounted + 1) * m_periodMs;
        if (m_periodsPassed > 1)
            startBoth(int(qMax<qint64>(0, nextDueMs - elapsedMs)));
        else if (m_timer->interval() != m_periodMs)
            startBoth(m_periodMs);
    }
    m_onTimeout();
}

} // namespace platform
