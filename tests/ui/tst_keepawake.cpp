#include "platform/ui/SystemMenu.h"
#include "support/ShownMessages.h"
#include "ui/Resource.h"
#include "ui/TimerDlgFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

#include <unistd.h>

using harness::IdleInhibitor;
using harness::Logind;
using harness::StandInIdleInhibitor;
using platform::IDCANCEL;
using platform::IDOK;

// The optional is a column type in the data tables below, and QTest keeps the cells as QVariants,
// which need a registered type.
Q_DECLARE_METATYPE(std::optional<harness::IdleInhibitor>)

namespace {

const QString IdleLockOf = QStringLiteral("idle, noctavo2, %1, block");

// Where the desktop's stand-in leaves a mark as a lock is let go of.
QString markingLetGo(const QString &mark)
{
    // Opening with 'w' creates the file, and its mere existence is the mark. The path goes
    // unescaped between single quotes, so it must hold neither a quote nor a backslash.
    return QStringLiteral("open('%1', 'w').close()").arg(mark);
}

// Python for the login manager: refuses a request while our idle lock is
// held, or before the desktop's lock was let go of.
QString refusingWhileHeld(const QString &mark)
{
    // The idle lock is tested first, then the mark file. The empty list as default lets the first
    // test pass when no inhibitor was ever recorded. Either refusal is raised as a D-Bus error, so
    // the caller gets an answer, not a timeout.
    return QStringLiteral("import os\n"
                          "from dbusmock import mockobject as held\n"
                          "if any(i[0] == 'idle' for i in getattr(held, 'inhibitors', [])):\n"
                          "    raise dbus.exceptions.DBusException('idle lock held', "
                          "name='org.freedesktop.DBus.Error.AccessDenied')\n"
                          "if not os.path.exists('%1'):\n"
                          "    raise dbus.exceptions.DBusException('desktop lock held', "
                          "name='org.freedesktop.DBus.Error.AccessDenied')")
        .arg(mark);
}

} // namespace

// Awake until zero: while a countdown with an action runs, the desktop's
// suspend lock and logind's idle lock are held, taken without holding Go up
// and let go of whenever the countdown stops counting towards an action.
class tst_KeepAwake : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void locksTakenAfterGoWithTheReason_data();
    void locksTakenAfterGoWithTheReason();
    void letGoWhenCountingStops_data();
    void letGoWhenCountingStops();
    void letGoBeforeItsOwnRequest_data();
    void letGoBeforeItsOwnRequest();
    void letGoAheadOfZero_data();
    void letGoAheadOfZero();
    void ownLocksAreNoBlockers_data();
    void ownLocksAreNoBlockers();
    void keepAwakeOffTakesNone();
    void frozenServiceDoesNotDelayGo_data();
    void frozenServiceDoesNotDelayGo();

private:
    harness::PowerTestBed &bed() { return TimerDlgFixture::testBed(); }
    harness::StandInLoginManager &logind() { return bed().loginManager(); }
    std::unique_ptr<StandInIdleInhibitor> startDesktop(std::optional<IdleInhibitor> kind,
                                                       const QString &onLetGo = {});
    // A fresh snapshot at each call, so it can be polled with QTRY_ macros. It keeps the entries
    // that contain "idle" anywhere in their text, so other kinds of lock the program holds are
    // left out.
    QStringList idleLocks() { return logind().heldInhibitors().filter("idle"); }
};

// Qt Test calls this before every data row, not just once for a test function.
void tst_KeepAwake::init()
{
    logind().behaveLike(Logind::Since257);
}

// Also takes away a refusing script that a test gave the login manager. A failed recovery returns
// from here at once; init() sets the same behaviour again before the next row.
void tst_KeepAwake::cleanup()
{
    QString error;
    QVERIFY2(bed().recover(&error), qPrintable(error));
    logind().behaveLike(Logind::Since257);
}

std::unique_ptr<StandInIdleInhibitor> tst_KeepAwake::startDesktop(std::optional<IdleInhibitor> kind,
                                                                  const QString &onLetGo)
{
    if (!kind)
        return nullptr;
    auto desktop = std::make_unique<StandInIdleInhibitor>(bed().sessionBus(), *kind, onLetGo);
    QString error;
    if (!desktop->start(&error))
        qFatal("%s", qPrintable(error));
    return desktop;
}

