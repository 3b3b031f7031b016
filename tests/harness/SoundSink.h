#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

namespace harness {

// A PulseAudio server of our own with one null sink, 48 kHz mono, in a
// temporary runtime folder; what is played to it can be recorded from the
// sink's monitor and measured.
class SoundSink
{
public:
    static constexpr int SampleRate = 48000;

    SoundSink();
    ~SoundSink();
    SoundSink(const SoundSink &) = delete;
    SoundSink &operator=(const SoundSink &) = delete;

    bool start(QString *error);
    void stop();
    // SIGSTOP: connections are accepted and nothing answers, until thaw().
    void freeze();
    void thaw();

    // For PULSE_SERVER.
    QString serverAddress() const;

    // Records the monitor into recordingPath() until stopRecording(), which
    // returns the samples (signed 16 bit, native order), up to some time
    // after it was called.
    bool startRecording(QString *error);
    QByteArray stopRecording();
    QString recordingPath() const;

private:
    QProcess m_server;
    QProcess m_recorder;
    QElapsedTimer m_recorded; // since the first samples came
    QTemporaryDir m_dir;
};

} // namespace harness
