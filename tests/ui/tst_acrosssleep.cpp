/*
 * Checks where a countdown's zero ends up when the clocks shift beneath it: by a sleep, by the
 * clock being set, or by a change of time zone. A plain countdown is tied to the real time that
 * passes, so only a sleep moves it on; one started with a moment, through atRun, is tied to the
 * time of day and follows clock and zone. The tests open the fixture, shift the clocks through
 * SleepWatch or ZoneForTest, and mostly poll until the window has caught up. One notification
 * server serves them all and is reset before each, while cleanup recovers the shared test bed.
 */
#include "harness/StandIns.h"
#include "platform/ui/SleepWatch.h"
#include "settings/SettingCodes.h"
#include "support/ZoneForTest.h"
#include "ui/Resource.h"
#include "ui/TimerDlgFixture.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <memory>

using namespace std::chrono;
using harness::Impostor;
using harness::MockCall;
using platform::IDOK;
using platform::SleepWatch;

namespace {

// How the program hears of a wake: the login manager's word, or the kernel's
// real-time timer alone.
enum class Told
{
    ByLoginManager,
    ByTheKernel,
    ByTheNextTick, // neither: the tick after it finds the time asleep
};

// A pretended sleep as the login manager goes through one: it says the sleep
// begins, the clocks move on (the kernel's timer missing the wake), and it
// says the sleep has ended, over again while this lasts, since the window
// subscribes only once Go is done.
class Sleep
{
public:
    Sleep(milliseconds asleep, Told told = Told::ByLoginManager)
    {
        // Without the login manager nothing is announced and the timer below never starts. The
        // second argument says whether the kernel's timer notices the jump, so ByTheNextTick,
        // which passes false, leaves the window unaware until it ticks.
        if (told != Told::ByLoginManager) {
            SleepWatch::pretendSlept(asleep, told == Told::ByTheKernel);
            return;
        }
        harness::StandInLoginManager &logind = TimerDlgFixture::testBed().loginManager();
        logind.announce("PrepareForSleep", true);
        // The kernel's timer is told to miss the jump, so that a window which catches up can only
        // have learned of it from the announcement.
        SleepWatch::pretendSlept(asleep, false);
        QObject::connect(&m_waking, &QTimer::timeout,
                         [logind = &logind] { logind->announce("PrepareForSleep", false); });
        logind.announce("PrepareForSleep", false);
        m_waking.start(100);
    }

private:
    // Its end stops the repeats, so a Sleep has to be kept in a named variable until the window
    // has caught up; a temporary would announce the wake once and be gone.
    QTimer m_waking;
};

} // namespace

// The unnamed namespace is closed for this line and opened again below, because the macro works
// only at global scope.
Q_DECLARE_METATYPE(Told)

