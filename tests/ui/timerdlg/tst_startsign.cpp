#include "support/HostileInhibitors.h"
#include "support/ShownMessages.h"
#include "support/StderrCapture.h"
#include "ui/Resource.h"
#include "ui/TimerDlgFixture.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

using harness::Impostor;
using harness::Logind;
using platform::IDOK;

// After the call at zero the window waits for the login manager's sign that
// the action has begun: it ends on the sign, and otherwise stays at zero and
// says why. Whatever it waits on, closing it does not wait.
class tst_StartSign : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void actionThatNeverBeginsKeepsTheWindowAtZero_data();
    void actionThatNeverBeginsKeepsTheWindowAtZero();
    void blockersAtZeroAreShownPlainShortAndFew_data();
    void blockersAtZeroAreShownPlainShortAndFew();
    void withoutSystemBusEndsAfterTheCall();
    void signCountsOnlyFromTheLoginManager_data();
    void signCountsOnlyFromTheLoginManager();
    // Last: the entry it leaves blocked logs its call into a later case's log.
    void closingWhileInFlightDoesNotWait_data();
    void closingWhileInFlightDoesNotWait();
};

namespace {

enum class Setup
{
    SilentAccept,
    SignalSaysFalse,
    CanAnswer,
    BlockInhibitor,
};

// Who gives the sign that the action has begun.
enum class Signer
{
    LoginManager,
    OtherToItAlone,
    OtherToAll,
    OtherAfterAForgedChangeOfOwner,
    NewOwnerOfTheName,
    OldOwnerOfTheName,
};

} // namespace

Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Signer)

void tst_StartSign::init()
{
    TimerDlgFixture::testBed().loginManager().behaveLike(Logind::Since257);
    qputenv("NOCTAVO2_START_TIMEOUT_MS", "700");
}

void tst_StartSign::cleanup()
{
    qunsetenv("NOCTAVO2_START_TIMEOUT_MS");
    qunsetenv("FAKE_SHUTDOWN_DELAY_MS");
    QString error;
    QVERIFY2(TimerDlgFixture::testBed().recover(&error), qPrintable(error));
}

void tst_StartSign::actionThatNeverBeginsKeepsTheWindowAtZero_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("force");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("detail"); // the Can* answer or the inhibitor's lock
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("message");

    QTest::newRow("accepted silently") << "1"
                                       << "0" << Setup::SilentAccept << ""
                                       << "Suspend"
                                       << "Could not suspend: the system did not start to suspend.";
    QTest::newRow("a sign that it is not starting")
        << "1"
        << "1" << Setup::SignalSaysFalse << ""
        << "Suspend_Force"
        << "Could not suspend: the system did not start to suspend.";
    QTest::newRow("CanHibernate na") << "2"
                                     << "1" << Setup::CanAnswer << "na"
                                     << "Hibernate_Force"
                                     << "Could not hibernate: this system cannot hibernate.";
    QTest::newRow("CanPowerOff no") << "3"
                                    << "0" << Setup::CanAnswer << "no"
                                    << "Shutdown"
                                    << "Could not shut down: this user may not shut down.";
    QTest::newRow("CanReboot challenge")
        << "5"
        << "0" << Setup::CanAnswer << "challenge"
        << "Reboot"
        << "Could not reboot: it needs an authorisation that was not given.";
    QTest::newRow("block inhibitor")
        << "3"
        << "0" << Setup::BlockInhibitor << "shutdown"
        << "Shutdown"
        << "Could not shut down: held by Updater (Installing updates).";
}

// The window comes back paused at zero, as after a sleep past zero, and Go
// counts again; the message names the action and why.
void tst_StartSign::actionThatNeverBeginsKeepsTheWindowAtZero()
{
    QFETCH(QString, mode);
    QFETCH(QString, force);
    QFETCH(Setup, setup);
    QFETCH(QString, detail);
    QFETCH(QString, entry);
    QFETCH(QString, message);

    TimerDlgFixture f(
        countdownSettings("1", settings::unit::Seconds, mode.toInt(), force, {{"Minimize", "1"}}));
    harness::StandInLoginManager &logind = TimerDlgFixture::testBed().loginManager();
    f.setAnnouncing(false);
    f.click(IDOK);
    QVERIFY(f.dialog().isMinimized());
    // The early word at Go asks first; the trouble arises after it.
    const QString verb =
        QStringList{"", "Suspend", "Hibernate", "PowerOff", "", "Reboot"}[mode.toInt()];
    QTRY_VERIFY(logind.callTexts().contains("Can" + verb + "()"));
    if (force == "0")
        QTRY_VERIFY(logind.callTexts().contains("ListInhibitors()"));
    QTest::qWait(100);
    if (setup == Setup::SignalSaysFalse) // while the window waits for the sign
        QTimer::singleShot(200, [&] { logind.announce("PrepareForSleep", false); });
    if (setup == Setup::CanAnswer)
        logind.answerCan(verb, detail);
    if (setup == Setup::BlockInhibitor)
        QVERIFY(logind.inhibit(detail, "Updater", "Installing updates"));

    f.tick();

    QCOMPARE(f.powerCalls(), QStringList{entry});
    QCOMPARE(f.messages().texts, QStringList{message});
    QVERIFY(!f.closed());
    QVERIFY(f.dialog().isVisible());
    QVERIFY(!f.dialog().isMinimized());
    QVERIFY(!f.counting());
    QCOMPARE(f.dialog().windowTitle(), "0 Seconds");
    QCOMPARE(f.notPausedAtZero(), QString());
    QCOMPARE(f.powerCalls(), QStringList{entry});
    // Go counts again, and zero asks again.
    f.click(IDOK);
    QCOMPARE(f.shownText(IDOK), "Pause");
    QVERIFY(f.counting());
    f.tick();
    QCOMPARE(f.powerCalls(), (QStringList{entry, entry}));
}

