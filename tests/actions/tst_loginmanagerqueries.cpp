#include "actions/PowerRequest.h"
#include "actions/RequestBuses.h"
#include "harness/PowerTestBed.h"

#include <QElapsedTimer>
#include <QTest>

#include <memory>

using namespace harness;
using actions::Availability;
using actions::PowerAction;

// QFETCH and addColumn need a metatype for a column's type. Desktop is not declared here, so the
// tables below carry it as an int and the tests cast it back.
Q_DECLARE_METATYPE(actions::PowerAction)
Q_DECLARE_METATYPE(actions::Availability)

namespace {

constexpr int BoundMs = 300;

// Each asked as one look before a request asks, on connections of its own.
Availability availabilityOf(PowerAction action)
{
    actions::RequestBuses buses;
    return actions::availabilityOf(action, BoundMs, buses);
}

// An empty list can mean that nobody blocks or that the query got no answer; only asked tells
// these apart, so a test that expects no blockers should look at it too.
QStringList blockersOf(PowerAction action, bool *asked = nullptr)
{
    actions::RequestBuses buses;
    std::vector<actions::Inhibitor> found;
    const bool answered = actions::blockingInhibitors(action, found, BoundMs, buses);
    if (asked)
        *asked = answered;
    QStringList texts;
    // The reason is appended even when it is empty, so a session that names no reason reads "the
    // desktop session: ", with the colon and space at the end.
    for (const actions::Inhibitor &blocker : found)
        texts << QString::fromStdString(
            (blocker.wholeSession ? "the desktop session" : blocker.who) + ": " + blocker.why);
    return texts;
}

} // namespace

// What the program learns before it asks for an action: whether the system
// can do it, and who holds it back.
class tst_LoginManagerQueries : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void availabilityIsLogindsAnswer_data();
    void availabilityIsLogindsAnswer();
    void canLogOffWhereSomebodyEndsTheSession_data();
    void canLogOffWhereSomebodyEndsTheSession();
    void blockInhibitorsCoverTheirAction_data();
    void blockInhibitorsCoverTheirAction();
    void desktopInhibitsLogOff_data();
    void desktopInhibitsLogOff();
    void nobodyToAskIsNoAnswerWithinTheBound();

private:
    PowerTestBed m_bed;
};

void tst_LoginManagerQueries::initTestCase()
{
    QString error;
    // When this fails, Qt Test runs none of the test functions, so they need not check that the
    // bed is up.
    QVERIFY2(m_bed.start(&error), qPrintable(error));
}

void tst_LoginManagerQueries::init()
{
    m_bed.loginManager().behaveLike(Logind::From248To256);
}

void tst_LoginManagerQueries::cleanup()
{
    QString error;
    // Qt Test calls this after a failed row as well, so a test that returns early with the login
    // manager still frozen does not have to thaw it first.
    QVERIFY2(m_bed.recover(&error), qPrintable(error));
}

void tst_LoginManagerQueries::availabilityIsLogindsAnswer_data()
{
    QTest::addColumn<PowerAction>("action");
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<Availability>("availability");

    QTest::newRow("suspend yes") << PowerAction::Suspend << "Suspend"
                                 << "yes" << Availability::Yes;
    QTest::newRow("hibernate na") << PowerAction::Hibernate << "Hibernate"
                                  << "na" << Availability::NotHere;
    QTest::newRow("power off challenge") << PowerAction::PowerOff << "PowerOff"
                                         << "challenge" << Availability::NeedsPassword;
    QTest::newRow("reboot no") << PowerAction::Reboot << "Reboot"
                               << "no" << Availability::No;
}

void tst_LoginManagerQueries::availabilityIsLogindsAnswer()
{
    QFETCH(PowerAction, action);
    QFETCH(QString, verb);
    QFETCH(QString, answer);
    QFETCH(Availability, availability);
    // Every other verb says something else, so a mixed-up method shows.
    for (const char *other : {"Suspend", "Hibernate", "PowerOff", "Reboot"})
        m_bed.loginManager().answerCan(QString::fromLatin1(other), QStringLiteral("wrong-verb"));
    // Must come after the loop, which gives "wrong-verb" to the verb under test too. For the first
    // row, all four verbs say "wrong-verb", then Suspend alone says "yes".
    m_bed.loginManager().answerCan(verb, answer);

    QCOMPARE(availabilityOf(action), availability);
}

