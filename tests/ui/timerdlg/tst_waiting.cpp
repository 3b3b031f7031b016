#include "harness/StandIns.h"
#include "support/SleepingChild.h"
#include "ui/Resource.h"
#include "ui/TimerDlgFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

using harness::IdleMonitor;
using platform::IDOK;
using triggers::Standing;
using triggers::Wish;

namespace {

constexpr int WithinMs = 5000;
// How long a test watches for something that must not happen, such as an early warning or a paused
// wait firing.
constexpr int TwoPollsMs = 2200;
constexpr qint64 TenMinutesMs = 600000;

// TimeValue is held in seconds whatever the unit shown: 60 with unit 2 appears as "1 Minutes".
// WarnBefore equals the whole count, so the warning is due as soon as the count starts.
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
    void theCountSaysWhatTheWindowWaitsFor();
    void quietForTheWaitStartsTheCountdown();
    void inputAfterTheIdleTriggerFiredDoesNotStopTheCount();
    void startWhenChoosesWhatTheWindowWaitsFor_data();
    void startWhenChoosesWhatTheWindowWaitsFor();
    void startWhenRefusesWhatCannotFire();
    void startWhenWaitsForQuietKeepingTheLimitsGiven();

private:
    int notifications() const;

    // Held by pointer because both are built on the test bed's session bus, which initTestCase()
    // fetches first.
    std::unique_ptr<harness::StandInNotificationServer> m_notifications;
    std::unique_ptr<harness::StandInIdleMonitor> m_idle;
};

void tst_Waiting::initTestCase()
{
    harness::PrivateBus &sessionBus = TimerDlgFixture::testBed().sessionBus();
    m_notifications = std::make_unique<harness::StandInNotificationServer>(sessionBus);
    m_idle = std::make_unique<harness::StandInIdleMonitor>(sessionBus, IdleMonitor::Mutter);
    QString error;
    // A failure here makes Qt Test skip the test functions, so they may use both pointers
    // unchecked.
    QVERIFY2(m_notifications->start(&error), qPrintable(error));
    QVERIFY2(m_idle->start(&error), qPrintable(error));
}

// Runs after every test function, failed ones too, when the test's own window is already
// destroyed. Without it a warning or a long idle reading would carry over into the next test.
void tst_Waiting::cleanup()
{
    m_notifications->clearCalls();
    m_idle->setIdleMs(0);
}

int tst_Waiting::notifications() const
{
    // An int, so that QCOMPARE gets the same type as the plain 0 and 1 it is compared with.
    return int(m_notifications->summaries().size());
}

