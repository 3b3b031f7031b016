#include "actions/PowerRequest.h"
#include "harness/PowerTestBed.h"
#include "support/HostileInhibitors.h"

#include <QTest>

#include <memory>

using namespace harness;
using actions::PowerAction;

// The three types are used as data columns or could be, and QFETCH needs them known to the
// meta-type system.
Q_DECLARE_METATYPE(harness::Logind)
Q_DECLARE_METATYPE(harness::Desktop)
Q_DECLARE_METATYPE(actions::PowerAction)

// Each request as the login manager sees it: the ladder of methods and flags
// for every verb, log off and a plain shut down or reboot through the
// desktop's session manager first, and how any request ends when nothing
// answers.
class tst_PowerRequest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void logindLadderForEachVerb_data();
    void logindLadderForEachVerb();
    void eachDesktopEndsItsOwnSession_data();
    void eachDesktopEndsItsOwnSession();
    void logOffRefusedByTheDesktopIsNotForcedThroughLogind();
    void logOffWithoutSessionBusAsksLogind();
    void refusalTextIsPrintedAsOneSafeLine();
    void refusalTextOfMegabytesIsCut();
    void noAnswerEndsAtTheBound_data();
    void noAnswerEndsAtTheBound();
    void withoutSystemBusFailsAtOnce();
    void blockInhibitorHoldsPlainButNotForced_data();
    void blockInhibitorHoldsPlainButNotForced();
    void desktopInhibitorHoldsPlainLogOff();
    void blockersAreNamedShortAndFew_data();
    void blockersAreNamedShortAndFew();

private:
    // Runs the request through the test bed, which hands back its result, its error lines and the
    // time it took. The result is reduced to a number: 1 when the request was accepted, 0
    // otherwise.
    PowerCall request(PowerAction action, bool force)
    {
        // The lambda copies action and force, so it doesn't depend on this function's parameters
        // staying alive.
        return m_bed.call([=] { return int(actions::requestPower(action, force).accepted()); });
    }

    // Started once in initTestCase() and shared by all rows, so a change a row makes to it must be
    // undone in cleanup().
    PowerTestBed m_bed;
};

void tst_PowerRequest::initTestCase()
{
    QString error;
    QVERIFY2(m_bed.start(&error), qPrintable(error));
}

void tst_PowerRequest::init()
{
    // Runs before each row, so a test that sets no behaviour of its own meets a login manager that
    // has the WithFlags methods but refuses the skip flag.
    m_bed.loginManager().behaveLike(Logind::From248To256);
}

void tst_PowerRequest::cleanup()
{
    // Left set, the short bound would apply to later tests too.
    qunsetenv("SYSTEMD_BUS_TIMEOUT");
    QString error;
    // Several tests stop or freeze a bus, or replace a method, and rely on this to put things
    // right, even after a failed check.
    QVERIFY2(m_bed.recover(&error), qPrintable(error));
}

void tst_PowerRequest::logindLadderForEachVerb_data()
{
    QTest::addColumn<PowerAction>("action");
    QTest::addColumn<bool>("force");
    QTest::addColumn<Logind>("logind");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("errorLine"); // empty: accepted

    // Method and error text are kept apart because they differ: PowerOff is called, but "power
    // off" is printed.
    struct Verb
    {
        PowerAction action;
        const char *method;
        const char *named; // in the error line
    };
    const Verb verbs[] = {
        {PowerAction::Suspend, "Suspend", "suspend"},
        {PowerAction::Hibernate, "Hibernate", "hibernate"},
        {PowerAction::PowerOff, "PowerOff", "power off"},
        {PowerAction::Reboot, "Reboot", "reboot"},
    };
    // 252 to 256 refuse the skip flag with InvalidArgs; before 248 there are
    // no *WithFlags methods (UnknownMethod).
    struct Behaviour
    {
        const char *name;
        Logind logind;
    };
    const Behaviour behaviours[] = {
        {"257", Logind::Since257},
        {"252", Logind::From248To256},
        {"before 248", Logind::Before248},
        {"refusing", Logind::Refusing},
    };
    // Four verbs, plain and forced, against four behaviours give 32 rows.
    for (const Verb &verb : verbs) {
        for (const bool force : {false, true}) {
            for (const Behaviour &behaviour : behaviours) {
                // The expected calls come from the harness, so a change to the ladder's order is
                // made there and not in this table.
                const QStringList calls =
                    ladderCalls(behaviour.logind, QLatin1String(verb.method), force);
                // Only the refusing login manager leaves an error line. The others are accepted in
                // the end, so a refused step on the way down the ladder must print nothing.
                const QString errorLine =
                    behaviour.logind != Logind::Refusing
                        ? QString()
                        : QStringLiteral("tst_powerrequest: %1%2 failed: "
                                         "org.freedesktop.DBus.Error.AccessDenied: Access denied")
                              .arg(QLatin1String(verb.named), force ? " (forced)" : "");
                // The row name is built printf-style, which is why the tables hold plain C
                // strings. An example is "Reboot forced, logind 257".
                QTest::addRow("%s %s, logind %s", verb.method, force ? "forced" : "plain",
                              behaviour.name)
                    << verb.action << force << behaviour.logind << calls << errorLine;
            }
        }
    }
}