void tst_LoginManagerQueries::canLogOffWhereSomebodyEndsTheSession_data()
{
    QTest::addColumn<int>("desktop");
    QTest::addColumn<bool>("onDemand");
    QTest::newRow("GNOME") << int(Desktop::Gnome) << false;
    QTest::newRow("KDE") << int(Desktop::Kde) << false;
    QTest::newRow("KDE started on demand") << int(Desktop::Kde) << true;
    QTest::newRow("Xfce") << int(Desktop::Xfce) << false;
    QTest::newRow("LXQt") << int(Desktop::Lxqt) << false;
}

void tst_LoginManagerQueries::canLogOffWhereSomebodyEndsTheSession()
{
    QFETCH(int, desktop);
    QFETCH(bool, onDemand);
    // The stand-in login manager has a session for any caller.
    QCOMPARE(availabilityOf(PowerAction::LogOff), Availability::Yes);

    // Takes away the session that the first check relied on. With no session manager running
    // either, nobody is left to end the session, hence NotHere.
    m_bed.loginManager().addMethod("GetSession", "s",
                                   "raise dbus.exceptions.DBusException('no session', "
                                   "name='org.freedesktop.login1.NoSessionForPID')",
                                   "o");
    QCOMPARE(availabilityOf(PowerAction::LogOff), Availability::NotHere);

    StandInSessionManager sessionManager(m_bed.sessionBus(), Desktop(desktop));
    QString error;
    QVERIFY2(onDemand ? sessionManager.offerOnDemand(&error) : sessionManager.start(&error),
             qPrintable(error));
    // GetSession still raises its error here, so this Yes can only come from the session manager,
    // running or merely offered.
    QCOMPARE(availabilityOf(PowerAction::LogOff), Availability::Yes);
    // Asking starts nothing.
    QCOMPARE(sessionManager.callTexts(), QStringList());
}

void tst_LoginManagerQueries::blockInhibitorsCoverTheirAction_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("blockedActions"); // of suspend, hibernate, power off, reboot

    QTest::newRow("sleep blocks suspend and hibernate")
        << "sleep"
        << "block" << QStringList{"suspend", "hibernate"};
    QTest::newRow("shutdown blocks power off and reboot")
        << "shutdown"
        << "block" << QStringList{"power off", "reboot"};
    // The words are split at the colons: their order does not matter, and "idle" among them
    // changes nothing.
    QTest::newRow("one inhibitor for both")
        << "idle:shutdown:sleep"
        << "block" << QStringList{"suspend", "hibernate", "power off", "reboot"};
    QTest::newRow("delay is the login manager's business") << "shutdown:sleep"
                                                           << "delay" << QStringList{};
    QTest::newRow("other locks block nothing here") << "handle-power-key:idle"
                                                    << "block" << QStringList{};
    // Guards against matching "sleep" as a prefix or substring of a longer word.
    QTest::newRow("a word that only begins like one") << "sleepy"
                                                      << "block" << QStringList{};
}

void tst_LoginManagerQueries::blockInhibitorsCoverTheirAction()
{
    QFETCH(QString, what);
    QFETCH(QString, mode);
    QFETCH(QStringList, blockedActions);
    QVERIFY(m_bed.loginManager().inhibit(what, "Disc Burner", "Writing a disc", mode));

    const QList<QPair<PowerAction, QString>> actions{{PowerAction::Suspend, "suspend"},
                                                     {PowerAction::Hibernate, "hibernate"},
                                                     {PowerAction::PowerOff, "power off"},
                                                     {PowerAction::Reboot, "reboot"}};
    // All four actions are asked against the one lock, so each row checks the actions it must let
    // through as well as those it must hold.
    for (const auto &[action, name] : actions) {
        bool asked = false;
        const QStringList blockers = blockersOf(action, &asked);
        // Without this, a query that failed would give an empty list and pass wherever no blocker
        // is expected.
        QVERIFY2(asked, qPrintable(name));
        const QStringList expected = blockedActions.contains(name)
                                         ? QStringList{"Disc Burner: Writing a disc"}
                                         : QStringList{};
        QCOMPARE(blockers, expected);
    }

    m_bed.loginManager().releaseInhibitors();
    QCOMPARE(blockersOf(PowerAction::Suspend), QStringList{});
}

