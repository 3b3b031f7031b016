/*
 * Runs a one-second countdown to zero in the dialog and compares what the power module, the login
 * manager and the user got to see. Each test builds a fixture from stored settings, clicks IDOK to
 * start, ticks once to reach zero, then reads the outcome from the fixture and the shared test
 * bed. Suspend, hibernate and shut down go through the module, while log off and reboot go to the
 * login manager. The bed outlives a single test, so cleanup() recovers it, and the login manager's
 * behaviour has to be set before the click.
 */
#include "support/HostileInhibitors.h"
#include "support/ShownMessages.h"
#include "support/StderrCapture.h"
#include "ui/Resource.h"
#include "ui/TimerDlgFixture.h"

#include <QTest>

using platform::IDOK;

// Makes the enum usable as a column type in the test tables, for addColumn() and QFETCH().
Q_DECLARE_METATYPE(harness::Logind)

// With a power module that exports only Suspend: an entry the module lacks is
// never called.
class tst_PowerEntries : public QObject
{
    Q_OBJECT

private slots:
    void exportedEntryIsCalled();
    void missingEntryIsNeverCalledAndWindowStaysOpen_data();
    void missingEntryIsNeverCalledAndWindowStaysOpen();
    void logOffAndRebootAreTheProgramsOwnRequest_data();
    void logOffAndRebootAreTheProgramsOwnRequest();
    void ownRequestThatFailsKeepsTheWindowAtZero_data();
    void ownRequestThatFailsKeepsTheWindowAtZero();
    void ownRequestNamesItsBlockersPlainShortAndFew_data();
    void ownRequestNamesItsBlockersPlainShortAndFew();
    void cleanup();
};

void tst_PowerEntries::exportedEntryIsCalled()
{
    // A count of 1 second means that a single tick is the zero; force "0" selects the plain entry,
    // not Suspend_Force.
    TimerDlgFixture f(
        countdownSettings("1", settings::unit::Seconds, settings::mode::Suspend, "0"));
    f.click(IDOK);
    f.tick();
    // The whole list is compared, so a second call or the forced entry beside the plain one would
    // fail too.
    QCOMPARE(f.powerCalls(), QStringList{"Suspend"});
    QVERIFY(f.closed());
}

// Mode and force together choose the entry: mode 2 with force 1 gives Hibernate_Force. Plain
// Suspend has no row because it is the one entry this module exports.
void tst_PowerEntries::missingEntryIsNeverCalledAndWindowStaysOpen_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("force");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("verb");

    QTest::newRow("Suspend_Force") << "1"
                                   << "1"
                                   << "Suspend_Force"
                                   << "suspend";
    QTest::newRow("Hibernate") << "2"
                               << "0"
                               << "Hibernate"
                               << "hibernate";
    QTest::newRow("Hibernate_Force") << "2"
                                     << "1"
                                     << "Hibernate_Force"
                                     << "hibernate";
    QTest::newRow("Shutdown") << "3"
                              << "0"
                              << "Shutdown"
                              << "shut down";
    QTest::newRow("Shutdown_Force") << "3"
                                    << "1"
                                    << "Shutdown_Force"
                                    << "shut down";
}

void tst_PowerEntries::missingEntryIsNeverCalledAndWindowStaysOpen()
{
    QFETCH(QString, mode);
    QFETCH(QString, force);
    QFETCH(QString, entry);

    QFETCH(QString, verb);

    TimerDlgFixture f(countdownSettings("1", settings::unit::Seconds, mode.toInt(), force));
    f.click(IDOK);
    // Said at Go already, as the early word does.
    QTRY_COMPARE(f.messages().texts.size(), 1);
    // Capture begins only after Go, so that the exact comparison below covers what the zero writes
    // and nothing earlier.
    StderrCapture stderrText;
    f.tick();
    QVERIFY(f.powerCalls().isEmpty());
    QVERIFY(f.dialog().isVisible());
    // The window stays, but the count is over: it rests at "0 Seconds" and does not start again by
    // itself.
    QVERIFY(!f.counting());
    QCOMPARE(f.dialog().windowTitle(), "0 Seconds");
    // Both texts are compared in order: the early one from Go, then the failure at zero. Both must
    // name the same entry, forced suffix included.
    QCOMPARE(f.messages().texts,
             (QStringList{"Nothing will be done at zero: Shutdown.dll has no " + entry +
                              ".\n\nThe countdown goes on: you may choose another action while it "
                              "counts.",
                          "Could not " + verb + ": Shutdown.dll has no " + entry + "."}));
    QCOMPARE(stderrText.text(),
             "noctavo2: Shutdown.dll provides no " + entry + "; nothing was done\n");
}

