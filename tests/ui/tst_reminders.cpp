#include "platform/ui/SleepWatch.h"
#include "support/ToneRecorder.h"
#include "ui/TimeUnit.h"
#include "ui/TimerDlgFixture.h"

#include <QDBusArgument>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTest>

#include <memory>

using harness::MockCall;
using platform::IDOK;
using namespace std::chrono;

namespace {

// Loose enough for a loaded machine.
constexpr int LateBoundMs = 500;

uchar urgencyOf(const MockCall &notify)
{
    QVariantMap hints;
    notify.args.value(6).value<QDBusArgument>() >> hints;
    return hints.value("urgency").value<uchar>();
}

QString afterBody(int seconds)
{
    return QStringLiteral("%1 seconds left. Cancel only pauses the countdown. Postpone: 10 more "
                          "minutes.")
        .arg(seconds);
}

} // namespace

// The reminders before the last warning, against the stand-in notification
// server: which of "RemindBefore" come and when, what they say, that each
// replaces the one before, what withdraws them and their buttons, and that
// one due while the machine slept is not shown late.
class tst_Reminders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void comeAtTheirTimesAndReplaceEachOther();
    void onlyThoseInsideTheCountdownBeforeTheWarning_data();
    void onlyThoseInsideTheCountdownBeforeTheWarning();
    void withdrawnOrActedOn_data();
    void withdrawnOrActedOn();
    void oneDueWhileAsleepIsNotShownLate_data();
    void oneDueWhileAsleepIsNotShownLate();
    void followZeroWhenItMoves_data();
    void followZeroWhenItMoves();

private:
    // The reminders among the notifications asked for: those not urgent.
    QList<MockCall> reminders() const;
    bool closedOnServer(uint id) const;

    std::unique_ptr<harness::StandInNotificationServer> m_server;
};

void tst_Reminders::initTestCase()
{
    m_server = std::make_unique<harness::StandInNotificationServer>(
        TimerDlgFixture::testBed().sessionBus());
    QString error;
    QVERIFY2(m_server->start(&error), qPrintable(error));
}

void tst_Reminders::init()
{
    m_server->reset(); // its notifications are numbered from 1 again
}

QList<MockCall> tst_Reminders::reminders() const
{
    QList<MockCall> found = m_server->calls();
    found.removeIf([](const MockCall &call) { return call.method != "Notify" || urgencyOf(call); });
    return found;
}

bool tst_Reminders::closedOnServer(uint id) const
{
    for (const MockCall &call : m_server->calls()) {
        if (call.method == "CloseNotification" && call.args.value(0).toUInt() == id)
            return true;
    }
    return false;
}