void tst_Waiting::programEndedStartsTheCountdownWithItsWarning()
{
    // Declared before the fixture and so destroyed after it: the process outlives the window that
    // watches it.
    SleepingChild child;
    QVERIFY(child.waitForStarted());
    const QString pid = child.pidText();
    TimerDlgFixture f(Stored, waitingFor(Wish{Standing::Kind::ProgramEnds, pid, 0, {}}));

    QTRY_COMPARE_WITH_TIMEOUT(f.dialog().windowTitle(), "Waiting: process " + pid + " ends",
                              WithinMs);
    QCOMPARE(f.dialog().waitingText(), f.dialog().windowTitle());
    QCOMPARE(f.shownText(IDOK), QString("Pause"));
    QVERIFY(!f.counting());
    QVERIFY2(f.countEdit()->isEnabled(), "the window's controls stay as they are while waiting");
    // The 60 s count already lies within the 60 s lead, so a warning tied to the count's length
    // alone, and not to its running, would show up here.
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

// Limits no machine reaches: it is quiet from the first reading, and the
// count starts once the wait is over, not before.
// The caption is cut on a narrow window: the count tells it too, to the
// pointer and to a screen reader, and then tells of zero once it counts.
void tst_Waiting::theCountSaysWhatTheWindowWaitsFor()
{
    QProcess child;
    // Sleeps for 300 s, far beyond the test's timeouts, so the trigger fires only when the test
    // kills it.
    child.start(QStringLiteral("sleep"), {QStringLiteral("300")});
    QVERIFY(child.waitForStarted());
    const QString pid = QString::number(child.processId());
    TimerDlgFixture f(Stored, waitingFor(Wish{Standing::Kind::ProgramEnds, pid, 0, {}}));
    const QString waiting = "Waiting: process " + pid + " ends";

    QTRY_COMPARE_WITH_TIMEOUT(f.countEdit()->toolTip(), waiting, WithinMs);
    QCOMPARE(f.countEdit()->accessibleDescription(), waiting);
    f.click(IDOK); // Pause
    // Not retried: both texts must be gone by the time the click returns.
    QCOMPARE(f.countEdit()->toolTip(), QString());
    QCOMPARE(f.countEdit()->accessibleDescription(), QString());
    f.click(IDOK); // waits again
    QTRY_COMPARE_WITH_TIMEOUT(f.countEdit()->toolTip(), waiting, WithinMs);

    child.kill();
    // Reaps the child. Until then a killed process stays in the process table as a zombie under
    // the same pid.
    child.waitForFinished();
    QTRY_VERIFY_WITH_TIMEOUT(f.counting(), WithinMs);
    // Only the start is compared, as the time after it depends on when the test runs.
    QVERIFY2(f.countEdit()->toolTip().startsWith("Zero at "), qPrintable(f.countEdit()->toolTip()));
    QCOMPARE(f.countEdit()->accessibleDescription(), f.countEdit()->toolTip());
}

void tst_Waiting::quietForTheWaitStartsTheCountdown()
{
    Wish quiet{Standing::Kind::Quiet, {}, 3000, {}};
    quiet.quiet.processorPercent = 100;
    quiet.quiet.networkBytesPerSecond = 100e9;
    quiet.quiet.diskBytesPerSecond = 100e9;
    quiet.quiet.sound = false;
    QElapsedTimer waited;
    // Started before the window exists, so the time measured cannot come out shorter than the
    // window's own wait and fail the 3000 ms check wrongly.
    waited.start();
    TimerDlgFixture f(Stored, waitingFor(quiet));

    QTRY_VERIFY_WITH_TIMEOUT(f.dialog().windowTitle().startsWith("Waiting: quiet"), WithinMs);
    // The 3 s of quiet must pass first, so they are added to the usual allowance.
    QTRY_VERIFY_WITH_TIMEOUT(f.counting(), WithinMs + 3000);
    QVERIFY2(waited.elapsed() >= 3000, qPrintable(QString::number(waited.elapsed())));
    QCOMPARE(f.dialog().windowTitle(), QString("1 Minutes"));
    QTRY_COMPARE_WITH_TIMEOUT(notifications(), 1, WithinMs);
    QVERIFY(f.powerCalls().isEmpty());
}

void tst_Waiting::pauseStopsWaitingAndGoWaitsAgain()
{
    // Set before the window is built, so its first reading is already 180000 ms, the 3 of "idle 3
    // of 10 min".
    m_idle->setIdleMs(180000);
    TimerDlgFixture f(Stored, waitingFor(Wish{Standing::Kind::Idle, {}, TenMinutesMs, {}}));
    QTRY_COMPARE_WITH_TIMEOUT(f.dialog().windowTitle(), QString("Waiting: idle 3 of 10 min"),
                              WithinMs);

    f.click(IDOK);
    QCOMPARE(f.shownText(IDOK), QString("Go"));
    QCOMPARE(f.dialog().windowTitle(), QString("Noctavo 2"));
    QVERIFY(f.dialog().waitingText().isEmpty());
    // The full ten minutes, which would fire the trigger if the window were still waiting.
    m_idle->setIdleMs(TenMinutesMs);
    QTest::qWait(TwoPollsMs);
    QVERIFY2(!f.counting(), "a paused wait fired");
    QCOMPARE(f.dialog().windowTitle(), QString("Noctavo 2"));

    // Lowered before Go, or the new wait would fire at once. One minute instead of the earlier
    // three also shows that the caption comes from a fresh reading.
    m_idle->setIdleMs(60000);
    f.click(IDOK);
    QCOMPARE(f.shownText(IDOK), QString("Pause"));
    QTRY_COMPARE_WITH_TIMEOUT(f.dialog().windowTitle(), QString("Waiting: idle 1 of 10 min"),
                              WithinMs);
    QVERIFY(!f.counting());
}

void tst_Waiting::inputAfterTheIdleTriggerFiredDoesNotStopTheCount()
{
    // Exactly the time wished for: a reading equal to the limit is enough to fire.
    m_idle->setIdleMs(TenMinutesMs);
    TimerDlgFixture f(Stored, waitingFor(Wish{Standing::Kind::Idle, {}, TenMinutesMs, {}}));
    QTRY_VERIFY_WITH_TIMEOUT(f.counting(), WithinMs);
    // As if someone had just touched the keyboard; once the count runs, the idle reading no longer
    // matters to it.
    m_idle->setIdleMs(0);
    QTest::qWait(TwoPollsMs);
    QVERIFY(f.counting());
    QCOMPARE(f.dialog().windowTitle(), QString("1 Minutes"));
    // Pause is still the countdown's.
    f.click(IDOK);
    QVERIFY(!f.counting());
    QCOMPARE(f.shownText(IDOK), QString("Go"));
}

namespace {

// Opens Start When from the window's menu, and there picks the choice, fills
// its field and presses Wait. Returns whether the dialog closed.
bool chooseInStartWhen(TimerDlgFixture &f, int choice, int field, const QString &text)
{
    bool closed = false;
    // Queued before the menu command, because the modal dialog runs its own event loop inside that
    // call. The timer fires in that loop and works the dialog from within.
    QTimer::singleShot(0, [&] {
        auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!modal)
            return;
        modal->findChild<QRadioButton *>(QString("id%1").arg(choice))->setChecked(true);
        // Field 0 stands for a choice with nothing to fill in, as with IDC_WHEN_GO.
        if (field)
            modal->findChild<QLineEdit *>(QString("id%1").arg(field))->setText(text);
        QTest::mouseClick(modal->findChild<QAbstractButton *>(QString("id%1").arg(IDOK)),
                          Qt::LeftButton);
        closed = !modal->isVisible();
        // A dialog that refused the input is still open. It has to be dismissed here, or
        // sendSysCommand() would not return.
        if (!closed)
            modal->reject();
    });
    f.dialog().sendSysCommand(IDM_STARTWHEN);
    return closed;
}

} // namespace