void tst_PowerEntries::logOffAndRebootAreTheProgramsOwnRequest_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("force");
    QTest::addColumn<QStringList>("requests");

    // No desktop session manager runs on the test bed: log off goes to logind.
    const QStringList endSession{"TerminateSession(\"auto\")"};
    // Takes the expected reboot requests from the harness for the same logind behaviour that the
    // test sets. If one of the two places changes, the other must follow.
    const auto ladder = [](bool forced) {
        return harness::requestsAmong(
            harness::ladderCalls(harness::Logind::From248To256, "Reboot", forced));
    };
    QTest::newRow("LogOff") << "4"
                            << "0" << endSession;
    // Forced or plain makes no difference to log off here: both rows expect the same single
    // request.
    QTest::newRow("LogOff_Force") << "4"
                                  << "1" << endSession;
    QTest::newRow("Reboot") << "5"
                            << "0" << ladder(false);
    QTest::newRow("Reboot_Force") << "5"
                                  << "1" << ladder(true);
}

// The module lacks them, so the program asks the login manager itself; the
// window closes as for the other actions, and the module is not called.
void tst_PowerEntries::logOffAndRebootAreTheProgramsOwnRequest()
{
    QFETCH(QString, mode);
    QFETCH(QString, force);
    QFETCH(QStringList, requests);

    TimerDlgFixture f(countdownSettings("1", settings::unit::Seconds, mode.toInt(), force));
    auto &loginManager = TimerDlgFixture::testBed().loginManager();
    loginManager.behaveLike(harness::Logind::From248To256);
    f.click(IDOK);
    StderrCapture stderrText;
    f.tick();
    QVERIFY(f.powerCalls().isEmpty());
    QVERIFY(f.closed());
    QCOMPARE(loginManager.requestTexts(), requests);
    // A request that succeeds writes nothing, unlike the missing entries above, which leave a
    // line.
    QCOMPARE(stderrText.text(), QString());
}

// Qt Test calls this after every row, passed or failed. The timeout is process-wide, so left set
// it would shorten the wait in later tests; recover() readies the shared bed again.
void tst_PowerEntries::cleanup()
{
    qunsetenv("NOCTAVO2_START_TIMEOUT_MS");
    QString error;
    QVERIFY2(TimerDlgFixture::testBed().recover(&error), qPrintable(error));
}

void tst_PowerEntries::ownRequestThatFailsKeepsTheWindowAtZero_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("force");
    QTest::addColumn<harness::Logind>("logind");
    QTest::addColumn<bool>("inhibited");
    QTest::addColumn<QString>("message");

    // Refused reboot and refused log off end in the same words; only the verb in front differs.
    const QString denied =
        "the system refused it: you may not do this here (the login manager said: Access denied).";
    QTest::newRow("reboot refused")
        << "5"
        << "1" << harness::Logind::Refusing << false << "Could not reboot: " + denied;
    QTest::newRow("log off refused")
        << "4"
        << "0" << harness::Logind::Refusing << false << "Could not log off: " + denied;
    QTest::newRow("reboot held by an inhibitor")
        << "5"
        << "0" << harness::Logind::Since257 << true
        << "Could not reboot: held by Updater (Installing updates).";
    // Here the request itself succeeds, so only the lack of any sign within the start timeout can
    // tell the program that nothing happened.
    QTest::newRow("reboot accepted, never begun")
        << "5"
        << "0" << harness::Logind::Silent << false
        << "Could not reboot: the system did not start to reboot.";
}