void tst_PowerRequest::logindLadderForEachVerb()
{
    QFETCH(PowerAction, action);
    QFETCH(bool, force);
    QFETCH(Logind, logind);
    QFETCH(QStringList, calls);
    QFETCH(QString, errorLine);
    // Overrides the behaviour that init() has just set.
    m_bed.loginManager().behaveLike(logind);

    const PowerCall call = request(action, force);

    // The whole list is compared, so an extra, missing or reordered call fails the row.
    QCOMPARE(m_bed.loginManager().callTexts(), calls);
    QCOMPARE(call.result, errorLine.isEmpty() ? 1 : 0);
    QCOMPARE(call.errorLines, errorLine.isEmpty() ? QStringList() : QStringList{errorLine});
}

void tst_PowerRequest::eachDesktopEndsItsOwnSession_data()
{
    // Kept as an int so that -1 can mean no session manager, a value the enum isn't used for.
    QTest::addColumn<int>("desktop"); // a Desktop, or -1 for none
    QTest::addColumn<bool>("onDemand");
    QTest::addColumn<PowerAction>("action");
    QTest::addColumn<bool>("force");
    QTest::addColumn<QStringList>("desktopCalls");
    QTest::addColumn<QStringList>("logindCalls");

    const int gnome = int(Desktop::Gnome), kde = int(Desktop::Kde), xfce = int(Desktop::Xfce),
              lxqt = int(Desktop::Lxqt), none = -1;
    const QStringList nothing;
    // Log off through logind is the same single call for plain and forced, so the rows share this
    // list.
    const QStringList terminate{R"(TerminateSession("auto"))"};
    // What logind sees of a request it is asked for itself; a plain one still
    // has its block inhibitors looked at when the desktop carries it.
    const auto logind = [](const char *verb, bool force) {
        return ladderCalls(Logind::From248To256, QLatin1String(verb), force);
    };
    // A plain shut down or reboot carried by the desktop still shows this one call at logind; log
    // off through the desktop shows none.
    const QStringList looked{"ListInhibitors()"};
    const PowerAction logOff = PowerAction::LogOff, powerOff = PowerAction::PowerOff,
                      reboot = PowerAction::Reboot;

    // GNOME's Shutdown() and Reboot() open its end-session dialog.
    QTest::newRow("GNOME log off: no confirmation")
        << gnome << false << logOff << false << QStringList{"Logout(1)"} << nothing;
    // GNOME is the one desktop here whose session manager also takes the forced log off, with
    // another argument; the other three leave it to logind.
    QTest::newRow("GNOME forced log off")
        << gnome << false << logOff << true << QStringList{"Logout(2)"} << nothing;
    QTest::newRow("GNOME shut down: logind")
        << gnome << false << powerOff << false << nothing << logind("PowerOff", false);
    QTest::newRow("GNOME reboot: logind")
        << gnome << false << reboot << false << nothing << logind("Reboot", false);

    QTest::newRow("KDE log off") << kde << false << logOff << false << QStringList{"logout()"}
                                 << nothing;
    QTest::newRow("KDE shut down")
        << kde << false << powerOff << false << QStringList{"logoutAndShutdown()"} << looked;
    QTest::newRow("KDE reboot") << kde << false << reboot << false
                                << QStringList{"logoutAndReboot()"} << looked;
    // A forced request passes KDE by entirely: its session manager must record nothing, and logind
    // gets the call.
    QTest::newRow("KDE forced log off: logind")
        << kde << false << logOff << true << nothing << terminate;
    QTest::newRow("KDE forced shut down: logind")
        << kde << false << powerOff << true << nothing << logind("PowerOff", true);
    QTest::newRow("KDE forced reboot: logind")
        << kde << false << reboot << true << nothing << logind("Reboot", true);
    // The session manager is only offered here, not started beforehand; the request must still
    // reach it and not fall through to logind.
    QTest::newRow("KDE started on demand, log off")
        << kde << true << logOff << false << QStringList{"logout()"} << nothing;
    QTest::newRow("KDE started on demand, shut down")
        << kde << true << powerOff << false << QStringList{"logoutAndShutdown()"} << looked;

    QTest::newRow("Xfce log off: no dialog, saving")
        << xfce << false << logOff << false << QStringList{"Logout(false, true)"} << nothing;
    QTest::newRow("Xfce shut down, saving")
        << xfce << false << powerOff << false << QStringList{"Shutdown(true)"} << looked;
    QTest::newRow("Xfce reboot, saving")
        << xfce << false << reboot << false << QStringList{"Restart(true)"} << looked;
    QTest::newRow("Xfce forced log off: logind")
        << xfce << false << logOff << true << nothing << terminate;
    QTest::newRow("Xfce forced reboot: logind")
        << xfce << false << reboot << true << nothing << logind("Reboot", true);

    // LXQt's session asks its programs nothing before it ends them.
    QTest::newRow("LXQt log off") << lxqt << false << logOff << false << QStringList{"logout()"}
                                  << nothing;
    QTest::newRow("LXQt shut down: logind")
        << lxqt << false << powerOff << false << nothing << logind("PowerOff", false);
    QTest::newRow("LXQt forced log off: logind")
        << lxqt << false << logOff << true << nothing << terminate;

    QTest::newRow("no session manager, log off")
        << none << false << logOff << false << nothing << terminate;
    QTest::newRow("no session manager, forced log off")
        << none << false << logOff << true << nothing << terminate;
    QTest::newRow("no session manager, shut down")
        << none << false << powerOff << false << nothing << logind("PowerOff", false);
    QTest::newRow("no session manager, reboot")
        << none << false << reboot << false << nothing << logind("Reboot", false);
}

