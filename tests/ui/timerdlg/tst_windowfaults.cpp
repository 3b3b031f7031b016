#include "harness/SoundSink.h"
#include "settings/StoreFile.h"
#include "support/StderrCapture.h"
#include "ui/Resource.h"
#include "ui/TimerDlgFixture.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <future>
#include <thread>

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
    void heldUpLoopTakesTheMissedTicks();
    void countRunsFromGoWhileTheSettingsFileIsHeld();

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

// The plain power-off request reaches the stand-in between fromMs and
// beforeMs on the clock started at Go.
void expectPowerOffBetween(const QElapsedTimer &clock, qint64 fromMs, qint64 beforeMs)
{
    const harness::StandInLoginManager &logind = TimerDlgFixture::testBed().loginManager();
    QTRY_VERIFY_WITH_TIMEOUT(!logind.requestTexts().isEmpty(), 10000);
    QCOMPARE(logind.requestTexts(), QStringList{"PowerOffWithFlags(1)"});
    QVERIFY2(clock.elapsed() >= fromMs && clock.elapsed() < beforeMs,
             qPrintable(QString("action at %1 ms").arg(clock.elapsed())));
}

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
    QCOMPARE(
        f.messages().texts,
        QStringList{"Could not shut down: the system's login manager did not answer in time."});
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

// Three real one-second ticks, each beeping: no count is shown before its
// time, each comes within a bound a busy machine meets, and zero comes on
// time. A stalled server unbounded would hold a tick for half a minute.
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
    QList<QPair<int, qint64>> shown; // count, when
    QObject::connect(&f.dialog(), &QWidget::windowTitleChanged, [&](const QString &caption) {
        if (caption != "3 Seconds")
            shown.append({caption.section(' ', 0, 0).toInt(), clock.elapsed()});
    });
    clock.start();
    f.click(IDOK);
    QTRY_COMPARE_WITH_TIMEOUT(f.dialog().windowTitle(), "0 Seconds", 10000);

    QVERIFY(!shown.isEmpty());
    for (const auto &[count, when] : shown) {
        const qint64 late = when - (3 - count) * 1000;
        QVERIFY2(late > -50 && late < 1500,
                 qPrintable(QString("%1 came %2 ms late").arg(count).arg(late)));
    }
}

// A loop held up for three and a half periods of a six-second count: the
// next tick takes the three that passed, caption and edit show what is truly
// left, and the action comes at its time (within a bound a busy machine
// meets), not three and a half seconds late.
void tst_WindowFaults::heldUpLoopTakesTheMissedTicks()
{
    TimerDlgFixture f(
        countdownSettings("6", settings::unit::Seconds, settings::mode::Shutdown, "0"));
    TimerDlgFixture::testBed().loginManager().clearCalls();
    QElapsedTimer clock;
    clock.start();
    f.click(IDOK);
    std::this_thread::sleep_for(std::chrono::milliseconds(3500));

    QTRY_VERIFY_WITH_TIMEOUT(f.dialog().windowTitle() != "6 Seconds", 2000);
    const int shown = f.dialog().windowTitle().section(' ', 0, 0).toInt();
    const int due = 6 - int(clock.elapsed() / 1000);
    QVERIFY2(shown <= 3 && shown >= due,
             qPrintable(QString("%1 shown at %2 ms").arg(shown).arg(clock.elapsed())));
    QCOMPARE(f.countEdit()->text(), QString::number(shown));

    expectPowerOffBetween(clock, 5950, 8500);
}

// Go stores the defaults the file lacks ("Transparency" and "Minimize" here),
// and another program's save may hold the file's lock meanwhile: the count
// runs from Go all the same, so zero comes at its time and not a wait later.
void tst_WindowFaults::countRunsFromGoWhileTheSettingsFileIsHeld()
{
    TimerDlgFixture f(
        countdownSettings("3", settings::unit::Seconds, settings::mode::Shutdown, "0"));
    TimerDlgFixture::testBed().loginManager().clearCalls();
    std::promise<bool> locked;
    std::thread holder([&, lockPath = f.settings().filePath() + ".lock"] {
        const storefile::Lock lock(lockPath, 0);
        locked.set_value(lock.held());
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    });
    QVERIFY(locked.get_future().get());
    QElapsedTimer clock;
    clock.start();
    f.click(IDOK);
    const qint64 goTookMs = clock.elapsed();
    holder.join();

    QVERIFY2(goTookMs >= 1000, qPrintable(QString("Go took %1 ms").arg(goTookMs)));
    QCOMPARE(f.settings().storedLines().value("Minimize"), "0");
    // Counted from the end of the wait, it would come at 4.5 s or later.
    expectPowerOffBetween(clock, 2950, 4200);
}

QTEST_MAIN(tst_WindowFaults)
#include "tst_windowfaults.moc"