void tst_StartSign::blockersAtZeroAreShownPlainShortAndFew_data()
{
    addHostileInhibitorRows();
}

// The message at zero names what the login manager lists as holding the
// action: however the blockers call themselves, and however many there are,
// it comes at once, plain, a line each, and fits on the screen.
void tst_StartSign::blockersAtZeroAreShownPlainShortAndFew()
{
    QFETCH(QString, who);
    QFETCH(QString, why);
    QFETCH(int, copies);
    QFETCH(QString, shownWho);
    QFETCH(QString, shownWhy);

    TimerDlgFixture f(countdownSettings("1", settings::unit::Seconds, settings::mode::Shutdown, "0",
                                        {{"Minimize", "1"}}));
    harness::StandInLoginManager &logind = TimerDlgFixture::testBed().loginManager();
    f.setAnnouncing(false);
    f.click(IDOK);
    // The early word at Go has found nothing to say before the blockers come.
    QTRY_VERIFY(logind.callTexts().contains("ListInhibitors()"));
    QTest::qWait(100);
    logind.listInhibitors("shutdown", who, why, copies);
    ShownMessages shown;

    f.tick();

    QCOMPARE(f.powerCalls(), QStringList{"Shutdown"});
    QCOMPARE(shown.boxes.size(), 1);
    QCOMPARE(shown.boxes.constFirst().format, Qt::PlainText);
    QVERIFY(shown.boxes.constFirst().onScreen);
    const QStringList named = expectedNames(shownWho + " (" + shownWhy + ")", copies);
    QCOMPARE(shown.boxes.constFirst().text,
             "Could not shut down: held by " + named.join("; ") + ".");
    QCOMPARE(f.dialog().windowTitle(), "0 Seconds");
}

// With no system bus there is no sign to wait for.
void tst_StartSign::withoutSystemBusEndsAfterTheCall()
{
    TimerDlgFixture f(countdownSettings("1", settings::unit::Seconds, settings::mode::Shutdown, "1",
                                        {{"Minimize", "1"}}));
    f.setAnnouncing(false);
    qputenv("NOCTAVO2_START_TIMEOUT_MS", "60000");
    f.click(IDOK);
    TimerDlgFixture::testBed().systemBus().stop();
    QElapsedTimer clock;
    clock.start();

    f.tick();

    QCOMPARE(f.powerCalls(), QStringList{"Shutdown_Force"});
    QVERIFY(f.closed());
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(f.messages().texts, QStringList());
}

void tst_StartSign::closingWhileInFlightDoesNotWait_data()
{
    QTest::addColumn<bool>("entryBlocks");
    QTest::newRow("the module's entry has not returned") << true;
    QTest::newRow("waiting for the sign") << false;
}

