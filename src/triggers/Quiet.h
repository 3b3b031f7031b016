#pragma once

#include "triggers/MachineCounters.h"
#include "triggers/QuietWatch.h"
#include "triggers/SoundStreams.h"
#include "triggers/Trigger.h"

#include <QSocketNotifier>

#include <functional>
#include <memory>
#include <optional>

namespace triggers {

// Fires once the machine has been quiet for that long: processor, network
// and disk writes under their limits, and no sound playing.
class Quiet : public Trigger
{
public:
    // counters: the kernel's, or a trace in tests; what it says of sound
    // counts beside the sound server's.
    using Counters = std::function<QuietSample()>;

    Quiet(qint64 neededMs, const QuietLimits &limits, Counters counters = readMachineCounters);
    ~Quiet() override;

    void start() override;
    void stop() override;
    void poll() override;
    bool fired() const override { return m_state.fired; }
    Standing standing() const override;

private:
    QuietSample read();

    qint64 m_neededMs;
    QuietLimits m_limits;
    Counters m_counters;
    std::optional<QuietWatch> m_watch;
    QuietState m_state;
    // Connected on the waiting thread, while it waits; a server that comes
    // back is connected to when its socket appears, not at the next reading.
    std::unique_ptr<SoundStreams> m_sound;
    std::unique_ptr<QSocketNotifier> m_soundBack;
};

} // namespace triggers