// The verb is the wording expected in the lock's reason for the row's mode.
void tst_KeepAwake::locksTakenAfterGoWithTheReason_data()
{
    QTest::addColumn<std::optional<IdleInhibitor>>("desktop");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("verb");

    QTest::newRow("portal") << std::optional(IdleInhibitor::Portal) << settings::mode::Shutdown
                            << "shut down";
    QTest::newRow("power manager") << std::optional(IdleInhibitor::PowerManagement)
                                   << settings::mode::Hibernate << "hibernate";
    QTest::newRow("neither: only the login manager")
        << std::optional<IdleInhibitor>() << settings::mode::Reboot << "reboot";
}

void tst_KeepAwake::locksTakenAfterGoWithTheReason()
{
    QFETCH(std::optional<IdleInhibitor>, desktop);
    QFETCH(int, mode);
    QFETCH(QString, verb);

    const auto standIn = startDesktop(desktop);
    // With both there, only the portal is asked.
    const auto other =
        desktop == IdleInhibitor::Portal ? startDesktop(IdleInhibitor::PowerManagement) : nullptr;
    // A "WarnBefore" of 0 turns the last warning off, so no notification takes part in this test.
    TimerDlgFixture f(
        countdownSettings("30", settings::unit::Minutes, mode, "0", {{"WarnBefore", "0"}}));
    // An open window alone holds nothing; the lock below is therefore due to Go.
    QVERIFY(idleLocks().isEmpty());
    // Go happens between this reading and the one after the lock is seen, so the time of zero must
    // match one of the two even if the minute turns in between.
    const QDateTime before = QDateTime::currentDateTime();
    f.click(IDOK);
    // Polled, as the lock is asked for without holding up the click: it may not be there yet when
    // click() returns.
    QTRY_COMPARE(idleLocks().size(), 1);
    const QDateTime after = QDateTime::currentDateTime();

    const QString lock = idleLocks().constFirst();
    const QRegularExpression reason(
        QStringLiteral("^idle, noctavo2, Counting down to %1 at (.+), block$").arg(verb));
    const QRegularExpressionMatch match = reason.match(lock);
    QVERIFY2(match.hasMatch(), qPrintable(lock));
    const QTime zero = QLocale().toTime(match.captured(1), QLocale::ShortFormat);
    QVERIFY2(zero.isValid(), qPrintable(match.captured(1)));
    // Minute of the day at which a 30 minute countdown begun at t ends. For 23:45:20 the sum wraps
    // to 00:15:20, that is 920000 ms, and the division gives 15.
    const auto minutesOf = [](const QDateTime &t) {
        return t.addSecs(30 * 60).time().msecsSinceStartOfDay() / 60000;
    };
    // The short time format has no seconds, so both sides are compared as whole minutes.
    const int zeroMinute = zero.msecsSinceStartOfDay() / 60000;
    QVERIFY2(zeroMinute == minutesOf(before) || zeroMinute == minutesOf(after),
             qPrintable(match.captured(1)));

    // Field 2 of the comma-separated entry, counted from 0, is the reason: "idle, noctavo2,
    // Counting down to reboot at 14:05, block" gives "Counting down to reboot at 14:05".
    const QString why = lock.section(", ", 2, 2);
    if (standIn) {
        // The desktop must be given the very text the login manager got, and be asked just once.
        QTRY_COMPARE(standIn->reasons(), QStringList{why});
        // The 13 characters reach up to the second argument's digit; what follows in the call is
        // left open.
        if (desktop == IdleInhibitor::Portal)
            QCOMPARE(standIn->callTexts().constFirst().left(13), "Inhibit(\"\", 4");
    }
    if (other)
        QCOMPARE(other->callTexts(), QStringList{});
    QVERIFY(f.counting());
}

void tst_KeepAwake::letGoWhenCountingStops_data()
{
    QTest::addColumn<std::optional<IdleInhibitor>>("desktop");
    QTest::addColumn<QString>("how");

    // Each way of stopping runs against both desktop services. Without a desktop the single row
    // below checks the login manager's lock alone.
    for (const QString how : {"pause", "close", "end signal", "choosing another action"}) {
        QTest::addRow("portal, %s", qPrintable(how)) << std::optional(IdleInhibitor::Portal) << how;
        QTest::addRow("power manager, %s", qPrintable(how))
            << std::optional(IdleInhibitor::PowerManagement) << how;
    }
    QTest::newRow("login manager only, pause") << std::optional<IdleInhibitor>() << "pause";
}