void tst_PowerRequest::eachDesktopEndsItsOwnSession()
{
    QFETCH(int, desktop);
    QFETCH(bool, onDemand);
    QFETCH(PowerAction, action);
    QFETCH(bool, force);
    QFETCH(QStringList, desktopCalls);
    QFETCH(QStringList, logindCalls);
    // Stays null in the rows without a session manager, which is why the check on its calls below
    // is guarded.
    std::unique_ptr<StandInSessionManager> sessionManager;
    if (desktop >= 0) {
        sessionManager =
            std::make_unique<StandInSessionManager>(m_bed.sessionBus(), Desktop(desktop));
        QString error;
        // Either way the manager must be on the bus, running or on offer, before the request is
        // made, or the request would find none and go to logind.
        QVERIFY2(onDemand ? sessionManager->offerOnDemand(&error) : sessionManager->start(&error),
                 qPrintable(error));
    }

    const PowerCall call = request(action, force);

    // Together with the next check this shows both sides: the chosen one was asked, and the other
    // wasn't asked as well.
    if (sessionManager)
        QCOMPARE(sessionManager->callTexts(), desktopCalls);
    QCOMPARE(m_bed.loginManager().callTexts(), logindCalls);
    // All the rows expect success without an error line; refusals by a desktop have their own test
    // below.
    QCOMPARE(call.result, 1);
    QCOMPARE(call.errorLines, QStringList());
}

