#include "TriggerRun.h"
#include "support/SleepingChild.h"

#include "harness/PrivateBus.h"
#include "harness/StandIns.h"

#include <QTest>

#include <ctime>

using harness::IdleMonitor;
using triggers::Standing;
using triggers::Wish;

namespace {

// A poll a second, and a loaded machine: more is a fault.
constexpr int FiresWithinMs = 5000;
// Covers two polls at one a second, with 200 ms to spare. It is for checks that nothing fires,
// which mean something only once a poll has seen the newest value.
constexpr int TwoPollsMs = 2200;
constexpr qint64 TenMinutesMs = 600000;

Wish idleFor(qint64 ms)
{
    // The empty second field is where a ProgramEnds wish names its program. The third is the idle
    // time needed in milliseconds, which standing gives back as neededMs.
    return Wish{Standing::Kind::Idle, {}, ms, {}};
}

} // namespace

// --after-idle with the desktop's idle time from stand-ins on a private
// session bus: GNOME's monitor in milliseconds, the screen saver service in
// seconds, and none at all.
class tst_IdleTime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firesOnceIdleLongEnough_data();
    void firesOnceIdleLongEnough();
    void withoutAnyMonitorWaitsSayingSo();
    void gnomesMonitorFirstWhereBothAnswer();
    void idleAfterAProgramWaitsForItsEndFirst();
    void loginManagersHintLast_data();
    void loginManagersHintLast();

private:
    harness::PrivateBus m_sessionBus{harness::PrivateBus::Kind::Session};
};

void tst_IdleTime::initTestCase()
{
    QString error;
    QVERIFY2(m_sessionBus.start(&error), qPrintable(error));
    // A client reads this variable when it connects; a connection made earlier would stay on the
    // desktop's own bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_sessionBus.address().toUtf8());
}

void tst_IdleTime::firesOnceIdleLongEnough_data()
{
    QTest::addColumn<IdleMonitor>("kind");
    QTest::newRow("GNOME's idle monitor") << IdleMonitor::Mutter;
    QTest::newRow("the screen saver service") << IdleMonitor::ScreenSaver;
}

void tst_IdleTime::firesOnceIdleLongEnough()
{
    QFETCH(IdleMonitor, kind);
    harness::StandInIdleMonitor monitor(m_sessionBus, kind);
    QString error;
    QVERIFY2(monitor.start(&error), qPrintable(error));
    // Whole seconds throughout: 180000 ms is exactly 180 for the service that counts in seconds,
    // so both rows can compare the same figure.
    monitor.setIdleMs(180000);

    TriggerRun run(idleFor(TenMinutesMs));
    // standing() can still be empty at first, so it is tested before heldMs is read through it.
    QTRY_VERIFY_WITH_TIMEOUT(run.waiter.standing() && run.waiter.standing()->heldMs == 180000,
                             FiresWithinMs);
    QCOMPARE(run.waiter.standing()->neededMs, TenMinutesMs);
    // Someone touched the machine: the count starts again.
    monitor.setIdleMs(2000);
    QTRY_VERIFY_WITH_TIMEOUT(run.waiter.standing()->heldMs == 2000, FiresWithinMs);
    // 599000 ms against 600000 needed: one second short, the smallest step the service counting in
    // seconds can show.
    monitor.setIdleMs(TenMinutesMs - 1000);
    QTest::qWait(TwoPollsMs);
    QVERIFY2(!run.fired(), "fired a second early");
    monitor.setIdleMs(TenMinutesMs);
    QTRY_VERIFY_WITH_TIMEOUT(run.fired(), FiresWithinMs);
    monitor.stop();
}

void tst_IdleTime::withoutAnyMonitorWaitsSayingSo()
{
    // One second needed against a wait of over two: a trigger that took the time since its own
    // start for idle time would fire here.
    TriggerRun run(idleFor(1000));
    QTRY_VERIFY_WITH_TIMEOUT(run.waiter.standing(), FiresWithinMs);
    // -1 says that no idle time is known, unlike 0, which is a reading that says the machine is in
    // use.
    QCOMPARE(run.waiter.standing()->heldMs, qint64(-1));
    QTest::qWait(TwoPollsMs);
    QVERIFY(!run.fired());
    QVERIFY(run.waiter.waiting());
}