void tst_KeepAwake::letGoWhenCountingStops()
{
    QFETCH(std::optional<IdleInhibitor>, desktop);
    QFETCH(QString, how);

    const auto standIn = startDesktop(desktop);
    TimerDlgFixture f(countdownSettings("30", settings::unit::Minutes, settings::mode::Shutdown,
                                        "0", {{"WarnBefore", "0"}}));
    f.click(IDOK);
    QTRY_COMPARE(idleLocks().size(), 1);
    if (standIn)
        QTRY_COMPARE(standIn->reasons().size(), 1);

    if (how == "pause") {
        f.click(IDOK);
        QVERIFY(!f.counting());
    } else if (how == "close") {
        f.click(IDCANCEL);
        QVERIFY(f.closed());
    } else if (how == "end signal") {
        // As SIGTERM ends the window.
        f.dialog().sendSysCommand(platform::SC_CLOSE);
        QVERIFY(f.closed());
    } else {
        // Taken again: the reason names the action.
        f.click(IDC_REBOOT);
        // One reading of the list for both checks: it may change in between.
        QTRY_VERIFY([this] {
            const QStringList locks = idleLocks();
            return locks.size() == 1 && locks.constFirst().contains("reboot");
        }());
        if (standIn) {
            QTRY_COMPARE(standIn->reasons().size(), 2);
            QCOMPARE(standIn->letGoCount(), 1);
        }
        return;
    }
    QTRY_COMPARE(idleLocks(), QStringList{});
    if (standIn)
        QTRY_COMPARE(standIn->letGoCount(), 1);
}

void tst_KeepAwake::letGoBeforeItsOwnRequest_data()
{
    QTest::addColumn<std::optional<IdleInhibitor>>("desktop");
    QTest::newRow("portal") << std::optional(IdleInhibitor::Portal);
    QTest::newRow("power manager") << std::optional(IdleInhibitor::PowerManagement);
}

// A plain suspend: neither our idle lock nor the desktop's, which it may
// have turned into a sleep lock, is held when the request reaches the
// login manager, and it goes ahead.
void tst_KeepAwake::letGoBeforeItsOwnRequest()
{
    QFETCH(std::optional<IdleInhibitor>, desktop);

    QTemporaryDir dir;
    // In a fresh directory, so the file cannot exist before the desktop's lock is let go of.
    const QString mark = dir.filePath("let-go");
    // Slow to let go, so that a request that does not wait comes first.
    const auto standIn =
        startDesktop(desktop, "import time\ntime.sleep(0.3)\n" + markingLetGo(mark));
    logind().behaveLike(Logind::Since257, refusingWhileHeld(mark));
    TimerDlgFixture f(countdownSettings("1", settings::unit::Minutes, settings::mode::Suspend, "0",
                                        {{"WarnBefore", "0"}}));
    f.click(IDOK);
    // The refusing script proves something only if both locks were held before zero, so both are
    // waited for.
    QTRY_COMPARE(idleLocks().size(), 1);
    QTRY_COMPARE(standIn->reasons().size(), 1);
    // With a count of 1 a single tick reaches zero, sparing the real minute.
    f.tick();

    QTRY_VERIFY(f.closed());
    QCOMPARE(f.messages().texts, QStringList{});
    QCOMPARE(logind().requestTexts(),
             harness::requestsAmong(harness::ladderCalls(Logind::Since257, "Suspend", false)));
    QCOMPARE(standIn->letGoCount(), 1);
    QCOMPARE(idleLocks(), QStringList{});
}

void tst_KeepAwake::letGoAheadOfZero_data()
{
    letGoBeforeItsOwnRequest_data();
}

// Counting on its own to zero, the locks are gone before zero comes, so the
// request does not wait for them, and a plain suspend still goes ahead.
void tst_KeepAwake::letGoAheadOfZero()
{
    QFETCH(std::optional<IdleInhibitor>, desktop);

    QTemporaryDir dir;
    const QString mark = dir.filePath("let-go");
    const auto standIn =
        startDesktop(desktop, "import time\ntime.sleep(0.3)\n" + markingLetGo(mark));
    logind().behaveLike(Logind::Since257, refusingWhileHeld(mark));
    TimerDlgFixture f(countdownSettings("6", settings::unit::Seconds, settings::mode::Suspend, "0",
                                        {{"WarnBefore", "0"}, {"Beep", "0"}}));
    f.click(IDOK);
    QTRY_COMPARE(idleLocks().size(), 1);
    QTRY_COMPARE(standIn->reasons().size(), 1);

    QTRY_VERIFY_WITH_TIMEOUT(standIn->letGoCount() == 1 && idleLocks().isEmpty(), 6000);
    // Let go of 2 s ahead, seen here after the stand-in's 0.3 s and a loaded
    // machine's delays: well before zero, where 0.2 s ahead never is.
    const qint64 leftMs = f.dialog().countdown().left().count();
    QVERIFY2(leftMs > 500 && leftMs <= 2000, qPrintable(QString::number(leftMs)));
    QVERIFY(f.powerCalls().isEmpty()); // zero has not come yet
    QVERIFY(f.counting());

    QTRY_VERIFY_WITH_TIMEOUT(f.closed(), 10000);
    QCOMPARE(f.messages().texts, QStringList{});
    QCOMPARE(logind().requestTexts(),
             harness::requestsAmong(harness::ladderCalls(Logind::Since257, "Suspend", false)));
    QCOMPARE(standIn->letGoCount(), 1);
}