namespace {

// What moves the clocks under a countdown.
enum class Move
{
    ClockSetBack,
    ClockSetPast,
    ZoneWest,
    ZoneEastPast,
    Sleep,
};

// Shifts the clocks by amounts chosen to fit atRun(minutes(30)): ten minutes back leaves 40 to go,
// 40 minutes on puts zero ten minutes behind, and an hour east puts it 30 minutes behind.
void move(Move how)
{
    switch (how) {
    case Move::ClockSetBack:
        SleepWatch::pretendClockSet(minutes(-10));
        break;
    case Move::ClockSetPast:
        SleepWatch::pretendClockSet(minutes(40));
        break;
    case Move::ZoneWest:
        // TZ counts its offset westwards: "WST+1" is an hour behind UTC and "EST-1" an hour ahead.
        // The letters are mere labels.
        ZoneForTest::set("WST+1");
        break;
    case Move::ZoneEastPast:
        ZoneForTest::set("EST-1");
        break;
    case Move::Sleep:
        SleepWatch::pretendSlept(minutes(2));
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Move)

// A countdown whose machine slept: zero stays where it was in real time. The
// sleep is pretended on the countdown's clocks, never done.
class tst_AcrossSleep : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void countCatchesUpOnWaking_data();
    void countCatchesUpOnWaking();
    void wakeCountsOnlyFromTheLoginManager_data();
    void wakeCountsOnlyFromTheLoginManager();
    void zeroPassedAsleepPausesWithoutActing();
    void warningDueWhileAsleepComesOnWaking_data();
    void warningDueWhileAsleepComesOnWaking();
    void aShownWarningSaysWhatIsLeftOnWaking();
    void aTickWithoutSleepStepsOnce();
    void atFollowsTheWallClock_data();
    void atFollowsTheWallClock();
    void atFallsOnItsTimeNotOnAWholeMinute();
    void atFollowsTheTimeZone_data();
    void atFollowsTheTimeZone();
    void aCountdownDoesNotMoveWithTheClock();
    void aCountdownShowsItsZeroOnTheNewZonesClock();
    void aZeroMovedIntoThePastIsWarnedOfFirst_data();
    void aZeroMovedIntoThePastIsWarnedOfFirst();
    void aZeroThatDidNotBeginStaysPaused_data();
    void aZeroThatDidNotBeginStaysPaused();

private:
    int notifications() const;
    QStringList summaries() const;

    // Made once in initTestCase, before any window opens, and kept to the end. It records across
    // windows, so init clears it; otherwise a warning from one test would count in the next.
    std::unique_ptr<harness::StandInNotificationServer> m_server;
};

void tst_AcrossSleep::initTestCase()
{
    m_server = std::make_unique<harness::StandInNotificationServer>(
        TimerDlgFixture::testBed().sessionBus());
    QString error;
    QVERIFY2(m_server->start(&error), qPrintable(error));
}

void tst_AcrossSleep::init()
{
    m_server->reset();
}

void tst_AcrossSleep::cleanup()
{
    QString error;
    QVERIFY2(TimerDlgFixture::testBed().recover(&error), qPrintable(error));
}

int tst_AcrossSleep::notifications() const
{
    // The cast gives QCOMPARE the same type on both sides when it is held against an int.
    return int(m_server->summaries().size());
}

QStringList tst_AcrossSleep::summaries() const
{
    return m_server->summaries();
}

void tst_AcrossSleep::countCatchesUpOnWaking_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("sleptMs");
    QTest::addColumn<QString>("left");
    QTest::addColumn<int>("nextTickWithinMs"); // the period under way ends on time
    QTest::addColumn<Told>("told");

    QTest::newRow("10 of 30 minutes")
        << 2 << "30" << 600000 << "20" << 60000 << Told::ByLoginManager;
    // 69.5 seconds are left. The count rounds up to 70, and its next step is due in half a second,
    // not a whole one.
    QTest::newRow("a part of a second")
        << 1 << "100" << 30500 << "70" << 500 << Told::ByLoginManager;
    // One and a half hours are left, shown as 2, with the step to 1 due after the remaining half
    // hour, 1800000 ms.
    QTest::newRow("an hour and a half of 3 hours")
        << 3 << "3" << 5400000 << "2" << 1800000 << Told::ByLoginManager;
    QTest::newRow("10 of 30 minutes, the kernel alone")
        << 2 << "30" << 600000 << "20" << 60000 << Told::ByTheKernel;
    QTest::newRow("10 of 30 minutes, missed by both")
        << 2 << "30" << 600000 << "20" << 60000 << Told::ByTheNextTick;
}

// Sleeps through part of a plain countdown and checks the count, the title and the time to the
// next step, for each way of hearing of the wake.
void tst_AcrossSleep::countCatchesUpOnWaking()
{
    QFETCH(int, unit);
    QFETCH(QString, count);
    QFETCH(int, sleptMs);
    QFETCH(QString, left);
    QFETCH(int, nextTickWithinMs);
    QFETCH(Told, told);

    // Warning and beep are off, so that nothing but the catching up can change what the window
    // shows.
    TimerDlgFixture f(countdownSettings(count, unit, settings::mode::Shutdown, "0",
                                        {{"WarnBefore", "0"}, {"Beep", "0"}}));
    f.click(IDOK);
    // The title without its number, such as the words after "30 ". Taken before the sleep, it lets
    // one comparison serve every unit.
    const QString unitText = f.dialog().windowTitle().section(' ', 1);
    const Sleep sleep{milliseconds(sleptMs), told};
    // Shows first that the count has not moved by itself, then lets one tick find the sleep. That
    // tick must not take its own step as well: 30 minutes less 10 is 20, not 19.
    if (told == Told::ByTheNextTick) {
        QTest::qWait(200);
        QCOMPARE(f.countEdit()->text(), count); // nothing has noticed yet
        f.tick();
    }

    QTRY_COMPARE_WITH_TIMEOUT(f.countEdit()->text(), left, 5000);
    QCOMPARE(f.dialog().windowTitle(), left + ' ' + unitText);
    QVERIFY(f.counting());
    // The timer has to be cut to what is left of the current period; a full one started afresh on
    // waking would make each later step, and zero, late.
    QVERIFY2(f.dialog().activeTimer(0)->remainingTime() <= nextTickWithinMs,
             qPrintable(QString::number(f.dialog().activeTimer(0)->remainingTime())));
    QVERIFY(f.powerCalls().isEmpty());
}