void tst_LoginManagerQueries::desktopInhibitsLogOff_data()
{
    QTest::addColumn<int>("desktop");
    QTest::addColumn<PowerAction>("action");
    QTest::addColumn<bool>("held");
    QTest::newRow("GNOME log off") << int(Desktop::Gnome) << PowerAction::LogOff << true;
    QTest::newRow("Xfce log off") << int(Desktop::Xfce) << PowerAction::LogOff << true;
    // Xfce's session manager ends the session first, and waits on the same inhibitors.
    QTest::newRow("Xfce shut down") << int(Desktop::Xfce) << PowerAction::PowerOff << true;
    QTest::newRow("Xfce reboot") << int(Desktop::Xfce) << PowerAction::Reboot << true;
    // logind shuts down there, past the session manager.
    QTest::newRow("GNOME shut down") << int(Desktop::Gnome) << PowerAction::PowerOff << false;
}

void tst_LoginManagerQueries::desktopInhibitsLogOff()
{
    QFETCH(int, desktop);
    QFETCH(PowerAction, action);
    QFETCH(bool, held);
    bool asked = false;
    // The starting point without a session manager: an empty list that still counts as an answer,
    // so a blocker found later comes from the one started below.
    QCOMPARE(blockersOf(action, &asked), QStringList{});
    QVERIFY2(asked, "no session manager: nothing to block a log off");

    StandInSessionManager sessionManager(m_bed.sessionBus(), Desktop(desktop));
    QString error;
    QVERIFY2(sessionManager.start(&error), qPrintable(error));
    // True only when the lowest bit of the asked flags is set: 1 and 5 give True, 4 gives False.
    // GetInhibitors lists nobody, so a held action shows as the whole session with no reason.
    sessionManager.addMethod("IsInhibited", "u", "ret = bool(args[0] & 1)", "b");
    sessionManager.addMethod("GetInhibitors", "", "ret = []", "ao");
    QCOMPARE(blockersOf(action, &asked),
             held ? QStringList{"the desktop session: "} : QStringList{});
    QVERIFY(asked);

    // The same session manager now says no, which shows that its mere presence does not hold an
    // action back.
    sessionManager.addMethod("IsInhibited", "u", "ret = False", "b");
    QCOMPARE(blockersOf(action, &asked), QStringList{});
    QVERIFY(asked);
}

void tst_LoginManagerQueries::nobodyToAskIsNoAnswerWithinTheBound()
{
    m_bed.loginManager().freeze();
    // Runs from after the freeze until both queries are back; the limit it is checked against is 4
    // * 300 + 2000 = 3200 ms.
    QElapsedTimer elapsed;
    elapsed.start();
    QCOMPARE(availabilityOf(PowerAction::Hibernate), Availability::NoAnswer);
    // Starts as true so that the false checked below must have been written by the query.
    bool asked = true;
    blockersOf(PowerAction::PowerOff, &asked);
    QVERIFY(!asked);
    // Two bounded waits; a loaded machine may add a little to each.
    QVERIFY2(elapsed.elapsed() < 4 * BoundMs + 2000,
             qPrintable(QString::number(elapsed.elapsed())));
    // Thawed before the bus stops, so the second half tests a missing bus and not a silent login
    // manager.
    m_bed.loginManager().thaw();

    m_bed.systemBus().stop();
    QCOMPARE(availabilityOf(PowerAction::Suspend), Availability::NoAnswer);
    // asked is already false from the query above, but blockersOf writes it at each call that
    // passes it, so the check below is about this one.
    blockersOf(PowerAction::Suspend, &asked);
    QVERIFY(!asked);
}

// Gives the tests a QCoreApplication, so they run without a display.
QTEST_GUILESS_MAIN(tst_LoginManagerQueries)
#include "tst_loginmanagerqueries.moc"
