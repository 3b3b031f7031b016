#include "platform/ui/OnTimeWake.h"

#include "platform/core/PromptWake.h"

#include <QSocketNotifier>

#include <cstdint>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace platform {

OnTimeWake::OnTimeWake(QObject *parent) : QObject(parent)
{
    m_fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd < 0)
        return; // no timerfd: the timer fires as Qt schedules it
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        uint64_t expirations = 0;
        [[maybe_unused]] const ssize_t bytes = read(m_fd, &expirations, sizeof expirations);
    });
}

OnTimeWake::~OnTimeWake()
{
    if (m_fd >= 0)
        close(m_fd);
}

void OnTimeWake::start(int periodMs)
{
    if (m_fd < 0 || periodMs <= 0)
        return;
    // On a busy machine the wake would otherwise wait for a scheduler tick.
    // Asked only now: a short slice would slow the start, which is all work.
    askToWake(Wake::Promptly);
    // Read after the timer started, so each wake is at or just after its deadline.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const timespec period{periodMs / 1000, long(periodMs % 1000) * 1000000};
    timespec first{now.tv_sec + period.tv_sec, now.tv_nsec + period.tv_nsec};
    if (first.tv_nsec >= 1000000000) {
        first.tv_sec += 1;
        first.tv_nsec -= 1000000000;
    }
    const itimerspec schedule{period, first};
    timerfd_settime(m_fd, TFD_TIMER_ABSTIME, &schedule, nullptr);
}

void OnTimeWake::stop()
{
    if (m_fd < 0)
        return;
    const itimerspec disarmed{};
    timerfd_settime(m_fd, 0, &disarmed, nullptr);
}

} // namespace platform