void tst_Reminders::comeAtTheirTimesAndReplaceEachOther()
{
    TimerDlgFixture f(countdownSettings(
        "6", settings::unit::Seconds, settings::mode::Shutdown, "0",
        {{"RemindBefore", "5,3"}, {"WarnBefore", "1"}, {"Minimize", "1"}, {"Beep", "1"}}));
    ToneRecorder recorder;
    QElapsedTimer clock;
    clock.start();
    f.click(IDOK);
    const QString zero = f.dialog().toolTip().mid(QStringLiteral("Zero at ").size());

    QTRY_VERIFY_WITH_TIMEOUT(reminders().size() == 1, 1000 + LateBoundMs);
    const qint64 first = clock.elapsed();
    QVERIFY2(first >= 1000 - 20, qPrintable(QString::number(first)));
    const MockCall shown = reminders().constFirst();
    QCOMPARE(shown.args.value(3).toString(), "Counting down to shut down at " + zero);
    QCOMPARE(shown.args.value(4).toString(), afterBody(5));
    QCOMPARE(shown.args.value(5).toStringList(),
             (QStringList{"cancel", "Cancel", "postpone", "Postpone"}));

    QTRY_VERIFY_WITH_TIMEOUT(reminders().size() == 2, 2000 + LateBoundMs);
    QVERIFY2(clock.elapsed() >= 3000 - 20, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(reminders().constLast().args.value(4).toString(), afterBody(3));
    QVERIFY(closedOnServer(1)); // replaced
    // Neither brought the window back nor beeped; the ticks beep as set.
    QVERIFY(f.dialog().isMinimized());
    QCOMPARE(recorder.messageBeeps, 0);
    QVERIFY(recorder.tones > 0);

    f.click(IDOK);
    QTRY_VERIFY(closedOnServer(2));
    QTest::qWait(2500); // past the warning's time: nothing more
    QCOMPARE(m_server->summaries().size(), 2);
}

void tst_Reminders::onlyThoseInsideTheCountdownBeforeTheWarning_data()
{
    QTest::addColumn<QString>("remind");
    QTest::addColumn<QString>("lead");
    QTest::addColumn<QList<int>>("shown"); // seconds left each says

    QTest::newRow("one beyond the countdown") << "10,2"
                                              << "0" << QList<int>{2};
    QTest::newRow("the last warning's own, and later") << "2,1"
                                                       << "2" << QList<int>{};
    QTest::newRow("empty: none") << ""
                                 << "0" << QList<int>{};
    QTest::newRow("as typed, with blanks, a word and twice") << " 2 , soon, 2, -1"
                                                             << "0" << QList<int>{2};
    QTest::newRow("the whole countdown: not at Go") << "3"
                                                    << "0" << QList<int>{};
}

void tst_Reminders::onlyThoseInsideTheCountdownBeforeTheWarning()
{
    QFETCH(QString, remind);
    QFETCH(QString, lead);
    QFETCH(QList<int>, shown);

    TimerDlgFixture f(countdownSettings("3", settings::unit::Seconds, settings::mode::Suspend, "0",
                                        {{"RemindBefore", remind}, {"WarnBefore", lead}}));
    f.click(IDOK);
    QTRY_VERIFY_WITH_TIMEOUT(f.closed(), 3000 + 2000);

    QList<int> said;
    for (const MockCall &reminder : reminders())
        said << reminder.args.value(4).toString().section(' ', 0, 0).toInt();
    QCOMPARE(said, shown);
    // Empty stays so: it is not taken for a missing entry.
    QCOMPARE(f.settings().storedLines().value("RemindBefore"), remind);
}

void tst_Reminders::withdrawnOrActedOn_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Pause pressed") << "pause";
    QTest::newRow("window closed") << "close";
    QTest::newRow("Cancel chosen on it") << "cancel";
    QTest::newRow("Postpone chosen on it") << "postpone";
}

void tst_Reminders::withdrawnOrActedOn()
{
    QFETCH(QString, how);

    TimerDlgFixture f(countdownSettings("5", settings::unit::Seconds, settings::mode::Suspend, "0",
                                        {{"RemindBefore", "4"}, {"WarnBefore", "0"}}));
    f.click(IDOK);
    QTRY_VERIFY_WITH_TIMEOUT(reminders().size() == 1, 1000 + LateBoundMs);
    QVERIFY(!closedOnServer(1));

    if (how == "pause")
        f.click(IDOK);
    else if (how == "close")
        QTest::keyClick(&f.dialog(), Qt::Key_Escape);
    else
        m_server->invokeAction(1, how);

    QTRY_VERIFY(closedOnServer(1));
    if (how == "postpone") {
        QVERIFY(f.counting());
        const int count = f.dialog().windowTitle().section(' ', 0, 0).toInt();
        QVERIFY2(count > 600 && count <= 604, qPrintable(f.dialog().windowTitle()));
        f.click(IDOK);
    } else if (how != "close") {
        QVERIFY(!f.counting());
        QCOMPARE(f.shownText(IDOK), "Go");
    }
    QCOMPARE(f.powerCalls(), QStringList{});
}

void tst_Reminders::oneDueWhileAsleepIsNotShownLate_data()
{
    QTest::addColumn<bool>("wakeSeen");
    QTest::newRow("the wake seen at once") << true;
    QTest::newRow("the wake missed: caught up at a tick") << false;
}

