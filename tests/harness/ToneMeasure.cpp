/*
 * Finds tones in raw samples by loudness alone, then measures the pitch of each. measureTones()
 * walks the samples, stretches a tone from its first loud sample to its last, and hands those two
 * indices to frequencyOf(), which times the sign changes between them.
 */
#include "harness/ToneMeasure.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace harness {

namespace {

constexpr int SilenceThreshold = 1000; // of 32767

double frequencyOf(const std::vector<int16_t> &x, size_t first, size_t last, int sampleRate)
{
    std::vector<double> crossings;
    for (size_t k = first + 1; k <= last; ++k) {
        // The signs differ, so the divisor cannot be zero: 300 followed by -100 crosses at k - 1 +
        // 0.75.
        if ((x[k - 1] < 0) != (x[k] < 0))
            crossings.push_back(double(k - 1) + double(x[k - 1]) / double(x[k - 1] - x[k]));
    }
    if (crossings.size() < 3)
        return 0;
    const double halfPeriods = double(crossings.size() - 1);
    return halfPeriods / 2 / (crossings.back() - crossings.front()) * sampleRate;
}

} // namespace

QList<MeasuredTone> measureTones(const QByteArray &samples, int sampleRate)
{
    std::vector<int16_t> x(size_t(samples.size()) / sizeof(int16_t));
    std::memcpy(x.data(), samples.constData(), x.size() * sizeof(int16_t));
    const auto loud = [&](size_t i) { return std::abs(int(x[i])) > SilenceThreshold; };
    // At 48000 Hz this is 240 samples: 239 quiet ones are bridged, 240 end the tone.
    const size_t longestGap = size_t(sampleRate) * 5 / 1000;
    const double msPerSample = 1000.0 / sampleRate;

    QList<MeasuredTone> tones;
    for (size_t i = 0; i < x.size(); ++i) {
        if (!loud(i))
            continue;
        const size_t first = i;
        size_t last = i;
        for (size_t j = i + 1; j < x.size() && j - last <= longestGap; ++j) {
            if (loud(j))
                last = j;
        }
        tones.append({double(first) * msPerSample, double(last - first + 1) * msPerSample,
                      frequencyOf(x, first, last, sampleRate)});
        i = last;
    }
    return tones;
}

} // namespace harness
