/*
 * Plays tones through the platform calls and measures what arrives at a null sink, so that pitch,
 * length and number of tones are checked at the receiving end. One sink serves the whole run:
 * record() aims PULSE_SERVER at it, records while a callable plays, and turns the samples into a
 * list of measured tones. The tests of a missing and of a stalled server go by the clock instead.
 * QtTest runs the slots in declaration order, and cleanup() sets sink and environment right
 * between them.
 */
#include "harness/SoundSink.h"
#include "harness/ToneMeasure.h"
#include "platform/core/Tone.h"
#include "support/StderrCapture.h"

#include <QElapsedTimer>
#include <QTest>

using namespace harness;

// The tones as the sound server receives them, recorded from a null sink.
class tst_Tone : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void playsTheAskedFrequencyForTheAskedTime_data();
    void playsTheAskedFrequencyForTheAskedTime();
    void messageBeepIsOneShortTone();
    void withoutSoundServerReturnsAtOnceAndSilently();
    void replacedTonesReachTheHandlerAndNoServer();
    void stalledSoundServerHoldsTheCallerOnlyAboutTheTone();

private:
    QList<MeasuredTone> record(const std::function<void()> &play);

    SoundSink m_sink;
};

void tst_Tone::initTestCase()
{
    QString error;
    QVERIFY2(m_sink.start(&error), qPrintable(error));
}

// Runs after each test and data row, failed ones too, so neither a frozen sink nor a changed
// PULSE_SERVER reaches the next one.
void tst_Tone::cleanup()
{
    m_sink.thaw();
    qputenv("PULSE_SERVER", m_sink.serverAddress().toUtf8());
}

QList<MeasuredTone> tst_Tone::record(const std::function<void()> &play)
{
    // The first recording comes before any cleanup(), so the address is set here as well.
    qputenv("PULSE_SERVER", m_sink.serverAddress().toUtf8());
    QString error;
    // QVERIFY2 returns without a value and cannot be used in a function that returns a list, so a
    // failure here ends the whole run.
    if (!m_sink.startRecording(&error))
        qFatal("%s", qPrintable(error));
    play();
    return measureTones(m_sink.stopRecording(), SoundSink::SampleRate);
}

void tst_Tone::playsTheAskedFrequencyForTheAskedTime_data()
{
    QTest::addColumn<int>("hz");
    QTest::addColumn<int>("ms");
    QTest::newRow("the tick's beep") << 1500 << 10;
    QTest::newRow("low and longer") << 440 << 200;
    QTest::newRow("high and short") << 4000 << 25;
}

void tst_Tone::playsTheAskedFrequencyForTheAskedTime()
{
    QFETCH(int, hz);
    QFETCH(int, ms);
    const QList<MeasuredTone> tones = record([&] { platform::playTone(hz, ms); });

    // Also guards tones[0] below: a mismatch leaves the test here.
    QCOMPARE(tones.size(), 1);
    // Within 1 %, which is 15 Hz either way for 1500 Hz.
    QVERIFY2(qAbs(tones[0].frequencyHz - hz) <= hz * 0.01,
             qPrintable(QString::number(tones[0].frequencyHz)));
    // Within 3 %, which is 0.3 ms either way for 10 ms.
    QVERIFY2(qAbs(tones[0].lengthMs - ms) <= ms * 0.03,
             qPrintable(QString::number(tones[0].lengthMs)));
}

void tst_Tone::messageBeepIsOneShortTone()
{
    const QList<MeasuredTone> tones = record(platform::messageBeep);

    QCOMPARE(tones.size(), 1);
    QVERIFY2(qAbs(tones[0].frequencyHz - 880) <= 880 * 0.01,
             qPrintable(QString::number(tones[0].frequencyHz)));
    QVERIFY2(qAbs(tones[0].lengthMs - 120) <= 120 * 0.03,
             qPrintable(QString::number(tones[0].lengthMs)));
}

void tst_Tone::withoutSoundServerReturnsAtOnceAndSilently()
{
    qputenv("PULSE_SERVER", "unix:/nonexistent/noctavo2-test-pulse");
    StderrCapture said;
    QElapsedTimer clock;
    clock.start();
    platform::playTone(1500, 10);
    platform::messageBeep();
    const qint64 elapsed = clock.elapsed();

    QVERIFY2(elapsed < 1000, qPrintable(QString::number(elapsed)));
    QCOMPARE(said.text(), QString());
}

// Before the stalled server's test, whose held tone plays once it is thawed.
// Each sound with its own figures goes to the handler while one is set; the
// server hears nothing until the handler before it is back.
void tst_Tone::replacedTonesReachTheHandlerAndNoServer()
{
    using platform::Sound;
    QList<std::tuple<Sound, int, int>> heard;
    platform::ToneHandler previous = platform::setToneHandler([&](Sound sound, int hz, int ms) {
        heard.append({sound, hz, ms});
    });
    const QList<MeasuredTone> replaced = record([] {
        platform::playTone(1500, 10);
        platform::messageBeep();
    });
    // Put back before the comparisons, since a failing one returns at once and would leave a
    // handler set that refers to the dead local list.
    platform::setToneHandler(std::move(previous));

    QCOMPARE(replaced.size(), 0);
    QCOMPARE(heard, (QList<std::tuple<Sound, int, int>>{{Sound::Tone, 1500, 10},
                                                        {Sound::MessageBeep, 880, 120}}));
    QCOMPARE(record([] { platform::playTone(1500, 10); }).size(), 1);
}

// A server that took the connection and answers nothing: libpulse alone
// would wait 30 s for it.
void tst_Tone::stalledSoundServerHoldsTheCallerOnlyAboutTheTone()
{
    m_sink.freeze();
    QElapsedTimer clock;
    clock.start();
    platform::playTone(1500, 10);
    // restart() returns the time so far and begins again at zero, so the second call is timed
    // alone.
    const qint64 first = clock.restart();
    platform::playTone(1500, 10); // while the first still waits on the server
    const qint64 second = clock.elapsed();

    QVERIFY2(first < 2000, qPrintable(QString::number(first)));
    QVERIFY2(second < 2000, qPrintable(QString::number(second)));
}

QTEST_GUILESS_MAIN(tst_Tone)
#include "tst_tone.moc"
