#include "harness/Processes.h"
#include "harness/SoundSink.h"
#include "triggers/Quiet.h"
#include "triggers/SoundStreams.h"

#include <pulse/pulseaudio.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <poll.h>
#include <thread>

using namespace harness;
using triggers::SoundStreams;

namespace {

constexpr int Bound = 5000; // ms; the server tells of a change in a few
// A server started again, on a loaded machine.
constexpr int RestartBound = 15000;

// A player's stream on the sound server that the test pauses (corks) and
// plays as a music player does.
class PlayerStream
{
    // The loop's own thread works on the same context and stream, so calls made while it runs go
    // through this lock. The call has to return a value, as its result is kept until the lock is
    // released.
    template <class Call> auto locked(Call call)
    {
        pa_threaded_mainloop_lock(m_loop);
        const auto result = call();
        pa_threaded_mainloop_unlock(m_loop);
        return result;
    }

public:
    PlayerStream()
    {
        m_loop = pa_threaded_mainloop_new();
        m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "player");
        // No lock is needed yet, since the loop's thread starts only on the next line. NOAUTOSPAWN
        // keeps the library from starting a server of its own when none answers.
        pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
        pa_threaded_mainloop_start(m_loop);
    }
    ~PlayerStream()
    {
        // Stopping the loop first ends its thread, so the rest needs no lock; the loop is freed
        // last because the stream and the context use it.
        pa_threaded_mainloop_stop(m_loop);
        if (m_stream) {
            pa_stream_disconnect(m_stream);
            pa_stream_unref(m_stream);
        }
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        pa_threaded_mainloop_free(m_loop);
    }

    // Meant to be called once for each player, as there is room for one stream. False means that
    // the context or the stream was not ready within the bound; a refused connect shows up the
    // same way.
    bool open(bool corked)
    {
        // The lock is taken afresh for each look at the state, so the loop's thread can get on
        // with connecting in between.
        if (!waitUntil(
                [&] {
                    return locked([&] { return pa_context_get_state(m_context); }) ==
                           PA_CONTEXT_READY;
                },
                Bound))
            return false;
        locked([&] {
            const pa_sample_spec format{PA_SAMPLE_S16LE, 48000, 1};
            // No samples are ever written to this stream: being uncorked is all that makes it
            // count as playing.
            m_stream = pa_stream_new(m_context, "music", &format, nullptr);
            return pa_stream_connect_playback(m_stream, nullptr, nullptr,
                                              corked ? PA_STREAM_START_CORKED : PA_STREAM_NOFLAGS,
                                              nullptr, nullptr);
        });
        return waitUntil(
            [&] {
                return locked([&] { return pa_stream_get_state(m_stream); }) == PA_STREAM_READY;
            },
            Bound);
    }

    void cork(bool corked)
    {
        locked([&] {
            // Letting go of the operation does not cancel it. The server may apply the change
            // after this returns, so tests follow it with comesTo.
            pa_operation *operation = pa_stream_cork(m_stream, corked, nullptr, nullptr);
            if (operation)
                pa_operation_unref(operation);
            return 0;
        });
    }

private:
    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
};

// Whether the streams come to say so within the bound, read about as often
// as the quiet trigger reads them.
bool comesTo(SoundStreams &streams, bool playing)
{
    // Each takePlayed uses up what was heard, so waiting for false also drains a sound remembered
    // from before.
    return waitUntil([&] { return streams.takePlayed() == playing; }, Bound);
}

// Whether the test's sound server has this program's connection now, as
// the server itself lists its clients: no reading of ours is taken.
bool serverHasOurConnection()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("clients")});
    if (!pactl.waitForFinished(Bound))
        return false;
    return pactl.readAllStandardOutput().contains("application.name = \"noctavo2\"");
}

// Gone, and back on the same socket.
bool restart(SoundSink &sink)
{
    sink.stop();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    QString error;
    if (!sink.start(&error)) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    return true;
}

} // namespace

// Sound playing, as the quiet trigger hears it from a sound server of the test's own.
class tst_SoundStreams : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void playingStreamsCountAndPausedOnesDoNot();
    void aShortSoundBetweenTwoReadingsIsHeard();
    void withoutSoundServerNothingPlaysAndNothingWaits();
    void aStalledSoundServerHoldsNobodyUp();
    void aServerThatComesBackIsHeardAgain();
    void aServerThatComesBackIsConnectedToWhenItsSocketAppears();
    void aQuietWaitHearsAServerThatComesBackBeforeItsNextReading();

private:
    SoundSink m_sink;
};

void tst_SoundStreams::initTestCase()
{
    QString error;
    QVERIFY2(m_sink.start(&error), qPrintable(error));
    qputenv("PULSE_SERVER", m_sink.serverAddress().toUtf8());
}

