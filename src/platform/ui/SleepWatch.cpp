#include "platform/ui/SleepWatch.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cstdint>
#include <cstring>
#include <ctime>
#include <limits>
#include <sys/inotify.h>
#include <sys/timerfd.h>
#include <unistd.h>
#include <vector>

using namespace std::chrono;

namespace platform {

namespace {

milliseconds pretendedAsleep{0};
milliseconds pretendedClockShift{0};
std::vector<SleepWatch *> watches;

constexpr const char *ZoneFolder = "/etc";
constexpr const char *ZoneLink = "localtime";

milliseconds msOn(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return seconds(now.tv_sec) + duration_cast<milliseconds>(nanoseconds(now.tv_nsec));
}

} // namespace

SleepWatch::SleepWatch(QObject *parent, std::function<void()> onWake)
    : QObject(parent), m_onWake(std::move(onWake))
{
    watches.push_back(this);
    m_fd = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd < 0)
        return; // the ticks still notice a sleep, a period late
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        uint64_t expirations = 0;
        // ECANCELED: the clock jumped; armed again for the next jump.
        [[maybe_unused]] const ssize_t bytes = read(m_fd, &expirations, sizeof expirations);
        armForChange();
        m_onWake();
    });
    armForChange();
    watchZone();
}

SleepWatch::~SleepWatch()
{
    std::erase(watches, this);
    if (m_fd >= 0)
        close(m_fd);
    if (m_zoneFd >= 0)
        close(m_zoneFd);
}

// The folder, not the link: a watch on the link would follow it to the zone file.
void SleepWatch::watchZone()
{
    m_zoneFd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_zoneFd < 0)
        return;
    if (inotify_add_watch(m_zoneFd, ZoneFolder, IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE) < 0) {
        close(std::exchange(m_zoneFd, -1));
        return;
    }
    auto *notifier = new QSocketNotifier(m_zoneFd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        alignas(inotify_event) char events[4096];
        bool zoneChanged = false;
        ssize_t bytes;
        while ((bytes = read(m_zoneFd, events, sizeof events)) > 0) {
            for (char *at = events; at < events + bytes;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                zoneChanged |= event->len && std::strcmp(event->name, ZoneLink) == 0;
                at += sizeof(inotify_event) + event->len;
            }
        }
        if (!zoneChanged)
            return;
        tzset(); // the C library reads the new zone now, not at some later call
        m_onWake();
    });
}

void SleepWatch::armForChange()
{
    // A deadline that never comes: only a jump of the clock wakes it.
    const itimerspec never{{}, {std::numeric_limits<time_t>::max() / 2, 0}};
    timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &never, nullptr);
}

milliseconds SleepWatch::sinceBoot()
{
    return msOn(CLOCK_BOOTTIME) + pretendedAsleep;
}

milliseconds SleepWatch::asleepSinceBoot()
{
    return msOn(CLOCK_BOOTTIME) - msOn(CLOCK_MONOTONIC) + pretendedAsleep;
}

QDateTime SleepWatch::wallNow()
{
    return QDateTime::currentDateTime().addMSecs((pretendedAsleep + pretendedClockShift).count());
}

// As the kernel wakes the watches on either.
void SleepWatch::pretendSlept(milliseconds asleep, bool timerCancelled)
{
    pretendedAsleep += asleep;
    if (timerCancelled)
        wakeAll();
}

void SleepWatch::pretendClockSet(milliseconds shift)
{
    pretendedClockShift += shift;
    wakeAll();
}

void SleepWatch::pretendZoneChanged()
{
    tzset();
    wakeAll();
}

void SleepWatch::wakeAll()
{
    for (SleepWatch *watch : watches)
        QTimer::singleShot(0, watch, [watch] { watch->m_onWake(); });
}

} // namespace platform
