#include "harness/StandIns.h"
#include "platform/ui/SleepWatch.h"
#include "settings/SettingCodes.h"
#include "ui/Resource.h"
#include "ui/TimerDlgFixture.h"

#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono;
using harness::MockCall;
using platform::IDOK;
using platform::SleepWatch;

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
    void zeroPassedAsleepPausesWithoutActing();
    void warningDueWhileAsleepComesOnWaking_data();
    void warningDueWhileAsleepComesOnWaking();
    void aTickWithoutSleepStepsOnce();
    void atFollowsTheWallClock_data();
    void atFollowsTheWallClock();
    void atFallsOnItsTimeNotOnAWholeMinute();
    void aCountdownDoesNotMoveWithTheClock();

private:
    int notifications() const;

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
    int count = 0;
    for (const MockCall &call : m_server->calls())
        count += call.method == QLatin1String("Notify");
    return count;
}

void tst_AcrossSleep::countCatchesUpOnWaking_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("sleptMs");
    QTest::addColumn<QString>("left");
    QTest::addColumn<int>("nextTickWithinMs"); // the period under way ends on time

    QTest::newRow("10 of 30 minutes") << 2 << "30" << 600000 << "20" << 60000;
    QTest::newRow("a part of a second") << 1 << "100" << 30500 << "70" << 500;
    QTest::newRow("an hour and a half of 3 hours") << 3 << "3" << 5400000 << "2" << 1800000;
}

void tst_AcrossSleep::countCatchesUpOnWaking()
{
    QFETCH(int, unit);
    QFETCH(QString, count);
    QFETCH(int, sleptMs);
    QFETCH(QString, left);
    QFETCH(int, nextTickWithinMs);

    TimerDlgFixture f(countdownSettings(count, unit, settings::mode::Shutdown, "0",
                                        {{"WarnBefore", "0"}, {"Beep", "0"}}));
    f.click(IDOK);
    const QString unitText = f.dialog().windowTitle().section(' ', 1);
    SleepWatch::pretendSlept(milliseconds(sleptMs));

    QTRY_COMPARE_WITH_TIMEOUT(f.countEdit()->text(), left, 5000);
    QCOMPARE(f.dialog().windowTitle(), left + ' ' + unitText);
    QVERIFY(f.counting());
    QVERIFY2(f.dialog().activeTimer(0)->remainingTime() <= nextTickWithinMs,
             qPrintable(QString::number(f.dialog().activeTimer(0)->remainingTime())));
    QVERIFY(f.powerCalls().isEmpty());
}

void tst_AcrossSleep::zeroPassedAsleepPausesWithoutActing()
{
    TimerDlgFixture f(countdownSettings("30", 2, settings::mode::Shutdown, "1", {{"Beep", "0"}}));
    f.click(IDOK);
    SleepWatch::pretendSlept(minutes(40));

    QTRY_COMPARE_WITH_TIMEOUT(f.messages().texts.size(), 1, 5000);
    QVERIFY2(f.messages().texts.first().contains("while the computer was asleep"),
             qPrintable(f.messages().texts.first()));
    QCOMPARE(f.countEdit()->text(), "0");
    QCOMPARE(f.shownText(IDOK), "Go");
    QVERIFY(!f.counting());
    QTest::qWait(300);
    QVERIFY(f.powerCalls().isEmpty());
}

void tst_AcrossSleep::warningDueWhileAsleepComesOnWaking_data()
{
    QTest::addColumn<int>("sleptMs");
    QTest::addColumn<bool>("warned");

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
    SleepWatch::pretendSlept(milliseconds(sleptMs));

    if (warned)
        QTRY_COMPARE_WITH_TIMEOUT(notifications(), 1, 5000);
    else
        QTest::qWait(1000);
    QCOMPARE(notifications(), warned ? 1 : 0);
    QVERIFY(f.counting());
    QVERIFY(f.powerCalls().isEmpty());
}

// Without a sleep the ticks rule: one step a tick, however the real clock stands.
void tst_AcrossSleep::aTickWithoutSleepStepsOnce()
{
    TimerDlgFixture f(countdownSettings("30", 2, settings::mode::Shutdown, "0",
                                        {{"WarnBefore", "0"}, {"Beep", "0"}}));
    f.click(IDOK);
    f.tick();
    QCOMPARE(f.countEdit()->text(), "29");
    f.tick();
    QCOMPARE(f.countEdit()->text(), "28");
}

namespace {

// As the command line gives --at: the count in minutes, and the moment.
RunOverrides atRun(milliseconds toZero)
{
    const int minutes = int((toZero.count() + 59999) / 60000);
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

    QTest::newRow("set 10 minutes later") << 600000 << "20";
    QTest::newRow("set 10 minutes earlier") << -600000 << "40";
    QTest::newRow("set past the time") << 2400000 << "";
}

void tst_AcrossSleep::atFollowsTheWallClock()
{
    QFETCH(int, clockSetMs);
    QFETCH(QString, left);

    TimerDlgFixture f(countdownSettings("60", 2, settings::mode::Shutdown, "0",
                                        {{"WarnBefore", "0"}, {"Beep", "0"}}),
                      atRun(minutes(30)));
    QCOMPARE(f.countEdit()->text(), "30");
    QVERIFY(f.counting());
    SleepWatch::pretendClockSet(milliseconds(clockSetMs));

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
    const int firstTickMs = f.dialog().activeTimer(0)->remainingTime();
    QVERIFY2(firstTickMs > 25000 && firstTickMs <= 30500, qPrintable(QString::number(firstTickMs)));
}

void tst_AcrossSleep::aCountdownDoesNotMoveWithTheClock()
{
    TimerDlgFixture plain(countdownSettings("30", 2, settings::mode::Shutdown, "0",
                                            {{"WarnBefore", "0"}, {"Beep", "0"}}));
    plain.click(IDOK);
    SleepWatch::pretendClockSet(minutes(10));
    QTest::qWait(200);
    QCOMPARE(plain.countEdit()->text(), "30");
}

QTEST_MAIN(tst_AcrossSleep)
#include "tst_acrosssleep.moc"
