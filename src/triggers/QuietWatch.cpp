#include "triggers/QuietWatch.h"

#include <algorithm>

namespace triggers {

namespace {

using std::chrono::milliseconds;

constexpr double DefaultProcessorPercent = 10;
// Half of one processor: a single-threaded job is never quiet.
constexpr double MostOfOneProcessor = 0.5;
// A blip is let pass only after this much quiet, and only if it is short.
constexpr milliseconds QuietBeforeBlip{30'000};
constexpr milliseconds LongestBlip{2'000};

// What the devices of two readings did between them. A counter that went
// back (a device gone and come again) counts from zero, and a new device
// from zero: both at most what really went through it.
uint64_t grown(const std::vector<NamedCounter> &before, const std::vector<NamedCounter> &after)
{
    uint64_t total = 0;
    for (const NamedCounter &now : after) {
        const auto then = std::find_if(before.begin(), before.end(),
                                       [&](const NamedCounter &c) { return c.name == now.name; });
        const uint64_t from = then != before.end() && then->value <= now.value ? then->value : 0;
        total += now.value - from;
    }
    return total;
}

} // namespace

QuietWatch::QuietWatch(QuietLimits limits, milliseconds duration)
    : m_limits(limits), m_duration(duration)
{
}

QuietWatch::Finding QuietWatch::measure(const QuietSample &from, const QuietSample &to) const
{
    const double seconds = double((to.at - from.at).count()) / 1000;
    const uint64_t all =
        to.processorAll > from.processorAll ? to.processorAll - from.processorAll : 0;
    const uint64_t busy =
        to.processorBusy > from.processorBusy ? to.processorBusy - from.processorBusy : 0;
    const double processor = all ? 100.0 * double(std::min(busy, all)) / double(all) : 0;
    const double share = m_limits.processorPercent.value_or(DefaultProcessorPercent);
    if (processor > share)
        return {Loud::Processor, processor, share};
    // A limit given is the only one; the default also holds to half of one processor.
    const double oneProcessor = 100 * MostOfOneProcessor / std::max(to.processors, 1);
    if (!m_limits.processorPercent && processor > oneProcessor)
        return {Loud::OneProcessor, processor, oneProcessor};
    const double network = double(grown(from.networkBytes, to.networkBytes)) / seconds;
    if (network > m_limits.networkBytesPerSecond)
        return {Loud::Network, network, m_limits.networkBytesPerSecond};
    const double disk = double(grown(from.diskBytesWritten, to.diskBytesWritten)) / seconds;
    if (disk > m_limits.diskBytesPerSecond)
        return {Loud::Disk, disk, m_limits.diskBytesPerSecond};
    if (m_limits.sound && to.soundPlayed)
        return {Loud::Sound, 0, 0};
    return {};
}

QuietState QuietWatch::add(const QuietSample &sample)
{
    if (!m_last) {
        m_last = sample;
        return m_state;
    }
    // A clock that did not move gives no rates: the reading is left out.
    if (sample.at <= m_last->at)
        return m_state;
    const Finding finding = measure(*m_last, sample);
    const milliseconds from = m_last->at;
    if (finding.loud == Loud::None) {
        if (!m_quietSince)
            m_quietSince = from;
    } else {
        const bool blip = m_quietSince &&
                          from - std::max(*m_quietSince, m_lastLoudEnd) >= QuietBeforeBlip &&
                          sample.at - from <= LongestBlip;
        if (!blip)
            m_quietSince.reset();
        m_lastLoudEnd = sample.at;
    }
    m_last = sample;
    m_state.keptBy = finding.loud;
    m_state.rate = finding.rate;
    m_state.limit = finding.limit;
    m_state.quietFor = m_quietSince ? sample.at - *m_quietSince : milliseconds{};
    m_state.fired = finding.loud == Loud::None && m_state.quietFor >= m_duration;
    return m_state;
}

} // namespace triggers
