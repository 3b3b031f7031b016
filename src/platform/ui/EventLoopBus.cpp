/*
 * Drives an sd-bus connection from Qt's event loop. Both socket notifiers and a single-shot timer
 * lead to process(), which runs until sd-bus has nothing left to do; rearm() then sets the write
 * notifier and the timer for what it waits for next. A failed connection is closed and reported,
 * and a later open() starts afresh.
 */
#include "platform/ui/EventLoopBus.h"

#include "platform/core/BusWait.h"

#include <QSocketNotifier>
#include <QTimer>

#include <systemd/sd-bus.h>

#include <poll.h>

namespace platform {

EventLoopBus::EventLoopBus(QObject *parent, Kind kind) : QObject(parent), m_kind(kind) {}

EventLoopBus::~EventLoopBus()
{
    close();
}

bool EventLoopBus::open(const std::function<bool(sd_bus *)> &setUp)
{
    if (m_bus)
        return true;
    // Connecting does not wait: the handshake goes on in the event loop.
    if ((m_kind == Kind::System ? sd_bus_open_system(&m_bus) : sd_bus_open_user(&m_bus)) < 0) {
        m_bus = nullptr;
        return false;
    }
    // Runs before the notifiers exist, so a refusal has only the connection to undo.
    if (setUp && !setUp(m_bus)) {
        m_bus = sd_bus_close_unref(m_bus);
        return false;
    }
    const int fd = sd_bus_get_fd(m_bus);
    m_readable = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    m_writable = new QSocketNotifier(fd, QSocketNotifier::Write, this);
    m_busTimeout = new QTimer(this);
    m_busTimeout->setSingleShot(true);
    connect(m_readable, &QSocketNotifier::activated, this, &EventLoopBus::process);
    connect(m_writable, &QSocketNotifier::activated, this, &EventLoopBus::process);
    connect(m_busTimeout, &QTimer::timeout, this, &EventLoopBus::process);
    rearm();
    return true;
}

void EventLoopBus::close()
{
    // Perhaps called from one of them, so deleted later; quiet until then.
    for (QSocketNotifier *notifier : {m_readable, m_writable}) {
        if (notifier) {
            notifier->setEnabled(false);
            notifier->deleteLater();
        }
    }
    if (m_busTimeout) {
        m_busTimeout->stop();
        m_busTimeout->deleteLater();
    }
    m_readable = m_writable = nullptr;
    m_busTimeout = nullptr;
    // Not flushed: what could be sent without waiting has gone.
    m_bus = sd_bus_close_unref(m_bus);
}

void EventLoopBus::process()
{
    if (!m_bus)
        return;
    int r;
    // A positive result means something was handled and more may be waiting.
    while ((r = sd_bus_process(m_bus, nullptr)) > 0) {
    }
    if (r < 0) {
        close(); // the bus went away; the next open() connects again
        // Told after close(), so the handler finds no connection and may call open() at once.
        if (m_lost)
            m_lost();
        return;
    }
    rearm();
}

void EventLoopBus::rearm()
{
    if (!m_bus)
        return;
    const int events = sd_bus_get_events(m_bus);
    // An idle socket is nearly always writable: left on with nothing to send, this notifier would
    // keep the loop spinning.
    m_writable->setEnabled(events > 0 && (events & POLLOUT));
    uint64_t until = 0;
    if (sd_bus_get_timeout(m_bus, &until) < 0 || until == UINT64_MAX) {
        m_busTimeout->stop();
        return;
    }
    const uint64_t now = monotonicUsec();
    // The deadline is absolute, in microseconds, and is rounded up so as not to wake early: 1500
    // left gives (1500 + 999) / 1000 = 2 ms. One already past gives 0, the loop's next pass.
    m_busTimeout->start(until > now ? int((until - now + 999) / 1000) : 0);
}

void EventLoopBus::flushFor(int timeoutMs, const std::function<bool()> &done)
{
    if (!m_bus)
        return;
    processUntil(m_bus, monotonicUsec() + uint64_t(timeoutMs) * 1000, [this, &done] {
        uint64_t queued = 0;
        sd_bus_get_n_queued_write(m_bus, &queued);
        // done() is asked only once the write queue is empty.
        return !queued && (!done || done());
    });
}

} // namespace platform
