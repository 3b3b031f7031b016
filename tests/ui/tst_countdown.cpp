/*
 * Drives a Countdown by hand and compares its count, the time left and its zero with values worked
 * out in tables. A function ending in _data fills the rows for the test of the same name, and each
 * row starts from a fresh Countdown. Nothing waits for time to pass: ticks are handed in as
 * numbers, and sleeps and clock sets are pretended through SleepWatch. Times to count to are taken
 * from SleepWatch::wallNow(), the clock those pretended sets act on.
 */
#include "platform/ui/SleepWatch.h"
#include "ui/Countdown.h"

#include <QSignalSpy>
#include <QTest>

#include <chrono>

using namespace std::chrono;
using platform::SleepWatch;
using Phase = Countdown::Phase;
using CatchUp = Countdown::CatchUp;

// Test tables hold their cells by meta type, so CatchUp has to be one before addColumn and QFETCH
// can use it.
Q_DECLARE_METATYPE(CatchUp)

namespace {

constexpr int Minute = 60000;
// Reading the clocks twice on a loaded machine.
constexpr qint64 SlackMs = 500;

// Time left only shrinks between start and the check, so the slack lies on one side: for 5000,
// 4501 to 5000 pass, while 4500 and 5001 fail.
bool near(qint64 actual, qint64 expected)
{
    return actual <= expected && actual > expected - SlackMs;
}

// Counting, as the window leaves it after Go.
void startCounting(Countdown &countdown, int count, int periodMs, milliseconds lead = {},
                   std::optional<QDateTime> at = std::nullopt)
{
    // The count is never refused here. A test that needs a refused one calls start() itself.
    countdown.start(count, periodMs, false, at);
    countdown.setLead(lead);
    countdown.setPhase(Phase::Counting);
}

} // namespace

// The countdown without its window: where zero is, what is left, and how
// ticks, Postpone, sleeps and clock sets move them.
class tst_Countdown : public QObject
{
    Q_OBJECT

private slots:
    void startPutsZeroAWholeCountAway_data();
    void startPutsZeroAWholeCountAway();
    void atSetsZeroAndTheCount_data();
    void atSetsZeroAndTheCount();
    void ticksStopAtZero_data();
    void ticksStopAtZero();
    void postponeMovesZeroWithinTheRange_data();
    void postponeMovesZeroWithinTheRange();
    void catchUp_data();
    void catchUp();
    void onlyACountingCountdownHasAZero_data();
    void onlyACountingCountdownHasAZero();
    void changesAreSignalled();
};

void tst_Countdown::startPutsZeroAWholeCountAway_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("periodMs");
    QTest::addColumn<qint64>("leftMs");

    QTest::newRow("30 minutes") << 30 << Minute << qint64(30) * Minute;
    QTest::newRow("5 seconds") << 5 << 1000 << qint64(5000);
    // 10,800,000,000 ms is more than a 32-bit int holds, so the factors are widened before they
    // are multiplied.
    QTest::newRow("3000 hours") << 3000 << 3600000 << qint64(3000) * 3600000;
    // A count of 0 still gets one whole period, so 1000 ms are left and not 0.
    QTest::newRow("zero: acts at the first tick") << 0 << 1000 << qint64(1000);
}

void tst_Countdown::startPutsZeroAWholeCountAway()
{
    QFETCH(int, count);
    QFETCH(int, periodMs);
    QFETCH(qint64, leftMs);

    Countdown countdown;
    startCounting(countdown, count, periodMs);
    QCOMPARE(countdown.count(), count);
    QVERIFY2(near(countdown.left().count(), leftMs),
             qPrintable(QString::number(countdown.left().count())));
    // With no time given, the first tick is a full period away, whatever the count.
    QCOMPARE(countdown.firstTickMs(), periodMs);
    // zeroTime() adds what is left on the boot clock to the wall clock, each
    // read to the millisecond: one more may come of the two roundings.
    const qint64 zeroOnTheWall = SleepWatch::wallNow().msecsTo(countdown.zeroTime());
    QVERIFY2(near(zeroOnTheWall, leftMs + 1), qPrintable(QString::number(zeroOnTheWall)));
    // A plain countdown keeps no wall clock time, which is why setting the clock leaves it alone
    // in catchUp().
    QVERIFY(!countdown.wallZero());
}

void tst_Countdown::atSetsZeroAndTheCount_data()
{
    QTest::addColumn<qint64>("atMs"); // from now
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("count");
    QTest::addColumn<qint64>("leftMs");
    QTest::addColumn<qint64>("firstTickMs");

    // A begun minute counts as a whole one: 90.5 s make a count of 2. The odd part comes first, so
    // the first tick is due after 90.5 - 60 = 30.5 s and the second a full minute later, at zero.
    QTest::newRow("90.5 s away") << qint64(90500) << false << 2 << qint64(90500) << qint64(30500);
    QTest::newRow("whole minutes")
        << qint64(10) * Minute << false << 10 << qint64(10) * Minute << qint64(Minute);
    QTest::newRow("already past: the count as given")
        << qint64(-Minute) << false << 7 << qint64(7) * Minute << qint64(Minute);
    // A refused count wins over a time that is still to come: the 7 stays, with seven full minutes
    // left.
    QTest::newRow("refused count: never the time")
        << qint64(90500) << true << 7 << qint64(7) * Minute << qint64(Minute);
}

