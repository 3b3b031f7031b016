#pragma once

#include "triggers/IdleTime.h"
#include "triggers/Trigger.h"

namespace triggers {

// Fires once nobody has touched keyboard or mouse for that long, as the
// desktop counts it. While no source tells, it stands at -1 and waits.
class Idle : public Trigger
{
public:
    explicit Idle(qint64 neededMs);
    ~Idle() override;

    void start() override;
    void stop() override;
    void poll() override;
    bool fired() const override { return m_fired; }
    Standing standing() const override;

private:
    qint64 m_neededMs;
    qint64 m_heldMs = -1;
    bool m_fired = false;
    // Made on the waiting thread, at the first start: an X connection
    // belongs to the thread that opened it.
    std::unique_ptr<IdleTime> m_idleTime;
};

} // namespace triggers