void tst_Waiting::startWhenChoosesWhatTheWindowWaitsFor_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");

    // The test's own process is sure to exist and to outlast the test, so this wait is accepted
    // but cannot fire.
    const QString self = QString::number(QCoreApplication::applicationPid());
    QTest::newRow("a pid") << IDC_WHEN_EXIT << IDC_WHEN_PROGRAM << self
                           << "Waiting: process " + self + " ends";
    QTest::newRow("idle minutes") << IDC_WHEN_IDLE << IDC_WHEN_MINUTES << "5"
                                  << "Waiting: idle 0 of 5 min";
}

void tst_Waiting::startWhenChoosesWhatTheWindowWaitsFor()
{
    QFETCH(int, choice);
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    TimerDlgFixture f(Stored);
    QVERIFY(chooseInStartWhen(f, choice, field, text));
    QCOMPARE(f.shownText(IDOK), QString("Pause"));
    QTRY_COMPARE_WITH_TIMEOUT(f.dialog().windowTitle(), caption, WithinMs);
    QVERIFY(!f.counting());
    // Pause, then Go: it waits again for what was chosen.
    f.click(IDOK);
    QCOMPARE(f.dialog().windowTitle(), QString("Noctavo 2"));
    f.click(IDOK);
    QTRY_COMPARE_WITH_TIMEOUT(f.dialog().windowTitle(), caption, WithinMs);
    // At Go again: waiting ends, and Go counts at once.
    QVERIFY(chooseInStartWhen(f, IDC_WHEN_GO, 0, {}));
    QCOMPARE(f.shownText(IDOK), QString("Go"));
    QCOMPARE(f.dialog().windowTitle(), QString("Noctavo 2"));
    // Choosing Go drops the stored trigger, not just the current wait; otherwise the next click
    // would wait again.
    QVERIFY(f.dialog().triggers().empty());
    f.click(IDOK);
    QVERIFY(f.counting());
}

void tst_Waiting::startWhenRefusesWhatCannotFire()
{
    TimerDlgFixture f(Stored);
    QVERIFY(!chooseInStartWhen(f, IDC_WHEN_EXIT, IDC_WHEN_PROGRAM, "noctavo-no-such-program"));
    // Each refusal adds one message, so the total goes 1, 2, 3 and shows that none was refused
    // silently or reported twice.
    QCOMPARE(f.messages().texts.size(), 1);
    QVERIFY2(f.messages().texts.first().contains("No program of yours"),
             qPrintable(f.messages().texts.first()));
    QVERIFY(!chooseInStartWhen(f, IDC_WHEN_IDLE, IDC_WHEN_MINUTES, "0"));
    QCOMPARE(f.messages().texts.size(), 2);
    QVERIFY(!chooseInStartWhen(f, IDC_WHEN_QUIET, IDC_WHEN_QUIET_MINUTES, "0"));
    QCOMPARE(f.messages().texts.size(), 3);
    QVERIFY(f.dialog().triggers().empty());
    QCOMPARE(f.shownText(IDOK), QString("Go"));
}

// The limits come only from the command line; choosing quiet again in the
// dialog, for another time, keeps them.
void tst_Waiting::startWhenWaitsForQuietKeepingTheLimitsGiven()
{
    TimerDlgFixture f(Stored);
    // Ten minutes here against seven in the dialog, so the check on 420000 ms can only pass if the
    // time came from the dialog, while the limits must come from this wish.
    triggers::Wish given{triggers::Standing::Kind::Quiet, {}, 600000, {}};
    given.quiet.networkBytesPerSecond = 200'000;
    given.quiet.sound = false;
    f.dialog().setTriggers({given});

    QVERIFY(chooseInStartWhen(f, IDC_WHEN_QUIET, IDC_WHEN_QUIET_MINUTES, "7"));
    // The new choice takes the place of the given wish and is not added beside it.
    QCOMPARE(f.dialog().triggers().size(), size_t(1));
    const triggers::Wish &chosen = f.dialog().triggers().front();
    QCOMPARE(chosen.kind, triggers::Standing::Kind::Quiet);
    QCOMPARE(chosen.durationMs, 7 * 60000);
    QVERIFY(chosen.quiet == given.quiet);
    QCOMPARE(f.shownText(IDOK), QString("Pause"));
    // What it waits for, whatever this machine is doing now.
    QTRY_VERIFY_WITH_TIMEOUT(f.dialog().windowTitle().startsWith("Waiting: quiet"), WithinMs);
    QVERIFY(!f.counting());
}

QTEST_MAIN(tst_Waiting)
#include "tst_waiting.moc"