// Forcing through logind what the desktop declined would turn a plain log off
// into a forced one.
void tst_PowerRequest::logOffRefusedByTheDesktopIsNotForcedThroughLogind()
{
    StandInSessionManager gnome(m_bed.sessionBus(), Desktop::Gnome);
    QString error;
    QVERIFY2(gnome.start(&error), qPrintable(error));
    gnome.addMethod("Logout", "u",
                    "raise dbus.exceptions.DBusException('Logout interface is only available "
                    "during the Running phase',"
                    " name='org.gnome.SessionManager.NotInRunning')");

    const PowerCall call = request(PowerAction::LogOff, false);

    QCOMPARE(gnome.callTexts(), QStringList{"Logout(1)"});
    // The heart of the test: an empty list means there was no TerminateSession after the refusal.
    QCOMPARE(m_bed.loginManager().callTexts(), QStringList());
    QCOMPARE(call.result, 0);
    QCOMPARE(call.errorLines.size(), 1);
    // Checks only the part that carries the error's name and the start of its text, not the whole
    // line.
    QVERIFY2(call.errorLines[0].contains(
                 "log off failed: org.gnome.SessionManager.NotInRunning: Logout interface"),
             qPrintable(call.errorLines[0]));
}

void tst_PowerRequest::logOffWithoutSessionBusAsksLogind()
{
    // Differs from a desktop that refuses: with no session bus nobody was asked, so turning to
    // logind overrides no one's answer.
    m_bed.sessionBus().stop();

    const PowerCall call = request(PowerAction::LogOff, false);

    QCOMPARE(m_bed.loginManager().callTexts(), QStringList{R"(TerminateSession("auto"))"});
    QCOMPARE(call.result, 1);
}

// A login manager's error text may hold newlines and terminal escapes: they
// must neither split the line nor reach the terminal.
void tst_PowerRequest::refusalTextIsPrintedAsOneSafeLine()
{
    m_bed.loginManager().addMethod(
        "RebootWithFlags", "t",
        "raise dbus.exceptions.DBusException('denied\\nfake: reboot done\\x1b[2J\\r\\x07\\x9b1m!',"
        " name='org.freedesktop.DBus.Error.AccessDenied')");

    const PowerCall call = request(PowerAction::Reboot, false);

    QCOMPARE(call.result, 0);
    // Each control character becomes one space. The newline gives the space after "denied", the
    // escape the one before "[2J", and the last three the run of three spaces before "1m!". The
    // printable remains of the sequences stay, harmless without their lead character.
    QCOMPARE(
        call.errorLines,
        QStringList{"tst_powerrequest: reboot failed: org.freedesktop.DBus.Error.AccessDenied: "
                    "denied fake: reboot done [2J   1m!"});
}

void tst_PowerRequest::refusalTextOfMegabytesIsCut()
{
    // Two million characters in one error text, far more than a line should carry.
    m_bed.loginManager().addMethod("RebootWithFlags", "t",
                                   "raise dbus.exceptions.DBusException('x' * 2000000,"
                                   " name='org.freedesktop.DBus.Error.AccessDenied')");

    const PowerCall call = request(PowerAction::Reboot, false);

    QCOMPARE(call.result, 0);
    // The error's name is printed whole; its text is cut to 159 characters and an ellipsis, 160 in
    // all.
    QCOMPARE(
        call.errorLines,
        QStringList{"tst_powerrequest: reboot failed: org.freedesktop.DBus.Error.AccessDenied: " +
                    QString(159, 'x') + QChar(0x2026)});
}

void tst_PowerRequest::noAnswerEndsAtTheBound_data()
{
    QTest::addColumn<bool>("stallTheBus");
    QTest::addColumn<bool>("force");
    // The first two rows are forced, so they go straight to the reboot call without asking for the
    // list of inhibitors.
    QTest::newRow("login manager answers nothing") << false << true;
    QTest::newRow("bus takes the connection and stalls") << true << true;
    // A login manager that did not answer the list is not asked again.
    QTest::newRow("plain: the list is not answered") << false << false;
}