void tst_AcrossSleep::wakeCountsOnlyFromTheLoginManager_data()
{
    QTest::addColumn<Impostor::Delivery>("delivery");

    // D-Bus delivers a signal addressed to one connection whatever that connection has subscribed
    // to, so the bus's own filtering does not decide this row.
    QTest::newRow("another to it alone") << Impostor::Delivery::Unicast;
    QTest::newRow("another to all") << Impostor::Delivery::Broadcast;
}

// Any connection on the system bus can say the machine woke; only the login
// manager's word counts, until the next tick finds the sleep.
void tst_AcrossSleep::wakeCountsOnlyFromTheLoginManager()
{
    QFETCH(Impostor::Delivery, delivery);

    harness::StandInLoginManager &logind = TimerDlgFixture::testBed().loginManager();
    // A second connection on the same bus, able to send the same signal under another sender.
    const Impostor other(TimerDlgFixture::testBed().systemBus(), logind.service());
    TimerDlgFixture f(countdownSettings("30", 2, settings::mode::Shutdown, "0",
                                        {{"WarnBefore", "0"}, {"Beep", "0"}}));
    f.click(IDOK);
    {
        // The block ends the repeated announcements once the count shows 29. If they went on, the
        // next one would reveal the ten minutes below, and the check that the other connection's
        // word changes nothing would fail.
        const Sleep listening{minutes(1)}; // the window has subscribed once it is heard
        QTRY_COMPARE_WITH_TIMEOUT(f.countEdit()->text(), "29", 5000);
    }

    SleepWatch::pretendSlept(minutes(10), false);
    other.emitSignal(delivery, "PrepareForSleep", {false});
    // That nothing happens cannot be polled for, so the signal gets a fixed time to arrive and be
    // ignored.
    QTest::qWait(300);
    QCOMPARE(f.countEdit()->text(), "29");

    // The same signal from the right sender brings 29 down to 19, which proves that the sleep was
    // there to be found all along.
    logind.announce("PrepareForSleep", false);
    QTRY_COMPARE_WITH_TIMEOUT(f.countEdit()->text(), "19", 5000);
    QVERIFY(f.counting());
    QVERIFY(f.powerCalls().isEmpty());
}

void tst_AcrossSleep::zeroPassedAsleepPausesWithoutActing()
{
    TimerDlgFixture f(countdownSettings("30", 2, settings::mode::Shutdown, "1", {{"Beep", "0"}}));
    f.click(IDOK);
    // Ten minutes longer than the 30 on the count, so zero falls within the sleep. The window must
    // then say so and wait for Go, even with a forced shut down set.
    const Sleep sleep{minutes(40)};

    QTRY_COMPARE_WITH_TIMEOUT(f.messages().texts.size(), 1, 5000);
    QVERIFY2(f.messages().texts.first().contains("while the computer was asleep"),
             qPrintable(f.messages().texts.first()));
    QCOMPARE(f.countEdit()->text(), "0");
    QCOMPARE(f.shownText(IDOK), "Go");
    QVERIFY(!f.counting());
    // Leaves time for a request sent late, which would otherwise slip past the check.
    QTest::qWait(300);
    QVERIFY(f.powerCalls().isEmpty());
}

void tst_AcrossSleep::warningDueWhileAsleepComesOnWaking_data()
{
    QTest::addColumn<int>("sleptMs");
    QTest::addColumn<bool>("warned");

    // 30 minutes are 1800 seconds. After 1770 asleep 30 remain, inside the lead of 60, so the
    // warning is due on waking; after 600 there are 1200 left, and it is not.
    QTest::newRow("30 s left of a 60 s lead") << 1770000 << true;
    QTest::newRow("20 minutes left") << 600000 << false;
}

