#include "harness/PowerTestBed.h"
#include "harness/StandIns.h"
#include "program/ProgramCopy.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using harness::Desktop;
using harness::Logind;
using harness::PowerTestBed;
using harness::StandInSessionManager;

// The real program with the real module beside it: auto-start, a count of two
// seconds, and at zero the request reaches the stand-in for the chosen action.
class tst_EndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void countsDownRequestsTheActionAndEnds_data();
    void countsDownRequestsTheActionAndEnds();
    void warnsAtGoAndWithdrawsTheWarningAsItEnds();
    void endSignalEndsAsClosingDoes_data();
    void endSignalEndsAsClosingDoes();
    void endSignalEndsWhateverBoxIsOpen_data();
    void endSignalEndsWhateverBoxIsOpen();

private:
    PowerTestBed m_bed;
    // Made in initTestCase, since it needs a session bus that is already running. Declared after
    // m_bed, it is destroyed before the bed whose bus it uses.
    std::unique_ptr<StandInSessionManager> m_gnome;
    // Given to the program as XDG_RUNTIME_DIR, so that it does not touch the runtime directory of
    // the user's own session.
    QTemporaryDir m_runtimeDir;
};

void tst_EndToEnd::initTestCase()
{
    QString error;
    QVERIFY2(m_bed.start(&error), qPrintable(error));
    m_gnome = std::make_unique<StandInSessionManager>(m_bed.sessionBus(), Desktop::Gnome);
    QVERIFY2(m_gnome->start(&error), qPrintable(error));
    // Debian 12's logind: forcing falls back to the plain flags.
    m_bed.loginManager().behaveLike(Logind::From248To256);
}

// Each row gives the expected calls for both services, so a request that goes to the wrong one
// fails the test just as a missing one does.
void tst_EndToEnd::countsDownRequestsTheActionAndEnds_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("force");
    QTest::addColumn<QStringList>("logindCalls");
    QTest::addColumn<QStringList>("desktopCalls");

    const QStringList none;
    // Worked out for the same logind that initTestCase sets up, so the two must change together.
    // Narrowed to requests, because the test compares requestTexts and not every call.
    const auto ladder = [](const char *verb, bool forced) {
        return harness::requestsAmong(harness::ladderCalls(Logind::From248To256, verb, forced));
    };
    QTest::newRow("Suspend") << "1"
                             << "0" << ladder("Suspend", false) << none;
    QTest::newRow("Suspend_Force") << "1"
                                   << "1" << ladder("Suspend", true) << none;
    QTest::newRow("Hibernate") << "2"
                               << "0" << ladder("Hibernate", false) << none;
    QTest::newRow("Hibernate_Force") << "2"
                                     << "1" << ladder("Hibernate", true) << none;
    QTest::newRow("Shutdown") << "3"
                              << "0" << ladder("PowerOff", false) << none;
    QTest::newRow("Shutdown_Force") << "3"
                                    << "1" << ladder("PowerOff", true) << none;
    // Logging off goes to the session manager and must leave logind without a request. Plain and
    // forced differ only in the argument, 1 or 2.
    QTest::newRow("LogOff") << "4"
                            << "0" << none << QStringList{"Logout(1)"};
    QTest::newRow("LogOff_Force") << "4"
                                  << "1" << none << QStringList{"Logout(2)"};
    QTest::newRow("Reboot") << "5"
                            << "0" << ladder("Reboot", false) << none;
    QTest::newRow("Reboot_Force") << "5"
                                  << "1" << ladder("Reboot", true) << none;
}

void tst_EndToEnd::countsDownRequestsTheActionAndEnds()
{
    QFETCH(QString, mode);
    QFETCH(QString, force);
    QFETCH(QStringList, logindCalls);
    QFETCH(QStringList, desktopCalls);
    // Both records outlive a row, so without this the calls of the row before would be counted
    // again.
    m_bed.loginManager().clearCalls();
    m_gnome->clearCalls();

    ProgramCopy program(NOCTAVO_MODULE);
    program.writeAutoStart(2, mode.toInt(), force);
    QProcessEnvironment environment = program.environment();
    environment.insert("XDG_RUNTIME_DIR", m_runtimeDir.path());

    const harness::ProgramRun outcome = m_bed.run(program.program(), environment, 20000);

    // Checked first, because the exit code and the records mean little if the program had not
    // ended by itself.
    QVERIFY2(outcome.finished, "the program did not end");
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(ProgramCopy::withoutPlatformNotes(outcome.errorLines), QStringList());
    QCOMPARE(m_bed.loginManager().requestTexts(), logindCalls);
    QCOMPARE(m_gnome->callTexts(), desktopCalls);
}

// A countdown shorter than the lead is warned of at Go; the program's last
// act, after the request, is to take the notification back.
void tst_EndToEnd::warnsAtGoAndWithdrawsTheWarningAsItEnds()
{
    // Started ahead of the program so that it is on the session bus when the warning is sent. It
    // goes away with this function, so the other tests do not share its record.
    harness::StandInNotificationServer notifications(m_bed.sessionBus());
    QString error;
    QVERIFY2(notifications.start(&error), qPrintable(error));
    m_bed.loginManager().clearCalls();

    ProgramCopy program(NOCTAVO_MODULE);
    program.writeAutoStart(2, settings::mode::Suspend, "0");
    QProcessEnvironment environment = program.environment();
    environment.insert("XDG_RUNTIME_DIR", m_runtimeDir.path());
    const harness::ProgramRun outcome = m_bed.run(program.program(), environment, 20000);

    QVERIFY2(outcome.finished, "the program did not end");
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(m_bed.loginManager().requestTexts(), QStringList{"SuspendWithFlags(1)"});
    // The order is part of the check: the warning first, then its withdrawal by the notification's
    // id. The inner parentheses keep the macro from splitting the list at its comma.
    QCOMPARE(notifications.seen(), (QStringList{"Suspend in 2 seconds", "CloseNotification(1)"}));
}

