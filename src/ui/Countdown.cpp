#include "ui/Countdown.h"

#include "platform/ui/SleepWatch.h"

#include <algorithm>
#include <limits>
#include <utility>

using platform::SleepWatch;
using namespace std::chrono;

namespace {

// Less is the jitter of reading two clocks, not a sleep.
constexpr milliseconds SleptAtLeast{1000};

// A start at zero acts at the first tick, and missed ticks stop at zero; a
// count below zero (one that was refused) runs on below it and never acts.
int countAfterTicks(int count, int ticks)
{
    if (count >= 0)
        return std::max(count - ticks, 0);
    return int(std::max<long long>(count - (long long)ticks, std::numeric_limits<int>::min()));
}

} // namespace

Countdown::Countdown(QObject *parent) : QObject(parent) {}

void Countdown::setPhase(Phase phase)
{
    if (std::exchange(m_phase, phase) != phase)
        emit changed();
}

void Countdown::setCount(int count)
{
    if (std::exchange(m_count, count) != count)
        emit changed();
}

bool Countdown::hasZero() const
{
    return m_phase == Phase::Counting && !m_refused && m_periodMs > 0;
}

milliseconds Countdown::left() const
{
    return m_zeroAt - SleepWatch::sinceBoot();
}

QDateTime Countdown::zeroTime() const
{
    return SleepWatch::wallNow().addMSecs(left().count());
}

void Countdown::setLead(milliseconds lead)
{
    m_lead = m_refused ? milliseconds(0) : std::max(lead, milliseconds(0));
}

void Countdown::start(int count, int periodMs, bool refused, std::optional<QDateTime> at)
{
    m_count = count;
    m_periodMs = periodMs;
    m_refused = refused;
    m_lead = milliseconds(0);
    m_wallZero.reset();
    milliseconds toZero(qint64(std::max(count, 1)) * periodMs);
    const QDateTime now = SleepWatch::wallNow();
    if (at && !refused && periodMs > 0 && now < *at) {
        m_wallZero = at;
        toZero = milliseconds(now.msecsTo(*at));
        m_count = int((toZero.count() + periodMs - 1) / periodMs);
    }
    m_firstTickMs = int(toZero.count() - qint64(std::max(m_count, 1) - 1) * periodMs);
    m_zeroAt = SleepWatch::sinceBoot() + toZero;
    m_asleepSeen = SleepWatch::asleepSinceBoot();
    emit changed();
}

int Countdown::nextTickMs() const
{
    const qint64 untilLastTick = qint64(std::max(m_count, 1) - 1) * m_periodMs;
    return int(std::max<qint64>(left().count() - untilLastTick, 1));
}

bool Countdown::ticked(int ticks)
{
    m_count = countAfterTicks(m_count, ticks);
    emit changed();
    return m_count == 0;
}

int Countdown::postpone(int periods, int maxCount)
{
    const int before = m_count;
    m_count = std::min(m_count + periods, std::max(before, maxCount));
    const milliseconds added(qint64(m_count - before) * m_periodMs);
    m_zeroAt += added;
    if (m_wallZero)
        m_wallZero = m_wallZero->addMSecs(added.count());
    emit changed();
    return m_count - before;
}

// The ticks' clock stops while the machine sleeps; zero does not, and --at's
// zero follows the wall clock when it is set. A countdown that never slept
// keeps its ticks as they are.
Countdown::CatchUp Countdown::catchUp(bool clockMayHaveMoved)
{
    if (!hasZero())
        return CatchUp::Unchanged;
    const bool slept = sleptSinceLastLook();
    const bool wallMoved = clockMayHaveMoved && m_wallZero;
    if (wallMoved)
        m_zeroAt =
            SleepWatch::sinceBoot() + milliseconds(SleepWatch::wallNow().msecsTo(*m_wallZero));
    if (!slept && !wallMoved)
        return CatchUp::Unchanged;
    milliseconds left = this->left();
    if (left <= milliseconds(0) && slept)
        return CatchUp::PassedAsleep;
    if (left <= milliseconds(0) && m_lead > milliseconds(0)) {
        // The clock set past --at's time: never acted on without its warning.
        m_zeroAt = SleepWatch::sinceBoot() + m_lead;
        m_wallZero = SleepWatch::wallNow().addMSecs(m_lead.count());
        left = m_lead;
    }
    countTo(std::max(left, milliseconds(1)));
    return CatchUp::Recounted;
}

bool Countdown::sleptSinceLastLook()
{
    const milliseconds asleep = SleepWatch::asleepSinceBoot();
    return asleep - std::exchange(m_asleepSeen, asleep) >= SleptAtLeast;
}

// What is left, in whole periods started; the next tick ends the one under way.
void Countdown::countTo(milliseconds left)
{
    m_count = int((left.count() + m_periodMs - 1) / m_periodMs);
    emit changed();
}