// The bound comes from SYSTEMD_BUS_TIMEOUT here, so that the test need not
// wait out the real one.
void tst_PowerRequest::noAnswerEndsAtTheBound()
{
    QFETCH(bool, stallTheBus);
    QFETCH(bool, force);
    // Set before the request, which takes its bound from it; the 2 s also appear in the error text
    // below.
    qputenv("SYSTEMD_BUS_TIMEOUT", "2");
    // A frozen bus or login manager still exists but doesn't answer, unlike the stopped bus in the
    // next test, where connecting fails.
    if (stallTheBus)
        m_bed.systemBus().freeze();
    else
        m_bed.loginManager().freeze();

    const PowerCall call = request(PowerAction::Reboot, force);

    QCOMPARE(call.result, 0);
    // Well short of the 60 s bound that applies without the variable.
    QVERIFY2(call.elapsedMs >= 1900 && call.elapsedMs < 30000,
             qPrintable(QString::number(call.elapsedMs)));
    // A single line: the timeout is reported once, with the same error name whether the bus or the
    // login manager was silent.
    QCOMPARE(call.errorLines,
             QStringList{QStringLiteral("tst_powerrequest: reboot%1 failed: "
                                        "org.freedesktop.DBus.Error.Timeout: no answer within 2 s")
                             .arg(force ? " (forced)" : "")});
    // With the bus stalled the login manager is not looked at, as the request may never have
    // reached it.
    if (!stallTheBus) {
        m_bed.loginManager().thaw(); // it then takes what was sent meanwhile
        // One call and no more: after the bound runs out, the request tries neither the next step
        // of the ladder nor, when plain, the reboot itself.
        QCOMPARE(m_bed.loginManager().callTexts(),
                 QStringList{force ? "RebootWithFlags(16)" : "ListInhibitors()"});
    }
}

void tst_PowerRequest::withoutSystemBusFailsAtOnce()
{
    m_bed.systemBus().stop();

    // Not waiting out a bus bound (2 s here): there is no bus to wait on.
    qputenv("SYSTEMD_BUS_TIMEOUT", "2");
    // Plain, so the first thing it would do is ask for the inhibitors; it fails earlier, when it
    // connects.
    const PowerCall call = request(PowerAction::Suspend, false);

    QCOMPARE(call.result, 0);
    // Under the 2 s bound, with a small margin, so a request that waited for the bound would fail
    // here.
    QVERIFY2(call.elapsedMs < 1900, qPrintable(QString::number(call.elapsedMs)));
    QCOMPARE(call.errorLines.size(), 1);
    // Only the start is compared, since the rest of the line is the reason given for the failed
    // connection.
    QVERIFY2(call.errorLines[0].startsWith(
                 "tst_powerrequest: suspend failed: cannot connect to the system bus: "),
             qPrintable(call.errorLines[0]));
}

void tst_PowerRequest::blockInhibitorHoldsPlainButNotForced_data()
{
    // The lock is what an inhibitor holds, the verb the method's stem, and the name the wording in
    // the error line. Suspend and hibernate share the lock "sleep"; power off and reboot share
    // "shutdown".
    QTest::addColumn<PowerAction>("action");
    QTest::addColumn<QString>("lock");
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("name");

    QTest::newRow("suspend") << PowerAction::Suspend << "sleep"
                             << "Suspend"
                             << "suspend";
    QTest::newRow("hibernate") << PowerAction::Hibernate << "sleep"
                               << "Hibernate"
                               << "hibernate";
    QTest::newRow("power off") << PowerAction::PowerOff << "shutdown"
                               << "PowerOff"
                               << "power off";
    QTest::newRow("reboot") << PowerAction::Reboot << "shutdown"
                            << "Reboot"
                            << "reboot";
}

