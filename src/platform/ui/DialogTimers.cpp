/*
 * A timer is made on the first start of its id and then kept in m_timers, so a stopped one stays
 * there for the next start.
 */
#include "platform/ui/Dialog.h"

#include "platform/ui/PreciseTimer.h"

// The dialog's timers: each id one precise timer, firing the map's timer handler.
namespace platform {

void CDialog::setTimer(int id, int periodMs, int firstMs)
{
    PreciseTimer *&timer = m_timers[id];
    if (!timer)
        timer = new PreciseTimer(this, [this, id] { dispatch(Message::Timer, id); });
    timer->start(periodMs, firstMs);
}

void CDialog::stopTimer(int id)
{
    if (PreciseTimer *timer = m_timers.value(id))
        timer->stop();
}

int CDialog::periodsPassed(int id) const
{
    const PreciseTimer *timer = m_timers.value(id);
    // An id that was never started reports one period, the same as a timer that fires on schedule.
    return timer ? timer->periodsPassed() : 1;
}

QTimer *CDialog::activeTimer(int id) const
{
    const PreciseTimer *timer = m_timers.value(id);
    return timer && timer->isActive() ? timer->qtTimer() : nullptr;
}

} // namespace platform