// The window closes at once and says the request had gone: before, it
// waited for the call (forever, for a module that blocks).
void tst_StartSign::closingWhileInFlightDoesNotWait()
{
    QFETCH(bool, entryBlocks);
    TimerDlgFixture f(countdownSettings("1", settings::unit::Seconds, settings::mode::Hibernate,
                                        "0", {{"Minimize", "1"}}));
    f.setAnnouncing(false);
    qputenv("NOCTAVO2_START_TIMEOUT_MS", "60000");
    if (entryBlocks)
        qputenv("FAKE_SHUTDOWN_DELAY_MS", "10000");
    f.click(IDOK);
    QTimer::singleShot(300, [&] { f.dialog().close(); }); // the close box
    StderrCapture said;
    QElapsedTimer clock;
    clock.start();

    f.tick();

    QVERIFY2(clock.elapsed() < 2500, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(f.closed());
    QCOMPARE(f.messages().texts, QStringList());
    QCOMPARE(said.text(), "noctavo2: the window closed while Hibernate was under way; its request "
                          "had already been sent\n");
}

void tst_StartSign::signCountsOnlyFromTheLoginManager_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<Signer>("signer");
    QTest::addColumn<QString>("message"); // none: the program ended

    const QString notSuspended = "Could not suspend: the system did not start to suspend.";
    const QString notShutDown = "Could not shut down: the system did not start to shut down.";
    QTest::newRow("suspend, the login manager") << "1" << Signer::LoginManager << "";
    QTest::newRow("suspend, another to it alone") << "1" << Signer::OtherToItAlone << notSuspended;
    QTest::newRow("suspend, another to all") << "1" << Signer::OtherToAll << notSuspended;
    QTest::newRow("suspend, another claiming the name")
        << "1" << Signer::OtherAfterAForgedChangeOfOwner << notSuspended;
    QTest::newRow("suspend, the name's new owner") << "1" << Signer::NewOwnerOfTheName << "";
    QTest::newRow("suspend, the name's old owner to it alone")
        << "1" << Signer::OldOwnerOfTheName << notSuspended;
    QTest::newRow("shut down, the login manager") << "3" << Signer::LoginManager << "";
    QTest::newRow("shut down, another to it alone") << "3" << Signer::OtherToItAlone << notShutDown;
    QTest::newRow("shut down, another to all") << "3" << Signer::OtherToAll << notShutDown;
}

// Any connection on the system bus can send PrepareForSleep(true) to the
// program alone, where the bus does not check who sends it, or claim in a
// NameOwnerChanged of its own that it owns the login manager's name. Whoever
// takes the name over speaks for the login manager from then on, and the
// connection that had it no longer does.
void tst_StartSign::signCountsOnlyFromTheLoginManager()
{
    QFETCH(QString, mode);
    QFETCH(Signer, signer);
    QFETCH(QString, message);

    harness::PowerTestBed &bed = TimerDlgFixture::testBed();
    harness::StandInLoginManager &logind = bed.loginManager();
    const Impostor other(bed.systemBus(), logind.service());
    const Impostor busDriver(
        bed.systemBus(), {"org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus"});
    const auto lostName = qScopeGuard([&] {
        if (signer == Signer::NewOwnerOfTheName || signer == Signer::OldOwnerOfTheName)
            logind.stop(); // its name is lost for good; the next case starts another
    });
    TimerDlgFixture f(countdownSettings("1", settings::unit::Seconds, mode.toInt(), "1"));
    f.setAnnouncing(false);
    qputenv("NOCTAVO2_START_TIMEOUT_MS", "2000");
    f.click(IDOK);
    const QString verb = mode == "1" ? "Suspend" : "PowerOff";
    QTRY_VERIFY(logind.callTexts().contains("Can" + verb + "()"));
    QTest::qWait(100);
    const Impostor successor(bed.systemBus(), logind.service());
    if (signer == Signer::OldOwnerOfTheName) // the owner when the program looks
        QVERIFY(other.takeName());

    const QString sign = mode == "1" ? "PrepareForSleep" : "PrepareForShutdown";
    const QString owner = other.owner();
    bool sent = false;
    QTimer signing; // once the program has called the module, and so is watching
    connect(&signing, &QTimer::timeout, [&] {
        if (f.powerCalls().isEmpty())
            return;
        signing.stop();
        sent = true;
        switch (signer) {
        case Signer::LoginManager:
            logind.announce(sign);
            break;
        case Signer::OtherToItAlone:
            other.emitSignal(Impostor::Delivery::Unicast, sign, {true});
            break;
        case Signer::OtherToAll:
            other.emitSignal(Impostor::Delivery::Broadcast, sign, {true});
            break;
        case Signer::OtherAfterAForgedChangeOfOwner:
            busDriver.emitSignal(Impostor::Delivery::Unicast, "NameOwnerChanged",
                                 {"org.freedesktop.login1", owner, other.uniqueName()});
            other.emitSignal(Impostor::Delivery::Unicast, sign, {true});
            break;
        case Signer::NewOwnerOfTheName:
            QVERIFY(other.takeName());
            other.emitSignal(Impostor::Delivery::Broadcast, sign, {true});
            break;
        case Signer::OldOwnerOfTheName: // still connected
            QVERIFY(successor.takeName());
            other.emitSignal(Impostor::Delivery::Unicast, sign, {true});
            break;
        }
    });
    signing.start(10);

    f.tick();

    QVERIFY(sent);
    QCOMPARE(f.powerCalls(), QStringList{mode == "1" ? "Suspend_Force" : "Shutdown_Force"});
    QCOMPARE(f.messages().texts, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(f.closed(), message.isEmpty());
}

QTEST_MAIN(tst_StartSign)
#include "tst_startsign.moc"