void tst_AcrossSleep::warningDueWhileAsleepComesOnWaking()
{
    QFETCH(int, sleptMs);
    QFETCH(bool, warned);

    TimerDlgFixture f(countdownSettings("30", 2, settings::mode::Suspend, "0",
                                        {{"WarnBefore", "60"}, {"Beep", "0"}}));
    f.click(IDOK);
    const Sleep sleep{milliseconds(sleptMs)};

    // A warning can be polled for, its absence cannot, hence the fixed second of waiting. The
    // comparison below then also catches a second warning.
    if (warned)
        QTRY_COMPARE_WITH_TIMEOUT(notifications(), 1, 5000);
    else
        QTest::qWait(1000);
    QCOMPARE(notifications(), warned ? 1 : 0);
    QVERIFY(f.counting());
    QVERIFY(f.powerCalls().isEmpty());
}

// Warned at Go of 100 seconds; 40 of them pass asleep.
void tst_AcrossSleep::aShownWarningSaysWhatIsLeftOnWaking()
{
    // The lead of 120 seconds is longer than the whole count, so the warning is due as soon as Go
    // is pressed.
    TimerDlgFixture f(countdownSettings("100", settings::unit::Seconds, settings::mode::Suspend,
                                        "0", {{"WarnBefore", "120"}, {"Beep", "0"}}));
    f.click(IDOK);
    QTRY_COMPARE_WITH_TIMEOUT(notifications(), 1, 5000);
    QVERIFY2(summaries().first().startsWith("Suspend in 100 seconds") ||
                 summaries().first().startsWith("Suspend in 99 seconds"),
             qPrintable(summaries().first()));
    const Sleep sleep{seconds(40)};

    // The server records the renewed warning as a second entry, and the last one is what the user
    // now reads. 100 less 40 is 60, or 59 if a second has gone by meanwhile.
    QTRY_COMPARE_WITH_TIMEOUT(notifications(), 2, 5000);
    const QString now = summaries().last();
    QVERIFY2(now == "Suspend in 60 seconds" || now == "Suspend in 59 seconds", qPrintable(now));
    QVERIFY(f.counting());
    QVERIFY(f.powerCalls().isEmpty());
}

// Without a sleep the ticks rule: one step a tick, however the real clock stands.
void tst_AcrossSleep::aTickWithoutSleepStepsOnce()
{
    TimerDlgFixture f(countdownSettings("30", 2, settings::mode::Shutdown, "0",
                                        {{"WarnBefore", "0"}, {"Beep", "0"}}));
    f.click(IDOK);
    // Hardly any real time has passed since Go, yet the tick takes a whole minute off. A window
    // that reckoned from the clock alone would still show 30.
    f.tick();
    QCOMPARE(f.countEdit()->text(), "29");
    f.tick();
    QCOMPARE(f.countEdit()->text(), "28");
}

namespace {

// As the command line gives --at: the count in minutes, and the moment.
RunOverrides atRun(milliseconds toZero)
{
    // Rounds up to whole minutes: 1800000 ms give 30, 90500 give 2 and 1500 give 1. The exact
    // moment travels separately below, so nothing is lost by it.
    const int minutes = int((toZero.count() + 59999) / 60000);
    // The fields are filled by position, so their order has to match the struct's. The moment
    // comes from SleepWatch's clock, the one that pretendClockSet moves, and not from the
    // system's.
    return RunOverrides{minutes,
                        settings::unit::Minutes,
                        settings::mode::Shutdown,
                        0,
                        true,
                        SleepWatch::wallNow().addMSecs(toZero.count()),
                        {}};
}

} // namespace

void tst_AcrossSleep::atFollowsTheWallClock_data()
{
    QTest::addColumn<int>("clockSetMs");
    QTest::addColumn<QString>("left"); // empty: zero, and the action

    // From 30 minutes to go: a clock ten minutes later leaves 20, one ten minutes earlier leaves
    // 40, and 40 minutes later lies ten past zero.
    QTest::newRow("set 10 minutes later") << 600000 << "20";
    QTest::newRow("set 10 minutes earlier") << -600000 << "40";
    QTest::newRow("set past the time") << 2400000 << "";
}

void tst_AcrossSleep::atFollowsTheWallClock()
{
    QFETCH(int, clockSetMs);
    QFETCH(QString, left);

    // The settings say 60 and the run says 30; the checks below show that the run wins, and that
    // it counts without Go being pressed.
    TimerDlgFixture f(countdownSettings("60", 2, settings::mode::Shutdown, "0",
                                        {{"WarnBefore", "0"}, {"Beep", "0"}}),
                      atRun(minutes(30)));
    QCOMPARE(f.countEdit()->text(), "30");
    QVERIFY(f.counting());
    SleepWatch::pretendClockSet(milliseconds(clockSetMs));

    // With the clock set past the time zero is acted on, without a message, unlike a zero that
    // passed asleep. No lead is set here, so no warning comes in between.
    if (left.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(f.powerCalls(), QStringList{"Shutdown"}, 5000);
        QVERIFY(f.messages().texts.isEmpty());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(f.countEdit()->text(), left, 5000);
        QVERIFY(f.counting());
        QVERIFY(f.powerCalls().isEmpty());
    }
}