// Plain asks for nothing while a block inhibitor holds the action and names
// each blocker; a delay inhibitor is left to logind; forced overrides them.
void tst_PowerRequest::blockInhibitorHoldsPlainButNotForced()
{
    QFETCH(PowerAction, action);
    QFETCH(QString, lock);
    QFETCH(QString, verb);
    QFETCH(QString, name);
    StandInLoginManager &logind = m_bed.loginManager();
    QVERIFY(logind.inhibit(lock, "Disc Burner", "Writing a disc"));
    // Holds two things at once, so the lock must be found inside a colon-separated list, as in
    // "idle:sleep". The newline in the name must come out as a space.
    QVERIFY(logind.inhibit("idle:" + lock, "Backup\nTool", "Copying files"));
    QVERIFY(logind.inhibit(lock, "Indexer", "Saving its index", "delay"));
    // Taking the locks may itself leave calls on record; from here on only the request's own are
    // seen.
    logind.clearCalls();

    const PowerCall plain = request(action, false);

    QCOMPARE(plain.result, 0);
    // The list was read and nothing else was sent: the request is held back by the program, before
    // logind gets to refuse it.
    QCOMPARE(logind.callTexts(), QStringList{"ListInhibitors()"});
    QCOMPARE(
        plain.errorLines,
        QStringList{"tst_powerrequest: " + name +
                    " failed: held by Disc Burner (Writing a disc); Backup Tool (Copying files)"});

    // The locks are still held for the forced request.
    logind.clearCalls();
    const PowerCall forced = request(action, true);

    QCOMPARE(forced.result, 1);
    // No ListInhibitors() this time. The login manager, as init() set it, refuses the first call's
    // flag, so the second follows with 0 and is accepted.
    QCOMPARE(logind.callTexts(), QStringList({verb + "WithFlags(16)", verb + "WithFlags(0)"}));
    QCOMPARE(forced.errorLines, QStringList());
}

void tst_PowerRequest::desktopInhibitorHoldsPlainLogOff()
{
    StandInSessionManager gnome(m_bed.sessionBus(), Desktop::Gnome);
    QString error;
    QVERIFY2(gnome.start(&error), qPrintable(error));
    // Answers true when the lowest bit is set in the flags it is asked about.
    gnome.addMethod("IsInhibited", "u", "ret = bool(args[0] & 1)", "b");
    // Says that something inhibits but names nobody, so the error line can only speak of the
    // desktop session as a whole.
    gnome.addMethod("GetInhibitors", "", "ret = []", "ao");

    const PowerCall plain = request(PowerAction::LogOff, false);

    QCOMPARE(plain.result, 0);
    // Looks for the absence of Logout and not for an empty list, since the questions about
    // inhibitors are recorded as calls too.
    QVERIFY(!gnome.callTexts().contains("Logout(1)"));
    QCOMPARE(m_bed.loginManager().callTexts(), QStringList());
    QCOMPARE(plain.errorLines,
             QStringList{"tst_powerrequest: log off failed: held by the desktop session"});

    // Drops the plain request's questions, so that the exact comparison below sees the forced one
    // alone.
    gnome.clearCalls();
    const PowerCall forced = request(PowerAction::LogOff, true);

    QCOMPARE(forced.result, 1);
    // Forced doesn't even ask whether the session is inhibited: Logout is the only call.
    QCOMPARE(gnome.callTexts(), QStringList{"Logout(2)"});
}

void tst_PowerRequest::blockersAreNamedShortAndFew_data()
{
    addHostileInhibitorRows();
}

// The line that names what holds a plain request back stays one short line
// however the blockers call themselves and however many there are.
void tst_PowerRequest::blockersAreNamedShortAndFew()
{
    QFETCH(QString, who);
    QFETCH(QString, why);
    QFETCH(int, copies);
    QFETCH(QString, shownWho);
    QFETCH(QString, shownWhy);
    // Replaces what the list call answers instead of taking that many locks one by one.
    m_bed.loginManager().listInhibitors("shutdown", who, why, copies);

    const PowerCall plain = request(PowerAction::PowerOff, false);

    QCOMPARE(plain.result, 0);
    // One entry has the form "who (why)", built from the shown forms of both; expectedNames() then
    // turns it and the number of copies into the list to expect.
    const QStringList named = expectedNames(shownWho + " (" + shownWhy + ")", copies);
    QCOMPARE(plain.errorLines,
             QStringList{"tst_powerrequest: power off failed: held by " + named.join("; ")});
}

// The requests need no window, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_PowerRequest)
#include "tst_powerrequest.moc"