// A GNOME session may also run a screen saver service, which counts only
// its own kind of activity: GNOME's monitor is the one believed.
void tst_IdleTime::gnomesMonitorFirstWhereBothAnswer()
{
    harness::StandInIdleMonitor gnome(m_sessionBus, IdleMonitor::Mutter);
    harness::StandInIdleMonitor screenSaver(m_sessionBus, IdleMonitor::ScreenSaver);
    QString error;
    QVERIFY2(gnome.start(&error), qPrintable(error));
    QVERIFY2(screenSaver.start(&error), qPrintable(error));
    gnome.setIdleMs(2000);
    screenSaver.setIdleMs(TenMinutesMs);

    TriggerRun run(idleFor(TenMinutesMs));
    // Either outcome ends the wait, so a wrong firing fails at the next check with its own message
    // and not as a timeout. Asking for heldMs >= 0 passes over a standing of -1, before any
    // reading.
    QTRY_VERIFY_WITH_TIMEOUT(run.fired() ||
                                 (run.waiter.standing() && run.waiter.standing()->heldMs >= 0),
                             FiresWithinMs);
    QVERIFY2(!run.fired(), "fired on the screen saver's count");
    QCOMPARE(run.waiter.standing()->heldMs, qint64(2000));
    QTest::qWait(TwoPollsMs);
    QVERIFY(!run.fired());
    gnome.setIdleMs(TenMinutesMs);
    QTRY_VERIFY_WITH_TIMEOUT(run.fired(), FiresWithinMs);
    screenSaver.stop();
    gnome.stop();
}

// "--after-exit PID --after-idle 10m": idle long enough counts only once the
// program has ended, and idle is then asked afresh.
void tst_IdleTime::idleAfterAProgramWaitsForItsEndFirst()
{
    harness::StandInIdleMonitor monitor(m_sessionBus, IdleMonitor::Mutter);
    QString error;
    QVERIFY2(monitor.start(&error), qPrintable(error));
    // Long enough before the run even starts, so that the running program alone holds the trigger
    // back.
    monitor.setIdleMs(TenMinutesMs);
    SleepingChild program;
    QVERIFY(program.waitForStarted());

    TriggerRun run({Wish{Standing::Kind::ProgramEnds, QString::number(program.processId()), 0, {}},
                    idleFor(TenMinutesMs)});
    QTRY_VERIFY_WITH_TIMEOUT(run.waiter.standing(), FiresWithinMs);
    QTest::qWait(TwoPollsMs);
    QVERIFY2(!run.fired(), "idle fired before the program it follows ended");
    QCOMPARE(run.waiter.standing()->kind, Standing::Kind::ProgramEnds);

    // Must come before the kill: with 600000 still set, the idle wish could be met as soon as its
    // turn came.
    monitor.setIdleMs(1000); // the program's end was someone's doing
    program.kill();
    program.waitForFinished();
    QTRY_VERIFY_WITH_TIMEOUT(run.waiter.standing() &&
                                 run.waiter.standing()->kind == Standing::Kind::Idle,
                             FiresWithinMs);
    QTest::qWait(TwoPollsMs);
    QVERIFY(!run.fired());
    monitor.setIdleMs(TenMinutesMs);
    QTRY_VERIFY_WITH_TIMEOUT(run.fired(), FiresWithinMs);
    monitor.stop();
}

void tst_IdleTime::loginManagersHintLast_data()
{
    QTest::addColumn<bool>("idle");
    QTest::addColumn<bool>("fires");
    QTest::newRow("not idle") << false << false;
    QTest::newRow("idle two minutes, one needed") << true << true;
}

// No desktop service and no X server: the login manager's hint, idle since a
// point on the monotonic clock.
void tst_IdleTime::loginManagersHintLast()
{
    QFETCH(bool, idle);
    QFETCH(bool, fires);
    harness::PrivateBus systemBus(harness::PrivateBus::Kind::System);
    QString error;
    QVERIFY2(systemBus.start(&error), qPrintable(error));
    const QByteArray before = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", systemBus.address().toUtf8());
    harness::DBusMock session(systemBus,
                              {"org.freedesktop.login1", "/org/freedesktop/login1/session/auto",
                               "org.freedesktop.login1.Session"});
    QVERIFY2(session.start(&error), qPrintable(error));
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Seconds and nanoseconds joined into microseconds: 5000 s and 250000000 ns give 5000250000.
    const quint64 nowUsec = quint64(now.tv_sec) * 1000000 + quint64(now.tv_nsec) / 1000;
    session.addProperty("IdleHint", idle);
    // 120000000 microseconds are 120 s, twice the 60000 ms wished for. Both branches become
    // quint64, so the property has the same unsigned 64-bit type in either row.
    session.addProperty("IdleSinceHintMonotonic",
                        QVariant::fromValue(idle ? nowUsec - 120000000 : 0));

    {
        // The inner block ends the run while the mock and its bus still exist, and before the
        // address is put back.
        TriggerRun run(idleFor(60000));
        if (fires) {
            QTRY_VERIFY_WITH_TIMEOUT(run.fired(), FiresWithinMs);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(run.waiter.standing(), FiresWithinMs);
            QCOMPARE(run.waiter.standing()->heldMs, qint64(0));
            QTest::qWait(TwoPollsMs);
            QVERIFY(!run.fired());
        }
    }
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", before);
}

QTEST_GUILESS_MAIN(tst_IdleTime)
#include "tst_idletime.moc"
