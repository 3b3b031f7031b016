/*
 * Start makes the idle source once, keeps it across stops and polls at once; poll replaces the
 * held time and the fired state together.
 */
#include "triggers/Idle.h"

namespace triggers {

Idle::Idle(qint64 neededMs) : m_neededMs(neededMs) {}

Idle::~Idle() = default;

void Idle::start()
{
    m_fired = false;
    m_heldMs = -1;
    if (!m_idleTime)
        m_idleTime = desktopIdleTime();
    poll();
}

void Idle::stop()
{
    m_heldMs = -1;
}

void Idle::poll()
{
    const std::optional<long long> ms = m_idleTime->idleMs();
    m_heldMs = ms ? qint64(*ms) : -1;
    // With 60000 needed, 59999 waits and 60000 fires; a missing answer clears the flag.
    m_fired = ms && *ms >= m_neededMs;
}

Standing Idle::standing() const
{
    Standing standing;
    standing.kind = Standing::Kind::Idle;
    standing.heldMs = m_heldMs;
    standing.neededMs = m_neededMs;
    return standing;
}

} // namespace triggers
