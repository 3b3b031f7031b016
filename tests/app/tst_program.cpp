/*
 * Each test starts the built program as a child process through a ProgramRun and judges it by its
 * exit status, its standard error and the power calls recorded for it. Settings and environment
 * are put in place before the process starts, since a running child would not see a later change
 * to its environment.
 */
#include "ProgramRun.h"

#include <QElapsedTimer>
#include <QTest>

// The real program from the outside: start-up, auto-start and the end.
class tst_Program : public QObject
{
    Q_OBJECT

private slots:
    void withoutDisplaySaysSoAndFails();
    void autoStartCountsDownCallsSuspendOnceAndExits();
    void startsAndCountsWithoutModule();
};

void tst_Program::withoutDisplaySaysSoAndFails()
{
    ProgramRun run({});
    QProcessEnvironment env = run.environment();
    // QT_QPA_PLATFORM goes too: a value such as offscreen would let a Qt program start with no
    // display.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    run.process.setProcessEnvironment(env);
    run.process.start();
    QVERIFY(run.process.waitForFinished(10000));
    QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.process.exitCode(), 1);
    const QString said = QString::fromUtf8(run.process.readAllStandardError());
    QCOMPARE(said.count('\n'), 1);
    QVERIFY2(said.startsWith("noctavo2: no display"), qPrintable(said));
}

void tst_Program::autoStartCountsDownCallsSuspendOnceAndExits()
{
    ProgramRun run(SUSPEND_ONLY_MODULE);
    run.writeAutoStart(3, "1", "0");
    QElapsedTimer clock;
    clock.start();
    run.process.start();
    QVERIFY(run.process.waitForFinished(10000));
    const qint64 elapsed = clock.elapsed();
    QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.process.exitCode(), 0);
    QCOMPARE(run.powerCalls(), QStringList{"Suspend"});
    // The clock starts before the process, so start-up counts as well: a countdown of 3 leaves 100
    // ms of slack below and 3 seconds above.
    QVERIFY2(elapsed >= 2900 && elapsed < 6000, qPrintable(QString::number(elapsed)));
}

void tst_Program::startsAndCountsWithoutModule()
{
    ProgramRun run({});
    run.writeSettings({{"AutoStart", "1"}, {"TimeValue", "1"}, {"TimeUnits", "1"}, {"ShutdownMode", "3"},
                       {"Beep", "0"}});
    run.process.start();
    QVERIFY(run.process.waitForStarted());
    QString said;
    // Reading drains the pipe, so each poll appends to said; the check below still finds text from
    // earlier polls.
    QTRY_VERIFY_WITH_TIMEOUT((said += QString::fromUtf8(run.process.readAllStandardError())).contains("nothing was done"),
                             5000);
    QVERIFY2(said.contains("Shutdown.dll provides no Shutdown_Force"), qPrintable(said));
    // It stays open, so the user sees that nothing happened.
    QVERIFY(!run.process.waitForFinished(500));
    QCOMPARE(run.process.state(), QProcess::Running);
    run.process.kill();
    run.process.waitForFinished();
}

QTEST_GUILESS_MAIN(tst_Program)
#include "tst_program.moc"