void tst_KeepAwake::ownLocksAreNoBlockers_data()
{
    QTest::addColumn<uint>("pid");
    QTest::addColumn<uint>("uid");
    QTest::addColumn<bool>("named");

    // Whoever runs the tests: each row holds for root and any other user.
    const uint me = uint(getuid());
    const uint someoneElse = me + 1;
    const uint desktop = 4242;
    QTest::newRow("ours, by our pid")
        << uint(QCoreApplication::applicationPid()) << someoneElse << false;
    // The desktop takes the lock for ours under its own pid, with our name and user.
    QTest::newRow("ours, as the desktop lists it") << desktop << me << false;
    // Another user's program of the same name is no lock of ours.
    QTest::newRow("another's of our name") << desktop << someoneElse << true;
}

// As the desktop may list the lock it took for ours: the early word at Go
// does not name our own.
void tst_KeepAwake::ownLocksAreNoBlockers()
{
    QFETCH(uint, pid);
    QFETCH(uint, uid);
    QFETCH(bool, named);

    logind().listInhibitors("shutdown:sleep", "noctavo2", "Counting down to reboot at 23:30", 1,
                            pid, uid);
    TimerDlgFixture f(countdownSettings("30", settings::unit::Minutes, settings::mode::Reboot, "0",
                                        {{"WarnBefore", "0"}}));
    f.click(IDOK);
    QTRY_VERIFY(logind().callTexts().contains("ListInhibitors()"));
    if (named) {
        QTRY_COMPARE(f.messages().texts.size(), 1);
        QVERIFY(f.messages().texts.constFirst().contains("noctavo2"));
    } else {
        QTest::qWait(300);
        QCOMPARE(f.messages().texts, QStringList{});
    }
}

void tst_KeepAwake::keepAwakeOffTakesNone()
{
    // The portal is there to be asked, so its empty record at the end is due to the setting.
    const auto portal = startDesktop(IdleInhibitor::Portal);
    TimerDlgFixture f(countdownSettings("30", settings::unit::Minutes, settings::mode::Shutdown,
                                        "0", {{"WarnBefore", "0"}, {"KeepAwake", "0"}}));
    f.click(IDOK);
    // The early word's last question comes after the locks would have been taken.
    QTRY_VERIFY(logind().callTexts().contains("ListInhibitors()"));
    QTest::qWait(300);
    QVERIFY(f.counting());
    // The bracket matters: "Inhibit" alone would also match the ListInhibitors() call just waited
    // for.
    QCOMPARE(logind().callTexts().filter("Inhibit("), QStringList{});
    QCOMPARE(portal->callTexts(), QStringList{});
}

void tst_KeepAwake::frozenServiceDoesNotDelayGo_data()
{
    QTest::addColumn<bool>("portalFrozen");
    QTest::newRow("portal") << true;
    QTest::newRow("login manager") << false;
}

void tst_KeepAwake::frozenServiceDoesNotDelayGo()
{
    QFETCH(bool, portalFrozen);

    const auto portal = startDesktop(IdleInhibitor::Portal);
    TimerDlgFixture f(countdownSettings("30", settings::unit::Minutes, settings::mode::Shutdown,
                                        "0", {{"WarnBefore", "0"}}));
    // Frozen only once the dialog is up, so that just Go and Pause meet the silent service.
    if (portalFrozen)
        portal->freeze();
    else
        logind().freeze();
    // The 100 ms wait below runs the event loop inside the timed span, so a blocking call put off
    // until after the click is caught too. The limit of 1000 ms lies well above that wait and well
    // below the 2 s.
    QElapsedTimer clock;
    clock.start();
    f.click(IDOK);
    // A call that waited would take its whole bound of 2 s.
    QTest::qWait(100);
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(f.counting());
    QCOMPARE(f.dialog().windowTitle(), "30 Minutes");
    // Pausing does not wait on it either.
    clock.restart();
    f.click(IDOK);
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!f.counting());
    // Harmless in the row that froze the login manager instead, which is left for cleanup().
    portal->thaw();
}

QTEST_MAIN(tst_KeepAwake)
#include "tst_keepawake.moc"