// Before, a refused log off or reboot closed the window as if done.
void tst_PowerEntries::ownRequestThatFailsKeepsTheWindowAtZero()
{
    QFETCH(QString, mode);
    QFETCH(QString, force);
    QFETCH(harness::Logind, logind);
    QFETCH(bool, inhibited);
    QFETCH(QString, message);
    // Set before the fixture exists, and kept short so that the row whose reboot never begins does
    // not hold up the run.
    qputenv("NOCTAVO2_START_TIMEOUT_MS", "700");

    TimerDlgFixture f(countdownSettings("1", settings::unit::Seconds, mode.toInt(), force));
    auto &loginManager = TimerDlgFixture::testBed().loginManager();
    loginManager.behaveLike(logind);
    f.click(IDOK);
    if (inhibited) {
        // After the early word at Go has asked, so that it has nothing to say.
        QTRY_VERIFY(loginManager.callTexts().contains("ListInhibitors()"));
        // Seeing the call does not mean that its answer has been handled; the pause leaves time
        // for that before the inhibitor appears.
        QTest::qWait(100);
        // Logind's "shutdown" lock covers reboot as well, so this inhibitor holds the reboot back.
        QVERIFY(loginManager.inhibit("shutdown", "Updater", "Installing updates"));
    }
    StderrCapture stderrText;
    f.tick();

    QVERIFY(!f.closed());
    // One message in all: Go had nothing to say, so the text can only come from zero.
    QCOMPARE(f.messages().texts, QStringList{message});
    QCOMPARE(f.dialog().windowTitle(), "0 Seconds");
    QCOMPARE(f.notPausedAtZero(), QString());
    // The request's own line, when it failed, stays.
    QCOMPARE(stderrText.text().count('\n'), logind == harness::Logind::Silent ? 0 : 1);
}

void tst_PowerEntries::ownRequestNamesItsBlockersPlainShortAndFew_data()
{
    // The shared helper supplies columns and rows; its column names must match those fetched in
    // the test below.
    addHostileInhibitorRows();
}

// The program's own plain reboot, held back: the reason comes from the
// request itself, and is as plain and short as the module's.
void tst_PowerEntries::ownRequestNamesItsBlockersPlainShortAndFew()
{
    QFETCH(QString, who);
    QFETCH(QString, why);
    QFETCH(int, copies);
    QFETCH(QString, shownWho);
    QFETCH(QString, shownWhy);
    qputenv("NOCTAVO2_START_TIMEOUT_MS", "700");

    TimerDlgFixture f(countdownSettings("1", settings::unit::Seconds, settings::mode::Reboot, "0"));
    auto &loginManager = TimerDlgFixture::testBed().loginManager();
    loginManager.behaveLike(harness::Logind::Since257);
    f.click(IDOK);
    QTRY_VERIFY(loginManager.callTexts().contains("ListInhibitors()"));
    QTest::qWait(100);
    // Listed only after the look at Go is over, so that the names reach the user through the
    // request at zero.
    loginManager.listInhibitors("shutdown", who, why, copies);
    ShownMessages shown;
    f.tick();

    QVERIFY(!f.closed());
    QCOMPARE(shown.boxes.size(), 1);
    // With plain text, markup inside an inhibitor's name or reason is shown as typed and not
    // rendered.
    QCOMPARE(shown.boxes.constFirst().format, Qt::PlainText);
    QVERIFY(shown.boxes.constFirst().onScreen);
    // Each name reads "who (why)", and several are joined with "; ". How many of the copies are
    // named is left to expectedNames().
    QCOMPARE(shown.boxes.constFirst().text,
             "Could not reboot: held by " +
                 expectedNames(shownWho + " (" + shownWhy + ")", copies).join("; ") + ".");
    // A held plain reboot is given up before anything is requested, so the login manager must have
    // received no request at all.
    QCOMPARE(loginManager.requestTexts(), QStringList{});
}

// The dialog needs a GUI application, which this macro creates before running the tests.
QTEST_MAIN(tst_PowerEntries)
#include "tst_powerentries.moc"