// Asleep 12 s just after Go, with 20 s to count: the one 15 s before zero
// fell due in the sleep and never comes; the one 6 s before comes after it.
// One minute of 20 s: no tick before zero catches up with the sleep.
void tst_Reminders::oneDueWhileAsleepIsNotShownLate()
{
    QFETCH(bool, wakeSeen);

    timeunit::setPeriodForTests(settings::unit::Minutes, 20000);
    const auto restore =
        qScopeGuard([] { timeunit::setPeriodForTests(settings::unit::Minutes, 0); });
    TimerDlgFixture f(countdownSettings("1", settings::unit::Minutes, settings::mode::Suspend, "0",
                                        {{"RemindBefore", "15,6"}, {"WarnBefore", "0"}}));
    f.click(IDOK);
    platform::SleepWatch::pretendSlept(seconds(12), wakeSeen);
    // A wake missed is found when the one of 15 s was due on that clock, 5 s after Go.
    QTRY_VERIFY_WITH_TIMEOUT(reminders().size() == 1, (wakeSeen ? 2000 : 5000) + LateBoundMs);
    QCOMPARE(reminders().constFirst().args.value(4).toString(), afterBody(6));
    // Past the time the one of 15 s would have come on the clock that stops in sleep.
    QTest::qWait(wakeSeen ? 3500 : 500);
    QCOMPARE(reminders().size(), 1);
    f.click(IDOK);
}

void tst_Reminders::followZeroWhenItMoves_data()
{
    QTest::addColumn<bool>("postponed"); // else --at's clock set 3 s back
    QTest::newRow("postponed on the first") << true;
    QTest::newRow("--at, the clock set back") << false;
}

// Zero is the countdown's: moved later, the reminder before it comes (again)
// before the new zero, and not at the old one's time.
void tst_Reminders::followZeroWhenItMoves()
{
    QFETCH(bool, postponed);

    // Minutes of 300 ms (Postpone: 3 s), or of a second for --at.
    timeunit::setPeriodForTests(settings::unit::Minutes, postponed ? 300 : 1000);
    const auto restore =
        qScopeGuard([] { timeunit::setPeriodForTests(settings::unit::Minutes, 0); });
    QElapsedTimer clock;
    clock.start();
    RunOverrides run;
    if (!postponed) {
        run.count = 5;
        run.go = true;
        run.zeroAt = platform::SleepWatch::wallNow().addSecs(5);
    }
    TimerDlgFixture f(
        countdownSettings(postponed ? "10" : "5", settings::unit::Minutes, settings::mode::Suspend,
                          "0", {{"RemindBefore", postponed ? "2" : "3"}, {"WarnBefore", "0"}}),
        run);
    if (postponed) {
        f.click(IDOK); // 3 s: the one of 2 s comes 1 s after Go
        QTRY_VERIFY_WITH_TIMEOUT(reminders().size() == 1, 1000 + LateBoundMs);
        clock.restart();
        m_server->invokeAction(1, "postpone");
    } else {
        platform::SleepWatch::pretendClockSet(seconds(-3)); // 8 s from the start
    }

    // About 3 s after the postpone (what was left when it came is not
    // measured here), 5 s after the start; by the old zero, 2 s after either.
    const int dueMs = postponed ? 3000 : 5000;
    QTRY_VERIFY_WITH_TIMEOUT(reminders().size() == (postponed ? 2 : 1), dueMs + 2 * LateBoundMs);
    QVERIFY2(clock.elapsed() >= (postponed ? 1500 : 4000),
             qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(reminders().constLast().args.value(4).toString(), afterBody(postponed ? 2 : 3));
    QVERIFY(f.counting());
    f.click(IDOK);
    QCOMPARE(f.powerCalls(), QStringList{});
}

QTEST_MAIN(tst_Reminders)
#include "tst_reminders.moc"