void tst_Countdown::atSetsZeroAndTheCount()
{
    QFETCH(qint64, atMs);
    QFETCH(bool, refused);
    QFETCH(int, count);
    QFETCH(qint64, leftMs);
    QFETCH(qint64, firstTickMs);

    Countdown countdown;
    // The 7 is what start() falls back on when it does not use the time. The rows that do use it
    // must therefore expect another count, because the wallZero() check below tells the two cases
    // apart by it.
    countdown.start(7, Minute, refused, SleepWatch::wallNow().addMSecs(atMs));
    QCOMPARE(countdown.count(), count);
    QVERIFY2(near(countdown.left().count(), leftMs),
             qPrintable(QString::number(countdown.left().count())));
    QVERIFY2(near(countdown.firstTickMs(), firstTickMs) || countdown.firstTickMs() == firstTickMs,
             qPrintable(QString::number(countdown.firstTickMs())));
    QCOMPARE(countdown.wallZero().has_value(), count != 7);
    QCOMPARE(countdown.refused(), refused);
}

void tst_Countdown::ticksStopAtZero_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("atZero");

    QTest::newRow("one tick") << 3 << 1 << 2 << false;
    QTest::newRow("the last") << 1 << 1 << 0 << true;
    // Five ticks on a count of 2 end at 0 and not at -3, and ticked() still reports zero.
    QTest::newRow("held up past zero") << 2 << 5 << 0 << true;
    // Being below zero is not the same as reaching it: -5 goes on to -7 and ticked() answers
    // false.
    QTest::newRow("a refused count below zero runs on") << -5 << 2 << -7 << false;
}

void tst_Countdown::ticksStopAtZero()
{
    QFETCH(int, count);
    QFETCH(int, ticks);
    QFETCH(int, after);
    QFETCH(bool, atZero);

    Countdown countdown;
    countdown.start(count, 1000, count < 0);
    QCOMPARE(countdown.ticked(ticks), atZero);
    QCOMPARE(countdown.count(), after);
}

void tst_Countdown::postponeMovesZeroWithinTheRange_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("added");

    QTest::newRow("ten more") << 5 << 10;
    // 2995 + 10 would pass the most, 3000, so only 5 are added, and postpone() returns those 5.
    QTest::newRow("up to the most") << 2995 << 5;
    // A count already past 3000 is not pulled back to it: nothing is added and zero does not move.
    QTest::newRow("a count beyond the most stays") << 5000 << 0;
}

void tst_Countdown::postponeMovesZeroWithinTheRange()
{
    QFETCH(int, count);
    QFETCH(int, added);

    Countdown countdown;
    // Started with a time so that there is a wallZero() to read. Both zeros, on the boot clock and
    // on the wall clock, have to move by the same amount.
    startCounting(countdown, count, Minute, {},
                  SleepWatch::wallNow().addMSecs(qint64(count) * Minute));
    const QDateTime wallBefore = *countdown.wallZero();
    const milliseconds zeroBefore = countdown.zeroSinceBoot();
    QCOMPARE(countdown.postpone(10, 3000), added);
    QCOMPARE(countdown.count(), count + added);
    // Two fixed points are compared here, not the time left, so the difference has to be exact and
    // needs no slack.
    QCOMPARE((countdown.zeroSinceBoot() - zeroBefore).count(), qint64(added) * Minute);
    QCOMPARE(wallBefore.msecsTo(*countdown.wallZero()), qint64(added) * Minute);
}

void tst_Countdown::catchUp_data()
{
    QTest::addColumn<bool>("at"); // counts to --at's time
    QTest::addColumn<int>("leadMs");
    QTest::addColumn<int>("sleptMs");    // asleep, unseen by any watch
    QTest::addColumn<int>("clockSetMs"); // the wall clock set by that much
    QTest::addColumn<CatchUp>("found");
    QTest::addColumn<qint64>("leftMs"); // after it
    QTest::addColumn<int>("count");

    QTest::newRow("nothing happened")
        << false << 0 << 0 << 0 << CatchUp::Unchanged << qint64(30) * Minute << 30;
    QTest::newRow("a sleep") << false << 0 << 10 * Minute << 0 << CatchUp::Recounted
                             << qint64(20) * Minute << 20;
    // 30 minutes less 40 asleep leave zero 10 minutes behind. The count stays at 30, since nothing
    // is recounted once zero has passed in a sleep.
    QTest::newRow("a sleep past zero")
        << false << 0 << 40 * Minute << 0 << CatchUp::PassedAsleep << qint64(-10) * Minute << 30;
    QTest::newRow("a clock set: a countdown stays")
        << false << 0 << 0 << 10 * Minute << CatchUp::Unchanged << qint64(30) * Minute << 30;
    QTest::newRow("a clock set: --at follows")
        << true << 0 << 0 << 10 * Minute << CatchUp::Recounted << qint64(20) * Minute << 20;
    // The time to count to stays put while the clock goes back 10 minutes, so 30 minutes become 40
    // and the count grows with them.
    QTest::newRow("set back: --at further off")
        << true << 0 << 0 << -10 * Minute << CatchUp::Recounted << qint64(40) * Minute << 40;
    // The clock now stands 10 minutes past the time, so zero is put one lead, 4000 ms, from now.
    // Those 4 seconds are part of one minute, hence a count of 1.
    QTest::newRow("set past --at: a lead from now")
        << true << 4000 << 0 << 40 * Minute << CatchUp::Recounted << qint64(4000) << 1;
    // Without a lead, zero stays 10 minutes behind, but the count becomes 1 and not a negative
    // number, so a single tick ends it.
    QTest::newRow("set past --at, no warning: now")
        << true << 0 << 0 << 40 * Minute << CatchUp::Recounted << qint64(-10) * Minute << 1;
}