void tst_AcrossSleep::atFallsOnItsTimeNotOnAWholeMinute()
{
    TimerDlgFixture f(countdownSettings("60", 2, settings::mode::Shutdown, "0",
                                        {{"WarnBefore", "0"}, {"Beep", "0"}}),
                      atRun(milliseconds(90500)));
    QCOMPARE(f.countEdit()->text(), "2");
    // 90.5 seconds show as 2, so the first step is due after 30.5 seconds and the second a full
    // minute later. The lower bound leaves a slow machine five and a half seconds to get here.
    const int firstTickMs = f.dialog().activeTimer(0)->remainingTime();
    QVERIFY2(firstTickMs > 25000 && firstTickMs <= 30500, qPrintable(QString::number(firstTickMs)));
}

void tst_AcrossSleep::atFollowsTheTimeZone_data()
{
    QTest::addColumn<QByteArray>("zone"); // as TZ gives it, east of UTC below 0
    QTest::addColumn<QString>("left");    // empty: zero, and the action

    // An hour west the clock reads 60 minutes less, so 30 to go become 90. A quarter of an hour
    // east leaves 15, and a whole hour east puts the time 30 minutes behind.
    QTest::newRow("an hour west") << QByteArray("WST+1") << "90";
    QTest::newRow("a quarter of an hour east") << QByteArray("EST-0:15") << "15";
    QTest::newRow("an hour east, past the time") << QByteArray("EST-1") << "";
}

// --at 12:30 is 12:30 on the clock of the zone the machine is in, when that changes too.
void tst_AcrossSleep::atFollowsTheTimeZone()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, left);

    // Made before atRun reads the clock, so that the moment is reckoned in the starting zone, and
    // kept until the window has gone.
    const ZoneForTest utc;
    TimerDlgFixture f(countdownSettings("60", 2, settings::mode::Shutdown, "0",
                                        {{"WarnBefore", "0"}, {"Beep", "0"}}),
                      atRun(minutes(30)));
    QCOMPARE(f.countEdit()->text(), "30");
    const QString zeroShown = f.countEdit()->toolTip();

    ZoneForTest::set(zone);

    if (left.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(f.powerCalls(), QStringList{"Shutdown"}, 5000);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(f.countEdit()->text(), left, 5000);
        QVERIFY(f.counting());
        QCOMPARE(f.countEdit()->toolTip(), zeroShown); // the same time of day
        QVERIFY(f.powerCalls().isEmpty());
    }
}

void tst_AcrossSleep::aCountdownDoesNotMoveWithTheClock()
{
    TimerDlgFixture plain(countdownSettings("30", 2, settings::mode::Shutdown, "0",
                                            {{"WarnBefore", "0"}, {"Beep", "0"}}));
    plain.click(IDOK);
    // Were this countdown tied to the time of day, it would now show 20.
    SleepWatch::pretendClockSet(minutes(10));
    QTest::qWait(200);
    QCOMPARE(plain.countEdit()->text(), "30");
}

void tst_AcrossSleep::aCountdownShowsItsZeroOnTheNewZonesClock()
{
    const ZoneForTest utc;
    TimerDlgFixture f(countdownSettings("30", 2, settings::mode::Shutdown, "0",
                                        {{"WarnBefore", "0"}, {"Beep", "0"}}));
    f.click(IDOK);
    const QString zeroShown = f.countEdit()->toolTip();
    // Also guards the mid(8) below, which cuts off exactly these eight characters.
    QVERIFY2(zeroShown.startsWith("Zero at "), qPrintable(zeroShown));

    ZoneForTest::set("WST+1");

    // Reads the time back out of the tooltip in the locale's own format, takes an hour off and
    // writes it the same way. QTime wraps at midnight, so 00:10 turns into 23:10.
    const QString hourEarlier =
        "Zero at " +
        QLocale().toString(
            QTime::fromString(zeroShown.mid(8), QLocale().timeFormat(QLocale::ShortFormat))
                .addSecs(-3600),
            QLocale::ShortFormat);
    QTRY_COMPARE_WITH_TIMEOUT(f.countEdit()->toolTip(), hourEarlier, 5000);
    QCOMPARE(f.dialog().toolTip(), hourEarlier);
    // Only the time of day shown has changed: the real time left is the same in any zone.
    QCOMPARE(f.countEdit()->text(), "30");
}

