#include "harness/PowerTestBed.h"
#include "program/ProgramCopy.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using harness::Logind;
using harness::PowerTestBed;

// The real program on an X server (DISPLAY), its request at zero in flight
// for a minute: closing the window (Escape) ends the process at once, saying
// on standard error that the request had gone. Before, the process lived on
// until the request returned, if ever.
class tst_CloseInFlight : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void closingEndsTheProcessAtOnce_data();
    void closingEndsTheProcessAtOnce();

private:
    PowerTestBed m_bed;
    QTemporaryDir m_runtimeDir;
};

void tst_CloseInFlight::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X server in DISPLAY");
    QString error;
    QVERIFY2(m_bed.start(&error), qPrintable(error));
}

void tst_CloseInFlight::cleanup()
{
    QString error;
    QVERIFY2(m_bed.recover(&error), qPrintable(error));
}

void tst_CloseInFlight::closingEndsTheProcessAtOnce_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("entry");
    QTest::newRow("login manager never answers") << NOCTAVO_MODULE << "Shutdown";
    QTest::newRow("module entry blocks") << ALL_ENTRIES_MODULE << "Hibernate";
}

void tst_CloseInFlight::closingEndsTheProcessAtOnce()
{
    QFETCH(QString, module);
    QFETCH(QString, entry);
    m_bed.loginManager().behaveLike(Logind::Silent);
    m_bed.loginManager().freeze();

    ProgramCopy program(module);
    program.writeAutoStart(
        1, entry == "Shutdown" ? settings::mode::Shutdown : settings::mode::Hibernate, "0");
    QProcessEnvironment environment = program.environment();
    environment.insert("XDG_RUNTIME_DIR", m_runtimeDir.path());
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("FAKE_SHUTDOWN_DELAY_MS", "60000");

    // Once the caption reads zero the request is under way; then Escape.
    QProcess closer;
    closer.start("sh", {"-c", "xdotool search --sync --name '^0 Seconds$' windowfocus --sync; "
                              "sleep 0.5; xdotool key Escape"});
    QVERIFY(closer.waitForStarted());
    QElapsedTimer clock;
    clock.start();
    const harness::ProgramRun outcome = m_bed.run(program.program(), environment, 15000);
    const qint64 elapsedMs = clock.elapsed();
    closer.waitForFinished(5000);

    QVERIFY2(outcome.finished, "the program was still running");
    QCOMPARE(outcome.exitCode, 0);
    // Zero at 1 s, Escape half a second later: far from the minute in flight.
    QVERIFY2(elapsedMs < 8000, qPrintable(QString::number(elapsedMs)));
    QCOMPARE(ProgramCopy::withoutPlatformNotes(outcome.errorLines),
             QStringList{"noctavo2: the window closed while " + entry +
                         " was under way; its request had already been sent"});
}

QTEST_GUILESS_MAIN(tst_CloseInFlight)
#include "tst_closeinflight.moc"