void tst_Countdown::catchUp()
{
    QFETCH(bool, at);
    QFETCH(int, leadMs);
    QFETCH(int, sleptMs);
    QFETCH(int, clockSetMs);
    QFETCH(CatchUp, found);
    QFETCH(qint64, leftMs);
    QFETCH(int, count);

    Countdown countdown;
    startCounting(countdown, 30, Minute, milliseconds(leadMs),
                  at ? std::optional(SleepWatch::wallNow().addMSecs(qint64(30) * Minute))
                     : std::nullopt);
    SleepWatch::pretendSlept(milliseconds(sleptMs), false);
    SleepWatch::pretendClockSet(milliseconds(clockSetMs));

    // The argument tells of a clock set only. A sleep is not announced, so catchUp() has to find
    // it for itself in the rows that sleep.
    QCOMPARE(countdown.catchUp(clockSetMs != 0), found);
    QVERIFY2(near(countdown.left().count(), leftMs),
             qPrintable(QString::number(countdown.left().count())));
    QCOMPARE(countdown.count(), count);
    // The next tick must lie ahead and within one period even when zero is already behind, as in
    // the last row.
    if (found == CatchUp::Recounted)
        QVERIFY2(countdown.nextTickMs() <= Minute && countdown.nextTickMs() > 0,
                 qPrintable(QString::number(countdown.nextTickMs())));
    // Seen once: a second look finds nothing new.
    QCOMPARE(countdown.catchUp(false), CatchUp::Unchanged);
}

// Every row starts with the same count and time, so phase and refusal alone decide whether there
// is a zero.
void tst_Countdown::onlyACountingCountdownHasAZero_data()
{
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("hasZero");

    QTest::newRow("counting") << Phase::Counting << false << true;
    QTest::newRow("counting a refused count") << Phase::Counting << true << false;
    QTest::newRow("idle") << Phase::Idle << false << false;
    QTest::newRow("waiting") << Phase::Waiting << false << false;
    QTest::newRow("requesting") << Phase::Requesting << false << false;
    QTest::newRow("at zero") << Phase::AtZero << false << false;
    QTest::newRow("paused at zero") << Phase::NotStarted << false << false;
}

// Nothing else is caught up with: a zero that did not begin stays where it was.
void tst_Countdown::onlyACountingCountdownHasAZero()
{
    QFETCH(Phase, phase);
    QFETCH(bool, refused);
    QFETCH(bool, hasZero);

    Countdown countdown;
    countdown.start(30, Minute, refused, SleepWatch::wallNow().addMSecs(qint64(30) * Minute));
    countdown.setPhase(phase);
    QCOMPARE(countdown.hasZero(), hasZero);
    // Both shifts are made, so a countdown that has a zero is bound to recount.
    SleepWatch::pretendClockSet(minutes(-10));
    SleepWatch::pretendSlept(minutes(1), false);
    QCOMPARE(countdown.catchUp(true) == CatchUp::Recounted, hasZero);
    // Having no zero is not the same as being paused: Waiting, Requesting and AtZero have none and
    // are not paused.
    QCOMPARE(countdown.paused(), phase == Phase::Idle || phase == Phase::NotStarted);
}

void tst_Countdown::changesAreSignalled()
{
    Countdown countdown;
    QSignalSpy changed(&countdown, &Countdown::changed);
    countdown.setPhase(Phase::Idle);
    // A new countdown is Idle already, and setting the phase it has emits nothing.
    QCOMPARE(changed.size(), 0); // as it was
    countdown.start(3, 1000, false);
    countdown.setPhase(Phase::Counting);
    countdown.ticked(1);
    countdown.postpone(10, 3000);
    // The count it already has, 12 after 3 - 1 + 10, adds no signal. The four counted below come
    // from start(), setPhase(), ticked() and postpone().
    countdown.setCount(countdown.count());
    QCOMPARE(changed.size(), 4);
}

// Runs on a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_Countdown)
#include "tst_countdown.moc"
