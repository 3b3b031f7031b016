#include "harness/StandIns.h"
#include "ui/Resource.h"
#include "ui/TimerDlgFixture.h"

#include <QProcess>
#include <QTest>

using harness::IdleMonitor;
using platform::IDOK;
using triggers::Standing;
using triggers::Wish;

namespace {

constexpr int WithinMs = 5000;
constexpr int TwoPollsMs = 2200;
constexpr qint64 TenMinutesMs = 600000;

const QMap<QString, QString> Stored{
    {"TimeValue", "60"}, {"TimeUnits", "2"}, {"ShutdownMode", "3"}, {"WarnBefore", "60"}};

RunOverrides waitingFor(const Wish &wish)
{
    RunOverrides run;
    run.count = 1;
    run.triggers = {wish};
    return run;
}

} // namespace

// The window while it waits for a trigger: its caption, Pause and Go, and
// the countdown with its warning once the trigger fires.
class tst_Waiting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void programEndedStartsTheCountdownWithItsWarning();
    void pauseStopsWaitingAndGoWaitsAgain();
    void inputAfterTheIdleTriggerFiredDoesNotStopTheCount();

private:
    int notifications() const;

    std::unique_ptr<harness::StandInNotificationServer> m_notifications;
    std::unique_ptr<harness::StandInIdleMonitor> m_idle;
};

void tst_Waiting::initTestCase()
{
    harness::PrivateBus &sessionBus = TimerDlgFixture::testBed().sessionBus();
    m_notifications = std::make_unique<harness::StandInNotificationServer>(sessionBus);
    m_idle = std::make_unique<harness::StandInIdleMonitor>(sessionBus, IdleMonitor::Mutter);
    QString error;
    QVERIFY2(m_notifications->start(&error), qPrintable(error));
    QVERIFY2(m_idle->start(&error), qPrintable(error));
}

void tst_Waiting::cleanup()
{
    m_notifications->clearCalls();
    m_idle->setIdleMs(0);
}

int tst_Waiting::notifications() const
{
    int count = 0;
    for (const harness::MockCall &call : m_notifications->calls())
        count += call.method == QLatin1String("Notify");
    return count;
}

void tst_Waiting::programEndedStartsTheCountdownWithItsWarning()
{
    QProcess child;
    child.start(QStringLiteral("sleep"), {QStringLiteral("300")});
    QVERIFY(child.waitForStarted());
    const QString pid = QString::number(child.processId());
    TimerDlgFixture f(Stored, waitingFor(Wish{Standing::Kind::ProgramEnds, pid}));

    QTRY_COMPARE_WITH_TIMEOUT(f.dialog().windowTitle(), "Waiting: process " + pid + " ends",
                              WithinMs);
    QCOMPARE(f.dialog().waitingText(), f.dialog().windowTitle());
    QCOMPARE(f.shownText(IDOK), QString("Pause"));
    QVERIFY(!f.counting());
    QVERIFY2(f.countEdit()->isEnabled(), "the window's controls stay as they are while waiting");
    QTest::qWait(TwoPollsMs);
    QCOMPARE(notifications(), 0);

    child.kill();
    child.waitForFinished();
    QTRY_VERIFY_WITH_TIMEOUT(f.counting(), WithinMs);
    QCOMPARE(f.dialog().windowTitle(), QString("1 Minutes"));
    QVERIFY(f.dialog().waitingText().isEmpty());
    QCOMPARE(f.shownText(IDOK), QString("Pause"));
    // A minute's count is within the warning's lead: it comes at once.
    QTRY_COMPARE_WITH_TIMEOUT(notifications(), 1, WithinMs);
    QVERIFY(f.powerCalls().isEmpty());
}

void tst_Waiting::pauseStopsWaitingAndGoWaitsAgain()
{
    m_idle->setIdleMs(180000);
    TimerDlgFixture f(Stored, waitingFor(Wish{Standing::Kind::Idle, {}, TenMinutesMs}));
    QTRY_COMPARE_WITH_TIMEOUT(f.dialog().windowTitle(), QString("Waiting: idle 3 of 10 min"),
                              WithinMs);

    f.click(IDOK);
    QCOMPARE(f.shownText(IDOK), QString("Go"));
    QCOMPARE(f.dialog().windowTitle(), QString("Noctavo 2"));
    QVERIFY(f.dialog().waitingText().isEmpty());
    m_idle->setIdleMs(TenMinutesMs);
    QTest::qWait(TwoPollsMs);
    QVERIFY2(!f.counting(), "a paused wait fired");
    QCOMPARE(f.dialog().windowTitle(), QString("Noctavo 2"));

    m_idle->setIdleMs(60000);
    f.click(IDOK);
    QCOMPARE(f.shownText(IDOK), QString("Pause"));
    QTRY_COMPARE_WITH_TIMEOUT(f.dialog().windowTitle(), QString("Waiting: idle 1 of 10 min"),
                              WithinMs);
    QVERIFY(!f.counting());
}

void tst_Waiting::inputAfterTheIdleTriggerFiredDoesNotStopTheCount()
{
    m_idle->setIdleMs(TenMinutesMs);
    TimerDlgFixture f(Stored, waitingFor(Wish{Standing::Kind::Idle, {}, TenMinutesMs}));
    QTRY_VERIFY_WITH_TIMEOUT(f.counting(), WithinMs);
    m_idle->setIdleMs(0);
    QTest::qWait(TwoPollsMs);
    QVERIFY(f.counting());
    QCOMPARE(f.dialog().windowTitle(), QString("1 Minutes"));
    // Pause is still the countdown's.
    f.click(IDOK);
    QVERIFY(!f.counting());
    QCOMPARE(f.shownText(IDOK), QString("Go"));
}

QTEST_MAIN(tst_Waiting)
#include "tst_waiting.moc"