void tst_EndToEnd::endSignalEndsAsClosingDoes_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP: its terminal closed") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
}

// Asked to end while the last warning shows: the notification goes with the
// program, and nothing is requested, as when its window is closed.
void tst_EndToEnd::endSignalEndsAsClosingDoes()
{
    QFETCH(int, signal);
    harness::StandInNotificationServer notifications(m_bed.sessionBus());
    QString error;
    QVERIFY2(notifications.start(&error), qPrintable(error));
    m_bed.loginManager().clearCalls();

    // Far from zero, but within the warning's lead: it shows at Go.
    ProgramCopy program(NOCTAVO_MODULE);
    // Thirty seconds outlast the 20 s that the run is given, so a program that ends in time did so
    // because of the signal and not because its count reached zero.
    program.writeAutoStart(30, settings::mode::Shutdown, "1");
    QProcessEnvironment environment = program.environment();
    environment.insert("XDG_RUNTIME_DIR", m_runtimeDir.path());
    bool warned = false;
    const harness::ProgramRun outcome =
        m_bed.run(program.program(), environment, 20000, [&](QProcess &process) {
            // Waiting in qWaitFor keeps this process's event loop running. The signal is sent even
            // if no warning came in 15 s, so that the program is still asked to end; the missing
            // warning is reported after the run.
            warned = QTest::qWaitFor([&] { return !notifications.summaries().isEmpty(); }, 15000);
            ::kill(pid_t(process.processId()), signal);
        });

    QVERIFY2(warned, "no warning was shown");
    QVERIFY2(outcome.finished, "the program did not end");
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(ProgramCopy::withoutPlatformNotes(outcome.errorLines), QStringList());
    // A forced power off was being counted down, so a signal mistaken for the end of the count
    // would show up here.
    QCOMPARE(m_bed.loginManager().requestTexts(), QStringList());
    QStringList seen;
    // The summary is the fourth argument of Notify, hence index 3. value() gives an empty text
    // instead of failing when a call has fewer arguments.
    for (const harness::MockCall &call : notifications.calls())
        seen << (call.method == "Notify" ? call.args.value(3).toString() : call.toString());
    QCOMPARE(seen, (QStringList{"Forced shut down in 30 seconds", "CloseNotification(1)"}));
}

void tst_EndToEnd::endSignalEndsWhateverBoxIsOpen_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
}

// The range message of an auto-started count out of range is open when the
// signal comes: the program ends all the same, at once.
void tst_EndToEnd::endSignalEndsWhateverBoxIsOpen()
{
    QFETCH(int, signal);
    m_bed.loginManager().clearCalls();
    ProgramCopy program(NOCTAVO_MODULE);
    // The auto-started count of 5000 seconds is what opens the range message, with no click needed
    // from the test.
    program.settings().writeSettings(countdownSettings("5000", settings::unit::Seconds,
                                                       settings::mode::Shutdown, "1",
                                                       {{"AutoStart", "1"}, {"WarnBefore", "0"}}));
    QProcessEnvironment environment = program.environment();
    environment.insert("XDG_RUNTIME_DIR", m_runtimeDir.path());
    // A connection of the test's own to the bed's bus. No notification server runs here, so the
    // program's name on the bus is the sign to wait for.
    QDBusConnection client =
        QDBusConnection::connectToBus(m_bed.sessionBus().address(), "end signal client");
    bool answering = false;
    QElapsedTimer sinceSignal;
    const harness::ProgramRun outcome =
        m_bed.run(program.program(), environment, 20000, [&](QProcess &process) {
            // The box is open in the window's first event loop, where the
            // program takes its name.
            answering = QTest::qWaitFor(
                [&] {
                    const QStringList names = client.interface()->registeredServiceNames();
                    // filter() looks for the text anywhere in a name, so a name with something
                    // added after it counts as well.
                    return !names.filter("org.quillfern.noctavo2").isEmpty();
                },
                10000);
            ::kill(pid_t(process.processId()), signal);
            // Started right after the signal, so the time the program took to come up is not
            // counted.
            sinceSignal.start();
        });

    QVERIFY2(answering, "the program never took its name");
    QVERIFY2(outcome.finished, "the program did not end");
    // Waiting up to 10 s for the name and then 8 s for the end still fits into the run's 20 s, so
    // a slow start alone does not fail this.
    QVERIFY2(sinceSignal.elapsed() < 8000, qPrintable(QString::number(sinceSignal.elapsed())));
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY(m_bed.loginManager().requestTexts().isEmpty());
}

// Windows belong to the child process only; this one needs no more than a QCoreApplication, whose
// event loop serves the D-Bus traffic and the waiting.
QTEST_GUILESS_MAIN(tst_EndToEnd)
#include "tst_endtoend.moc"