void tst_SoundStreams::cleanup()
{
    // Runs after each test, failed ones too, so a frozen server or a changed address does not
    // reach the next.
    m_sink.thaw();
    qputenv("PULSE_SERVER", m_sink.serverAddress().toUtf8());
}

void tst_SoundStreams::playingStreamsCountAndPausedOnesDoNot()
{
    SoundStreams streams;
    PlayerStream player;
    QVERIFY(player.open(/*corked*/ true));
    // Gives the listener time to connect and learn of the paused stream; without it, false could
    // just mean that it knew of nothing yet.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    QVERIFY(!streams.takePlayed());
    QVERIFY(!streams.takePlayed());

    player.cork(false);
    QVERIFY(comesTo(streams, true));
    player.cork(true);
    QVERIFY(comesTo(streams, false));
    // Paused it stays so, reading after reading.
    for (int i = 0; i < 3; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        QVERIFY(!streams.takePlayed());
    }
}

void tst_SoundStreams::aShortSoundBetweenTwoReadingsIsHeard()
{
    SoundStreams streams;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    QVERIFY(!streams.takePlayed());
    {
        // The inner scope closes the stream before the next reading, so only a remembered sound
        // can make that reading true.
        PlayerStream ding;
        QVERIFY(ding.open(/*corked*/ false));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The stream has gone, and the reading after it still hears it, once.
    QVERIFY(streams.takePlayed());
    QVERIFY(comesTo(streams, false));
}

void tst_SoundStreams::withoutSoundServerNothingPlaysAndNothingWaits()
{
    qputenv("PULSE_SERVER", "unix:/nonexistent/noctavo2-test-pulse");
    QElapsedTimer clock;
    // The clock covers the constructor, the readings and the destructor, as the inner scope ends
    // before it is checked.
    clock.start();
    {
        SoundStreams streams;
        for (int i = 0; i < 3; ++i)
            QVERIFY(!streams.takePlayed());
    }
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
}

void tst_SoundStreams::aStalledSoundServerHoldsNobodyUp()
{
    m_sink.freeze();
    QElapsedTimer clock;
    clock.start();
    {
        SoundStreams streams;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        QVERIFY(!streams.takePlayed());
    }
    // The sleep above, and little more, however long the server stalls.
    QVERIFY2(clock.elapsed() < 1200, qPrintable(QString::number(clock.elapsed())));
}

void tst_SoundStreams::aServerThatComesBackIsHeardAgain()
{
    SoundStreams streams;
    m_sink.stop();
    QVERIFY(comesTo(streams, false));
    QString error;
    QVERIFY2(m_sink.start(&error), qPrintable(error));
    qputenv("PULSE_SERVER", m_sink.serverAddress().toUtf8());
    PlayerStream player;
    // The player keeps playing from here on, so it is heard whenever the listener's next attempt
    // succeeds.
    QVERIFY(player.open(/*corked*/ false));
    // Connected again at a reading once its socket is back.
    QVERIFY(waitUntil([&] { return streams.takePlayed(); }, 15000));
}

// Not at the next attempt a few seconds on: a short quiet wait would have
// fired with music playing by then.
void tst_SoundStreams::aServerThatComesBackIsConnectedToWhenItsSocketAppears()
{
    SoundStreams streams;
    QVERIFY(waitUntil(serverHasOurConnection, Bound));
    QVERIFY(streams.appearanceFd() >= 0);
    QVERIFY(restart(m_sink));
    QVERIFY(!serverHasOurConnection());
    pollfd appeared{streams.appearanceFd(), POLLIN, 0};
    QCOMPARE(::poll(&appeared, 1, RestartBound), 1);
    streams.lookAgain();
    QVERIFY(waitUntil(serverHasOurConnection, RestartBound));
}

// The same through the quiet trigger, on its thread's event loop: the
// server back and its music heard, with no reading in between.
void tst_SoundStreams::aQuietWaitHearsAServerThatComesBackBeforeItsNextReading()
{
    std::chrono::milliseconds at{};
    const auto silent = [&at] {
        triggers::QuietSample sample;
        sample.at = at;
        sample.processorAll = uint64_t(at.count());
        return sample;
    };
    triggers::Quiet quiet(60'000, triggers::QuietLimits{}, silent);
    m_sink.stop();
    quiet.start();
    QVERIFY(!serverHasOurConnection());
    QString error;
    QVERIFY2(m_sink.start(&error), qPrintable(error));
    QTRY_VERIFY_WITH_TIMEOUT(serverHasOurConnection(), RestartBound);

    PlayerStream player;
    QVERIFY(player.open(/*corked*/ false));
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            at += std::chrono::seconds(1);
            quiet.poll();
            return quiet.standing().subject == QLatin1String("sound");
        }(),
        Bound);
    QVERIFY(!quiet.fired());
}

QTEST_GUILESS_MAIN(tst_SoundStreams)
#include "tst_soundstreams.moc"
