#include "StderrCapture.h"
#include "TimerDlgFixture.h"
#include "harness/SoundSink.h"
#include "ui/Resource.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

using harness::Logind;
using platform::IDOK;

// The countdown window with the real power module, when the services it
// uses misbehave: it stays responsive, and its ticks come on time.
class tst_WindowFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void staysResponsiveWhileLoginManagerNeverAnswers();
    void ticksKeepTheirScheduleWhateverTheSoundServer_data();
    void ticksKeepTheirScheduleWhateverTheSoundServer();

private:
    harness::SoundSink m_sink;
};

namespace {

const QByteArray NoSoundServer = "unix:/nonexistent/noctavo2-test-pulse";

enum class Sound
{
    Working,
    Absent,
    Stalled,
};

} // namespace

Q_DECLARE_METATYPE(Sound)

void tst_WindowFaults::initTestCase()
{
    QString error;
    QVERIFY2(m_sink.start(&error), qPrintable(error));
}

void tst_WindowFaults::cleanup()
{
    m_sink.thaw();
    qputenv("PULSE_SERVER", NoSoundServer);
    qunsetenv("SYSTEMD_BUS_TIMEOUT");
    qunsetenv("NOCTAVO2_START_TIMEOUT_MS");
    QString error;
    QVERIFY2(TimerDlgFixture::testBed().recover(&error), qPrintable(error));
}

void tst_WindowFaults::staysResponsiveWhileLoginManagerNeverAnswers()
{
    TimerDlgFixture f({{"TimeValue", "1"},
                       {"TimeUnits", "1"},
                       {"ShutdownMode", "3"},
                       {"ForceClose", "0"},
                       {"Beep", "0"}});
    harness::StandInLoginManager &logind = TimerDlgFixture::testBed().loginManager();
    logind.behaveLike(Logind::Since257);
    logind.freeze();
    qputenv("SYSTEMD_BUS_TIMEOUT", "2");
    qputenv("NOCTAVO2_START_TIMEOUT_MS", "2500");
    f.click(IDOK);

    bool handledDuringRequest = false;
    QTimer::singleShot(300, [&] {
        f.click(IDC_FORCE);
        handledDuringRequest = f.button(IDC_FORCE)->isChecked() && !f.closed();
    });
    StderrCapture said;
    QElapsedTimer clock;
    clock.start();
    f.tick();

    QVERIFY2(clock.elapsed() >= 1900, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(handledDuringRequest);
    // Nothing began: the window stays at zero and says so.
    QVERIFY(!f.closed());
    QCOMPARE(f.messages().texts,
             QStringList{"Could not shut down: the system did not start to shut down."});
    QCOMPARE(said.text(), "tst_windowfaults: power off failed: "
                          "org.freedesktop.DBus.Error.Timeout: no answer within 2 s\n");
}

void tst_WindowFaults::ticksKeepTheirScheduleWhateverTheSoundServer_data()
{
    QTest::addColumn<Sound>("sound");
    QTest::newRow("working") << Sound::Working;
    QTest::newRow("absent") << Sound::Absent;
    QTest::newRow("stalled") << Sound::Stalled;
}

// Three real one-second ticks, each beeping: each comes within the tone's
// own bound (its length and a quarter second) of its time, and none puts off
// the next. A stalled server unbounded would hold a tick for half a minute.
void tst_WindowFaults::ticksKeepTheirScheduleWhateverTheSoundServer()
{
    QFETCH(Sound, sound);
    qputenv("PULSE_SERVER",
            sound == Sound::Absent ? NoSoundServer : m_sink.serverAddress().toUtf8());
    if (sound == Sound::Stalled)
        m_sink.freeze();
    TimerDlgFixture f(
        {{"TimeValue", "3"}, {"TimeUnits", "1"}, {"ShutdownMode", "0"}, {"Beep", "1"}});
    QElapsedTimer clock;
    QList<qint64> shown;
    QObject::connect(&f.dialog(), &QWidget::windowTitleChanged, [&](const QString &caption) {
        if (caption != "3 Seconds")
            shown << clock.elapsed();
    });
    clock.start();
    f.click(IDOK);
    QTRY_COMPARE_WITH_TIMEOUT(f.dialog().windowTitle(), "0 Seconds", 6000);

    QCOMPARE(shown.size(), 3);
    for (int tick = 1; tick <= 3; ++tick) {
        const qint64 late = shown[tick - 1] - tick * 1000;
        QVERIFY2(late > -50 && late < 500,
                 qPrintable(QString("tick %1 came %2 ms late").arg(tick).arg(late)));
    }
}

QTEST_MAIN(tst_WindowFaults)
#include "tst_windowfaults.moc"
