/*
 * Socket notifiers and a one-shot timer all lead to process(), which works through what the
 * connection has ready, then lets rearm() set the write notifier and the timer by what sd-bus
 * waits for next. stop() clears the pointer, so later calls return early.
 */
#include "platform/ui/BusInLoop.h"

#include "platform/core/BusWait.h"

#include <QSocketNotifier>
#include <QTimer>

#include <systemd/sd-bus.h>

#include <poll.h>

namespace platform {

BusInLoop::BusInLoop(QObject *parent, sd_bus *bus, std::function<void()> onFailed)
    : QObject(parent), m_bus(bus), m_onFailed(std::move(onFailed)),
      m_readable(new QSocketNotifier(sd_bus_get_fd(bus), QSocketNotifier::Read, this)),
      m_writable(new QSocketNotifier(sd_bus_get_fd(bus), QSocketNotifier::Write, this)),
      m_timeout(new QTimer(this))
{
    m_timeout->setSingleShot(true);
    connect(m_readable, &QSocketNotifier::activated, this, &BusInLoop::process);
    connect(m_writable, &QSocketNotifier::activated, this, &BusInLoop::process);
    connect(m_timeout, &QTimer::timeout, this, &BusInLoop::process);
    rearm();
}

void BusInLoop::stop()
{
    m_bus = nullptr;
    m_readable->setEnabled(false);
    m_writable->setEnabled(false);
    m_timeout->stop();
}

void BusInLoop::process()
{
    if (!m_bus)
        return;
    int r;
    while ((r = sd_bus_process(m_bus, nullptr)) > 0) {
    }
    if (r < 0) {
        m_onFailed(); // the connection may be gone after this
        return;
    }
    rearm();
}

void BusInLoop::rearm()
{
    if (!m_bus)
        return;
    const int events = sd_bus_get_events(m_bus);
    // A socket is writable most of the time, so watching it with nothing to send would keep waking
    // the loop.
    m_writable->setEnabled(events > 0 && (events & POLLOUT));
    uint64_t until = 0;
    if (sd_bus_get_timeout(m_bus, &until) < 0 || until == UINT64_MAX) {
        m_timeout->stop();
        return;
    }
    const uint64_t now = monotonicUsec();
    // Rounded up, as 1500 µs cut to 1 ms would fall short of the deadline: (1500 + 999) / 1000 =
    // 2. A deadline already past gives 0.
    m_timeout->start(until > now ? int((until - now + 999) / 1000) : 0);
}

} // namespace platform