void tst_AcrossSleep::aZeroMovedIntoThePastIsWarnedOfFirst_data()
{
    QTest::addColumn<Move>("how");

    QTest::newRow("the clock set past the time") << Move::ClockSetPast;
    QTest::newRow("a zone an hour east") << Move::ZoneEastPast;
}

// --at's zero moved behind the clock: the warning comes at once, and zero a
// lead after it, never at once without a word.
void tst_AcrossSleep::aZeroMovedIntoThePastIsWarnedOfFirst()
{
    QFETCH(Move, how);
    // Short enough to sit out in a test, and far less than the 30 minutes to go, so no warning can
    // be due before the move.
    constexpr int LeadSeconds = 4;

    const ZoneForTest zone;
    TimerDlgFixture f(
        countdownSettings("60", 2, settings::mode::Shutdown, "1",
                          {{"WarnBefore", QString::number(LeadSeconds)}, {"Beep", "0"}}),
        atRun(minutes(30)));
    QVERIFY(f.counting());
    QElapsedTimer clock;
    // Started before the move, so the time measured can only be longer than the lead itself.
    clock.start();
    move(how);

    QTRY_COMPARE_WITH_TIMEOUT(notifications(), 1, 5000);
    const QString said = summaries().first();
    // One second may have gone by before the text was made, so both 4 and 3 are right.
    QVERIFY2(said == QString("Shut down in %1 seconds").arg(LeadSeconds) ||
                 said == QString("Shut down in %1 seconds").arg(LeadSeconds - 1),
             qPrintable(said));
    QVERIFY(f.powerCalls().isEmpty());
    QVERIFY(f.counting());
    QTRY_COMPARE_WITH_TIMEOUT(f.powerCalls(), QStringList{"Shutdown"}, 15000);
    // A loaded machine may be late, never early.
    QVERIFY2(clock.elapsed() >= LeadSeconds * 1000 - 300,
             qPrintable(QString::number(clock.elapsed())));
}

void tst_AcrossSleep::aZeroThatDidNotBeginStaysPaused_data()
{
    QTest::addColumn<Move>("how");

    // This and the next row put a zero already passed back into the future, by about ten minutes
    // and an hour, where a countdown still following the clock would start again. The third adds a
    // sleep after zero.
    QTest::newRow("the clock set back") << Move::ClockSetBack;
    QTest::newRow("a zone an hour west") << Move::ZoneWest;
    QTest::newRow("a sleep after it") << Move::Sleep;
}

// An --at zero whose shut down did not begin: nothing brings it back to life,
// nothing is asked again, and nothing says zero passed asleep.
void tst_AcrossSleep::aZeroThatDidNotBeginStaysPaused()
{
    QFETCH(Move, how);

    const ZoneForTest zone;
    // Asked, and never begun: the stand-in says nothing of a shut down.
    qputenv("NOCTAVO2_START_TIMEOUT_MS", "700");
    // A failed check leaves the function at once, and cleanup does not touch this variable, so the
    // guard unsets it on each way out.
    const auto asBefore = qScopeGuard([] { qunsetenv("NOCTAVO2_START_TIMEOUT_MS"); });
    TimerDlgFixture f(countdownSettings("60", 2, settings::mode::Shutdown, "0",
                                        {{"WarnBefore", "0"}, {"Beep", "0"}}),
                      atRun(milliseconds(1500)));
    // Has to come within the second and a half before zero, since the run is already counting.
    f.setAnnouncing(false);
    QTRY_COMPARE_WITH_TIMEOUT(f.messages().texts.size(), 1, 10000);
    QVERIFY2(f.messages().texts.first().startsWith("Could not shut down"),
             qPrintable(f.messages().texts.first()));

    move(how);
    // Time for the window to notice the move and do something about it, before the checks that it
    // did nothing.
    QTest::qWait(500);

    QVERIFY(!f.counting());
    // Still the one message and, below, the one request from before the move.
    QCOMPARE(f.messages().texts.size(), 1);
    QCOMPARE(f.powerCalls(), QStringList{"Shutdown"});
    QCOMPARE(f.notPausedAtZero(), QString());
}

QTEST_MAIN(tst_AcrossSleep)
#include "tst_acrosssleep.moc"
