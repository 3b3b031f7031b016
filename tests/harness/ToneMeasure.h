#pragma once

#include <QByteArray>
#include <QList>

namespace harness {

struct MeasuredTone
{
    double startMs = 0;  // from the start of the recording
    double lengthMs = 0; // first to last sample above the silence threshold
    double frequencyHz = 0;
};

// The tones in a recording of signed 16-bit mono samples: stretches louder
// than the silence threshold, split where at least 5 ms are silent. The
// frequency counts zero crossings, interpolated between samples, so that
// a tone of a few milliseconds still measures to a fraction of a percent.
QList<MeasuredTone> measureTones(const QByteArray &samples, int sampleRate);

} // namespace harness
