/*
 * Runs a private PulseAudio server with a null sink and records what is played into it, using
 * parec on the sink's monitor. start() has to succeed before startRecording(), and stopRecording()
 * then returns the raw 16-bit mono samples at SampleRate. Script, socket, logs and recording share
 * one temporary folder, which is kept for its logs when a start fails.
 */
#include "harness/SoundSink.h"

#include "harness/Processes.h"
#include "support/FileBytes.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace harness {

namespace {

constexpr auto SinkName = "noctavo_test";

// Keeps server and recorder away from the user's own PulseAudio files and session bus: the runtime
// and home folders are the temporary one, and the bus address names a socket that nothing here
// creates.
QProcessEnvironment environmentIn(const QTemporaryDir &dir)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    environment.insert(QStringLiteral("HOME"), dir.path());
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + dir.filePath("no-bus"));
    return environment;
}

} // namespace

SoundSink::SoundSink() = default;

SoundSink::~SoundSink()
{
    stop();
}

// The file name must stay the same as in the script's socket argument and in the check that
// start() polls.
QString SoundSink::serverAddress() const
{
    return QStringLiteral("unix:") + m_dir.filePath(QStringLiteral("native"));
}

QString SoundSink::recordingPath() const
{
    return m_dir.filePath(QStringLiteral("recording.raw"));
}

bool SoundSink::start(QString *error)
{
    const QString script = m_dir.filePath(QStringLiteral("server.pa"));
    QFile file(script);
    // The socket comes last: once it exists, the sink does too.
    const QByteArray commands =
        QStringLiteral("load-module module-null-sink sink_name=%1 rate=%2 channels=1 format=s16le "
                       "norewinds=1\n"
                       "set-default-sink %1\n"
                       "load-module module-native-protocol-unix socket=%3 auth-anonymous=1\n")
            .arg(QLatin1String(SinkName))
            .arg(SampleRate)
            .arg(m_dir.filePath(QStringLiteral("native")))
            .toUtf8();
    if (!m_dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(commands) < 0) {
        *error = QStringLiteral("cannot write ") + script;
        return false;
    }
    // Writes out the buffered commands before the server reads the script.
    file.close();
    m_server.setProcessEnvironment(environmentIn(m_dir));
    m_server.setStandardOutputFile(QProcess::nullDevice());
    m_server.setStandardErrorFile(m_dir.filePath(QStringLiteral("server.log")));
    giveOwnProcessGroup(m_server);
    // With -n the default script is skipped, so just the modules above are loaded. The idle time
    // of -1 keeps the server from ending while no client is connected.
    m_server.start(QStringLiteral("pulseaudio"),
                   {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                    QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                    QStringLiteral("--log-target=stderr"), QStringLiteral("-F"), script});
    const bool ready = m_server.waitForStarted(5000) &&
                       waitUntil(
                           [&] {
                               return m_server.state() == QProcess::Running &&
                                      QFileInfo::exists(m_dir.filePath(QStringLiteral("native")));
                           },
                           20000);
    if (!ready) {
        *error = QStringLiteral("pulseaudio did not start; see ") +
                 m_dir.filePath(QStringLiteral("server.log"));
        m_dir.setAutoRemove(false);
        stop();
    }
    return ready;
}

void SoundSink::stop()
{
    endProcess(m_recorder);
    endProcess(m_server);
}

// Only the server stops, so no new samples reach the recorder. Without thaw() first, the wait in
// stopRecording() can run to its 10-second limit.
void SoundSink::freeze()
{
    signalProcess(m_server, SIGSTOP);
}

void SoundSink::thaw()
{
    signalProcess(m_server, SIGCONT);
}

bool SoundSink::startRecording(QString *error)
{
    // The size check below must see samples of this recording, not of an earlier one.
    QFile::remove(recordingPath());
    QProcessEnvironment environment = environmentIn(m_dir);
    environment.insert(QStringLiteral("PULSE_SERVER"), serverAddress());
    m_recorder.setProcessEnvironment(environment);
    m_recorder.setStandardOutputFile(recordingPath());
    m_recorder.setStandardErrorFile(m_dir.filePath(QStringLiteral("recorder.log")));
    m_recorder.start(QStringLiteral("parec"),
                     {QStringLiteral("--latency-msec=10"),
                      QStringLiteral("--device=%1.monitor").arg(QLatin1String(SinkName)),
                      QStringLiteral("--rate=%1").arg(SampleRate), QStringLiteral("--channels=1"),
                      QStringLiteral("--format=s16ne"), QStringLiteral("--raw")});
    // The monitor delivers silence all along, so samples arriving means it records.
    const bool recording =
        m_recorder.waitForStarted(5000) && waitUntil(
                                               [&] {
                                                   return m_recorder.state() == QProcess::Running &&
                                                          QFileInfo(recordingPath()).size() > 0;
                                               },
                                               10000);
    // Starts once samples are arriving; stopRecording() turns the time since then into the least
    // length the recording must have.
    m_recorded.start();
    if (!recording) {
        *error = QStringLiteral("parec did not record; see ") +
                 m_dir.filePath(QStringLiteral("recorder.log"));
        m_dir.setAutoRemove(false);
        endProcess(m_recorder);
    }
    return recording;
}

QByteArray SoundSink::stopRecording()
{
    // What was played by now may still be on its way from the server, and
    // parec loses that at SIGINT. The monitor delivers in order and in step
    // with the clock: once the recording has grown by a margin, and is longer
    // than the time since it began by that margin, all of it has come.
    constexpr qint64 MarginMs = 200;
    // Dividing before multiplying by the sample size keeps the result to whole samples: 5 ms at
    // 44100 are 220 samples, 440 bytes.
    const auto bytesIn = [](qint64 ms) { return ms * SampleRate / 1000 * qint64(sizeof(qint16)); };
    // The larger bound counts. At 48000, say, the margin is 19200 bytes: with 90000 bytes recorded
    // after 1000 ms, the first bound is 109200 and the second, for 1200 ms, is 115200.
    const qint64 wantedBytes = std::max(QFileInfo(recordingPath()).size() + bytesIn(MarginMs),
                                        bytesIn(m_recorded.elapsed() + MarginMs));
    // The outcome is not checked: if the time runs out, the recording is returned with what has
    // come.
    waitUntil([&] { return QFileInfo(recordingPath()).size() >= wantedBytes; }, 10000);
    // SIGINT lets parec write out what it holds before it ends.
    signalProcess(m_recorder, SIGINT);
    // The file is read only after parec has ended, since its last samples are written on the way
    // out.
    if (!m_recorder.waitForFinished(5000))
        endProcess(m_recorder);
    return readBytes(recordingPath());
}

} // namespace harness
