#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace triggers {

// One counter of a device, counting up since the device appeared.
struct NamedCounter
{
    std::string name;
    uint64_t value = 0;
};

// A reading of what the machine is doing. Counters count up; the watch takes
// the difference between two readings.
struct QuietSample
{
    std::chrono::milliseconds at{}; // on a clock that stands still while the machine sleeps
    uint64_t processorBusy = 0;     // clock ticks, all processors together
    uint64_t processorAll = 0;
    int processors = 1;
    std::vector<NamedCounter> networkBytes;     // received and sent, each interface but lo
    std::vector<NamedCounter> diskBytesWritten; // each whole disk
    bool soundPlayed = false;                   // a stream played since the reading before
};

struct QuietLimits
{
    // Of all processors together; empty: 10 %, but never as much as half of
    // one processor, so that one busy thread on a large machine still counts.
    std::optional<double> processorPercent;
    double networkBytesPerSecond = 50'000;
    double diskBytesPerSecond = 1'000'000;
    bool sound = true; // a stream playing keeps the machine from being quiet

    bool operator==(const QuietLimits &) const = default;
};

// What keeps the machine from being quiet, in the order the watch looks.
enum class Loud
{
    None,
    Processor,
    // Under the processor's share but over half of one processor, that rule
    // being the one that fails: the user is told which.
    OneProcessor,
    Network,
    Disk,
    Sound,
};

struct QuietState
{
    bool fired = false; // quiet for the whole duration, up to the latest reading
    std::chrono::milliseconds quietFor{};
    Loud keptBy = Loud::None; // what the latest reading found over its limit
    double rate = 0;          // its figure: percent, or bytes per second
    double limit = 0;         // the limit it is over, in the same unit
};

// Decides from readings about a second apart whether the machine has been
// quiet for the duration. One reading over a limit starts the quiet time
// over, but for a single short blip after half a minute of quiet (a
// background save, a mail check): those come now and then on any desktop,
// and a job that is still running comes back at once.
class QuietWatch
{
public:
    QuietWatch(QuietLimits limits, std::chrono::milliseconds duration);

    QuietState add(const QuietSample &sample);

private:
    struct Finding
    {
        Loud loud = Loud::None;
        double rate = 0;
        double limit = 0;
    };
    Finding measure(const QuietSample &from, const QuietSample &to) const;

    QuietLimits m_limits;
    std::chrono::milliseconds m_duration;
    std::optional<QuietSample> m_last;
    std::optional<std::chrono::milliseconds> m_quietSince;
    std::chrono::milliseconds m_lastLoudEnd{};
    QuietState m_state;
};

} // namespace triggers
