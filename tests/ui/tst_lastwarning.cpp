#include "support/ToneRecorder.h"
#include "ui/Resource.h"
#include "ui/TimeUnit.h"
#include "ui/TimerDlgFixture.h"

#include <QDBusArgument>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLocale>
#include <QTest>

#include <memory>
#include <optional>

using harness::MockCall;
using platform::IDOK;

namespace {

// Loose enough for a loaded machine; bench/run measures the real error.
constexpr int LateBoundMs = 400;

// Runs the unit's ticks at that period for one test.
class ShortenedPeriod
{
public:
    // The period is set for the whole process, not for one dialog. Tests declare this object
    // before the fixture, so the dialog is gone before the period changes back.
    ShortenedPeriod(int unitCode, int periodMs) : m_unit(unitCode)
    {
        timeunit::setPeriodForTests(m_unit, periodMs);
    }
    // A period of 0 brings back the unit's own. Being in the destructor, this happens also when a
    // failed check returns early from the test.
    ~ShortenedPeriod() { timeunit::setPeriodForTests(m_unit, 0); }

private:
    int m_unit;
};

// The hints are Notify's seventh argument, a map that arrives as a QDBusArgument and has to be
// streamed out. A missing "urgency" yields 0, which the test's expected 2 would not match.
uchar urgencyOf(const MockCall &notify)
{
    QVariantMap hints;
    notify.args.value(6).value<QDBusArgument>() >> hints;
    return hints.value("urgency").value<uchar>();
}

} // namespace

// The warning a lead before zero: when it comes, what it says, and what its
// Cancel and Postpone do to the countdown.
class tst_LastWarning : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void comesAtTheLeadBeforeZero_data();
    void comesAtTheLeadBeforeZero();
    void noWarning_data();
    void noWarning();
    void namesActionAndTimeLeftUrgently_data();
    void namesActionAndTimeLeftUrgently();
    void saysWhatCancelAndPostponeDo_data();
    void saysWhatCancelAndPostponeDo();
    void withdrawnWhenTheCountdownStops_data();
    void withdrawnWhenTheCountdownStops();
    void postponeAddsTenMinutes_data();
    void postponeAddsTenMinutes();
    void postponedWarningComesAgainBeforeTheNewZero();
    void choiceOnAWithdrawnNotificationIsIgnored();
    void choiceFromAnotherClientIsIgnored_data();
    void choiceFromAnotherClientIsIgnored();
    void shownWarningFollowsTheActionChosen();
    void minimisedOnGoStaysSoThroughAWarningAtGo_data();
    void minimisedOnGoStaysSoThroughAWarningAtGo();
    void warningAfterPostponeBringsTheWindowBack();
    void withoutServerTheWindowStillComesBack_data();
    void withoutServerTheWindowStillComesBack();

private:
    QList<MockCall> calls(const QString &method) const;
    // The time on the clock at which the server had seen the n-th Notify; none
    // if it had not within the limit.
    std::optional<qint64> waitForNotify(int n, const QElapsedTimer &clock, int limitMs) const;
    bool closedOnServer(uint id) const;

    // Started once and kept for all tests; a test may stop or freeze it, and cleanup() gets it
    // going again.
    std::unique_ptr<harness::StandInNotificationServer> m_server;
};

// If the server does not start, Qt Test runs none of the test functions.
void tst_LastWarning::initTestCase()
{
    m_server = std::make_unique<harness::StandInNotificationServer>(
        TimerDlgFixture::testBed().sessionBus());
    QString error;
    QVERIFY2(m_server->start(&error), qPrintable(error));
}

void tst_LastWarning::init()
{
    m_server->reset(); // its notifications are numbered from 1 again
}

// The order matters: the server needs the session bus, which a test may have frozen or stopped, so
// the bed is recovered first. Then the server is thawed, and started again only if a test stopped
// it.
void tst_LastWarning::cleanup()
{
    QString error;
    QVERIFY2(TimerDlgFixture::testBed().recover(&error), qPrintable(error));
    m_server->thaw();
    if (!m_server->isRunning())
        QVERIFY2(m_server->start(&error), qPrintable(error));
}

// Filters a copy of the server's record and keeps its order, so the n-th entry is the n-th call of
// that method.
QList<MockCall> tst_LastWarning::calls(const QString &method) const
{
    QList<MockCall> found = m_server->calls();
    found.removeIf([&](const MockCall &call) { return call.method != method; });
    return found;
}

// The limit is a reading of the clock, not a span from this call: a second wait with 4000 gives up
// 4 s after Go, however long the first one took. A notification already seen returns at once, with
// the present time.
std::optional<qint64> tst_LastWarning::waitForNotify(int n, const QElapsedTimer &clock,
                                                     int limitMs) const
{
    while (clock.elapsed() < limitMs) {
        if (calls("Notify").size() >= n)
            return clock.elapsed();
        // Waiting through qWait keeps the event loop running. The dialog lives in this thread, and
        // its ticks and its warning would stand still in a plain sleep.
        QTest::qWait(2);
    }
    return std::nullopt;
}

// The first argument of CloseNotification is the notification's number. This reports the
// withdrawal asked for by the program, whatever the server made of it.
bool tst_LastWarning::closedOnServer(uint id) const
{
    for (const MockCall &close : calls("CloseNotification")) {
        if (close.args.value(0).toUInt() == id)
            return true;
    }
    return false;
}

void tst_LastWarning::comesAtTheLeadBeforeZero_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("periodMs"); // 0: the unit's own
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("lead");
    // Count times period, less the lead, and never below 0. Two periods of 1500 ms with a lead of
    // 1 s give 3000 - 1000 = 2000, which falls between the ticks at 1500 and 3000. A count of 2
    // seconds with a lead of 60 gives 0.
    QTest::addColumn<int>("dueMs"); // after Go

    QTest::newRow("seconds, lead 1 s") << 1 << 0 << "3"
                                       << "1" << 2000;
    QTest::newRow("seconds, lead 2 s, on a tick") << 1 << 0 << "3"
                                                  << "2" << 1000;
    QTest::newRow("minutes, lead 1 s") << 2 << 1500 << "2"
                                       << "1" << 2000;
    // Its only tick is at 2.5 s: the warning comes before it, a second before zero.
    QTest::newRow("hours, lead 1 s, before the last tick") << 3 << 2500 << "1"
                                                           << "1" << 1500;
    QTest::newRow("shorter than the lead: at Go") << 1 << 0 << "2"
                                                  << "60" << 0;
    QTest::newRow("count 0 ends at the first tick") << 1 << 0 << "0"
                                                    << "1" << 0;
    QTest::newRow("lead as typed with blanks") << 1 << 0 << "3"
                                               << " 2 " << 1000;
}

void tst_LastWarning::comesAtTheLeadBeforeZero()
{
    QFETCH(int, unit);
    QFETCH(int, periodMs);
    QFETCH(QString, count);
    QFETCH(QString, lead);
    QFETCH(int, dueMs);

    // Made only for rows with a period of their own, yet it lives to the end of the test, which an
    // object inside the if would not.
    std::optional<ShortenedPeriod> shortened;
    if (periodMs)
        shortened.emplace(unit, periodMs);
    TimerDlgFixture f(
        countdownSettings(count, unit, settings::mode::Suspend, "0", {{"WarnBefore", lead}}));
    QElapsedTimer clock;
    clock.start();
    f.click(IDOK);
    // The two extra seconds only bound the wait. A late warning is still caught, and then judged
    // by the narrower limits below.
    const std::optional<qint64> seen = waitForNotify(1, clock, dueMs + 2000);

    QVERIFY2(seen, "no notification");
    // The 20 ms allow for a timer that fires a little early. Due at 2000 ms, the warning may be
    // seen from 1980 to 2400 ms.
    QVERIFY2(*seen >= dueMs - 20 && *seen <= dueMs + LateBoundMs,
             qPrintable(QString("seen at %1 ms, due at %2 ms").arg(*seen).arg(dueMs)));
    QVERIFY(f.counting());
    QCOMPARE(calls("Notify").size(), 1);
}

// In the last row the lead would do for a warning at Go, so only the missing action can keep it
// away.
void tst_LastWarning::noWarning_data()
{
    QTest::addColumn<QString>("lead");
    QTest::addColumn<QString>("mode");

    QTest::newRow("lead 0") << "0"
                            << "1";
    QTest::newRow("negative lead") << "-5"
                                   << "1";
    QTest::newRow("lead a word") << "soon"
                                 << "1";
    QTest::newRow("no action: zero does nothing") << "60"
                                                  << "0";
}

void tst_LastWarning::noWarning()
{
    QFETCH(QString, lead);
    QFETCH(QString, mode);

    // Two ticks of 200 ms, so zero comes after 0.4 s.
    ShortenedPeriod shortened(1, 200);
    TimerDlgFixture f(
        countdownSettings("2", settings::unit::Seconds, mode.toInt(), "0", {{"WarnBefore", lead}}));
    f.click(IDOK);
    // With an action the window closes at zero; without one it stays open and shows the 0. Either
    // way the whole countdown is over before the calls are counted.
    QTRY_VERIFY(f.closed() || f.dialog().windowTitle() == "0 Seconds");
    // Time for a Notify sent at the last moment to reach the server.
    QTest::qWait(50);

    QCOMPARE(calls("Notify").size(), 0);
    // Shows that zero really came and acted as the mode says, so the missing warning is not due to
    // a countdown that never ran.
    QCOMPARE(f.powerCalls(), mode == "1" ? QStringList{"Suspend"} : QStringList{});
}

void tst_LastWarning::namesActionAndTimeLeftUrgently_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("force");
    QTest::addColumn<QString>("beep");
    QTest::addColumn<QString>("summary");
    // The number of message beeps counted by the time the warning is seen.
    QTest::addColumn<int>("beeps");

    QTest::newRow("suspend") << "1"
                             << "0"
                             << "1"
                             << "Suspend in 3 seconds" << 1;
    QTest::newRow("hibernate forced") << "2"
                                      << "1"
                                      << "1"
                                      << "Forced hibernate in 3 seconds" << 1;
    QTest::newRow("shut down") << "3"
                               << "0"
                               << "1"
                               << "Shut down in 3 seconds" << 1;
    QTest::newRow("shut down forced") << "3"
                                      << "1"
                                      << "1"
                                      << "Forced shut down in 3 seconds" << 1;
    QTest::newRow("log off") << "4"
                             << "0"
                             << "1"
                             << "Log off in 3 seconds" << 1;
    QTest::newRow("reboot, Beep 0: silent") << "5"
                                            << "0"
                                            << "0"
                                            << "Reboot in 3 seconds" << 0;
    QTest::newRow("Beep 2 beeps too") << "1"
                                      << "0"
                                      << "2"
                                      << "Suspend in 3 seconds" << 1;
}

void tst_LastWarning::namesActionAndTimeLeftUrgently()
{
    QFETCH(QString, mode);
    QFETCH(QString, force);
    QFETCH(QString, beep);
    QFETCH(QString, summary);
    QFETCH(int, beeps);

    // A lead of 60 s is longer than the countdown, so the warning comes at Go and the text names
    // the full 3 seconds.
    QMap<QString, QString> settings =
        countdownSettings("3", settings::unit::Seconds, mode.toInt(), "0", {{"WarnBefore", "60"}});
    settings.insert("ForceClose", force);
    settings.insert("Beep", beep);
    TimerDlgFixture f(settings);
    // Must exist before Go, as the beep comes with the warning.
    ToneRecorder recorder;
    QElapsedTimer clock;
    clock.start();
    f.click(IDOK);
    QVERIFY(waitForNotify(1, clock, 2000));

    // The positions follow Notify's arguments: 0 the program's name, 2 the icon, 3 the summary, 5
    // the actions and 6 the hints.
    const MockCall notify = calls("Notify").constFirst();
    QCOMPARE(notify.args.value(0).toString(), "noctavo2");
    QCOMPARE(notify.args.value(2).toString(), "noctavo2"); // the installed icon's name
    QCOMPARE(notify.args.value(3).toString(), summary);
    // Keys and labels alternate. The keys come back when a button is chosen, and the other tests
    // send just these.
    QCOMPARE(notify.args.value(5).toStringList(),
             (QStringList{"cancel", "Cancel", "postpone", "Postpone"}));
    // Level 2 is "critical", the highest urgency a desktop notification can have.
    QCOMPARE(urgencyOf(notify), uchar(2));
    QCOMPARE(recorder.messageBeeps, beeps);
}

// Each lead is longer than the single period (120 against 60 s, 4000 against 3600), so every row
// is warned at Go and nobody waits for the minute or the hour.
void tst_LastWarning::saysWhatCancelAndPostponeDo_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("lead");
    QTest::addColumn<int>("periodSeconds");
    QTest::addColumn<QString>("body"); // %1: the time of zero

    QTest::newRow("Seconds") << "1"
                             << "60" << 1
                             << "Zero at %1. Cancel only pauses the countdown. Postpone: 10 more "
                                "minutes.";
    QTest::newRow("Minutes") << "2"
                             << "120" << 60
                             << "Zero at %1. Cancel only pauses the countdown. Postpone: 10 more "
                                "minutes.";
    // Ten minutes are less than one step of this unit, so a whole hour is added and the text has
    // to say 60.
    QTest::newRow("Hours: its least step") << "3"
                                           << "4000" << 3600
                                           << "Zero at %1. Cancel only pauses the countdown. "
                                              "Postpone: 60 more minutes.";
}

void tst_LastWarning::saysWhatCancelAndPostponeDo()
{
    QFETCH(QString, unit);
    QFETCH(QString, lead);
    QFETCH(int, periodSeconds);
    QFETCH(QString, body);

    TimerDlgFixture f(countdownSettings("1", unit.toInt(), settings::mode::Shutdown, "0",
                                        {{"WarnBefore", lead}}));
    QElapsedTimer clock;
    clock.start();
    // The count is 1, so one period after Go is the time of zero.
    const QDateTime before = QDateTime::currentDateTime().addSecs(periodSeconds);
    f.click(IDOK);
    const QDateTime after = QDateTime::currentDateTime().addSecs(periodSeconds);
    QVERIFY(waitForNotify(1, clock, 2000));
    const QString shown = calls("Notify").constFirst().args.value(4).toString();
    // The minute may turn between the two readings of the clock.
    const auto at = [&](const QDateTime &zero) {
        // The time is written in the locale's short format, as the dialog is expected to, so the
        // test does not depend on the machine's locale.
        return body.arg(QLocale().toString(zero.time(), QLocale::ShortFormat));
    };
    QVERIFY2(shown == at(before) || shown == at(after), qPrintable(shown));
}

void tst_LastWarning::withdrawnWhenTheCountdownStops_data()
{
    QTest::addColumn<QString>("how");
    // Whether the window is gone afterwards; pausing leaves it open.
    QTest::addColumn<bool>("closed");

    QTest::newRow("Cancel chosen on it") << "cancel" << false;
    QTest::newRow("Pause pressed") << "pause" << false;
    QTest::newRow("zero reached") << "zero" << true;
    QTest::newRow("window closed") << "close" << true;
}

void tst_LastWarning::withdrawnWhenTheCountdownStops()
{
    QFETCH(QString, how);
    QFETCH(bool, closed);

    TimerDlgFixture f(countdownSettings("2", settings::unit::Seconds, settings::mode::Suspend, "0",
                                        {{"WarnBefore", "60"}}));
    QElapsedTimer clock;
    clock.start();
    f.click(IDOK);
    QVERIFY(waitForNotify(1, clock, 2000));
    // Not withdrawn before the countdown stops, so the withdrawal found later comes from the step
    // taken next.
    QVERIFY(!closedOnServer(1));

    if (how == "cancel") {
        // The choice travels over the bus, so its effect is polled for. The button and the ticks
        // below act directly.
        m_server->invokeAction(1, "cancel");
        QTRY_VERIFY(!f.counting());
    } else if (how == "pause") {
        f.click(IDOK);
    } else if (how == "zero") {
        // Two ticks by hand take the count of 2 to zero.
        f.tick();
        f.tick();
    } else {
        QTest::keyClick(&f.dialog(), Qt::Key_Escape);
    }

    // Polled, since the withdrawal reaches the server some time after the countdown has stopped.
    QTRY_VERIFY(closedOnServer(1));
    QCOMPARE(f.closed(), closed);
    if (!closed) { // paused as by the button
        QCOMPARE(f.shownText(IDOK), "Go");
        QCOMPARE(f.dialog().windowTitle(), "Noctavo 2");
        QCOMPARE(f.countEdit()->text(), "2");
        QVERIFY(f.countEdit()->isEnabled());
    }
    // Only reaching zero may suspend; closing the window or pausing must not.
    QCOMPARE(f.powerCalls(), how == "zero" ? QStringList{"Suspend"} : QStringList{});
}

// Ten minutes in the row's unit: 3 + 600 = 603 seconds, 3 + 10 = 13 minutes, and for hours one
// whole step, 2 + 1 = 3. Near the top 2900 + 600 would be 3500 and is held at 3000.
void tst_LastWarning::postponeAddsTenMinutes_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("lead"); // at least the countdown: it warns at Go
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("secondsToZero"); // after Postpone

    QTest::newRow("seconds") << "1"
                             << "3"
                             << "60"
                             << "603 Seconds" << 603;
    QTest::newRow("minutes") << "2"
                             << "3"
                             << "200"
                             << "13 Minutes" << 13 * 60;
    QTest::newRow("hours") << "3"
                           << "2"
                           << "7200"
                           << "3 Hours" << 3 * 3600;
    // Never beyond what the count edit accepts.
    QTest::newRow("seconds near the top") << "1"
                                          << "2900"
                                          << "3000"
                                          << "3000 Seconds" << 3000;
}

void tst_LastWarning::postponeAddsTenMinutes()
{
    QFETCH(QString, unit);
    QFETCH(QString, count);
    QFETCH(QString, lead);
    QFETCH(QString, caption);
    QFETCH(int, secondsToZero);

    TimerDlgFixture f(countdownSettings(count, unit.toInt(), settings::mode::Suspend, "0",
                                        {{"WarnBefore", lead}}));
    QElapsedTimer clock;
    clock.start();
    // Taken before Go but with the seconds after Postpone: the new zero lies that far from Go, as
    // next to no time passes before the choice is made.
    const QDateTime before = QDateTime::currentDateTime().addSecs(secondsToZero);
    f.click(IDOK);
    QVERIFY(waitForNotify(1, clock, 2000));
    m_server->invokeAction(1, "postpone");

    // Has to be seen before the next tick: in the seconds rows the title would read one less from
    // then on.
    QTRY_COMPARE(f.dialog().windowTitle(), caption);
    const QDateTime after = QDateTime::currentDateTime().addSecs(secondsToZero);
    // The part of the caption before the first blank, "603" of "603 Seconds", must be in the count
    // edit too.
    QCOMPARE(f.countEdit()->text(), caption.section(' ', 0, 0));
    QVERIFY(f.counting());
    // The time of zero moves with it.
    const auto at = [](const QDateTime &zero) {
        return "Zero at " + QLocale().toString(zero.time(), QLocale::ShortFormat);
    };
    const QString shown = f.dialog().toolTip();
    QVERIFY2(shown == at(before) || shown == at(after), qPrintable(shown));
    // The old warning names a time of zero that no longer holds, so it has to go.
    QTRY_VERIFY(closedOnServer(1));
    QVERIFY(f.messages().texts.isEmpty());
}

// In Hours (shortened to 1.2 s) with a lead of 1 s: the warning at 0.2 s,
// Postpone adds the hour, and the warning comes again 1 s before the new zero.
void tst_LastWarning::postponedWarningComesAgainBeforeTheNewZero()
{
    ShortenedPeriod shortened(3, 1200);
    TimerDlgFixture f(countdownSettings("1", settings::unit::Hours, settings::mode::Suspend, "0",
                                        {{"WarnBefore", "1"}}));
    QElapsedTimer clock;
    clock.start();
    f.click(IDOK);
    const std::optional<qint64> first = waitForNotify(1, clock, 2000);
    QVERIFY(first);
    // 1200 - 1000 = 200 ms after Go, with 20 ms allowed for an early timer.
    QVERIFY2(*first >= 180 && *first <= 200 + LateBoundMs, qPrintable(QString::number(*first)));
    m_server->invokeAction(1, "postpone");
    // Postpone arrives before the first tick at 1.2 s, so the full added step still shows.
    QTRY_COMPARE(f.dialog().windowTitle(), "2 Hours");

    const std::optional<qint64> second = waitForNotify(2, clock, 4000);
    QVERIFY(second);
    // Two periods are 2400 ms, less the lead of 1000 is 1400. Postpone does not restart the
    // running period: counting from the choice would make the warning later.
    QVERIFY2(*second >= 1380 && *second <= 1400 + LateBoundMs,
             qPrintable(QString::number(*second)));
    QVERIFY(closedOnServer(1));
    // The tick at 1.2 s has passed by now, and the one that ends the countdown is still to come.
    QCOMPARE(f.dialog().windowTitle(), "1 Hours");

    QTRY_VERIFY_WITH_TIMEOUT(f.closed(), 4000);
    // Zero is due at 2400 ms, again with 20 ms allowed. An earlier end would mean that Postpone
    // had moved the display but not the end itself.
    QVERIFY2(clock.elapsed() >= 2380, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(f.powerCalls(), QStringList{"Suspend"});
    QTRY_VERIFY(closedOnServer(2));
}

// Pause, then Go: a choice still made on the first notification does not
// reach the new countdown.
void tst_LastWarning::choiceOnAWithdrawnNotificationIsIgnored()
{
    TimerDlgFixture f(countdownSettings("5", settings::unit::Seconds, settings::mode::Suspend, "0",
                                        {{"WarnBefore", "60"}}));
    QElapsedTimer clock;
    clock.start();
    f.click(IDOK);
    QVERIFY(waitForNotify(1, clock, 2000));
    // The first click pauses and withdraws notification 1, the second starts a new countdown with
    // a warning of its own.
    f.click(IDOK);
    f.click(IDOK);
    QVERIFY(waitForNotify(2, clock, 4000));

    m_server->invokeAction(1, "cancel");
    m_server->invokeAction(1, "postpone");
    // Both choices need time to arrive before their lack of effect means anything. The wait stays
    // well under a second, or the first tick would change the title checked below.
    QTest::qWait(200);
    QVERIFY(f.counting());
    QCOMPARE(f.dialog().windowTitle(), "5 Seconds");

    // The current number is still obeyed, so the choices above were passed over for their number
    // and not because nobody listened.
    m_server->invokeAction(2, "cancel");
    QTRY_VERIFY(!f.counting());
}

// The two rows cover both ways a signal can be sent, and both choices.
void tst_LastWarning::choiceFromAnotherClientIsIgnored_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<harness::Impostor::Delivery>("delivery");
    QTest::newRow("postpone, to the program alone")
        << "postpone" << harness::Impostor::Delivery::Unicast;
    QTest::newRow("cancel, to all") << "cancel" << harness::Impostor::Delivery::Broadcast;
}

// Any client on the session bus can send ActionInvoked for the shown number;
// the countdown obeys only the server that showed the warning.
void tst_LastWarning::choiceFromAnotherClientIsIgnored()
{
    QFETCH(QString, key);
    QFETCH(harness::Impostor::Delivery, delivery);
    const harness::Impostor impostor(TimerDlgFixture::testBed().sessionBus(), m_server->service());
    TimerDlgFixture f(countdownSettings("15", settings::unit::Seconds, settings::mode::Suspend, "0",
                                        {{"WarnBefore", "60"}}));
    // The number at the start of the title. A title without one, such as that of a paused window,
    // gives 0.
    const auto secondsShown = [&] { return f.dialog().windowTitle().section(' ', 0, 0).toInt(); };
    QElapsedTimer clock;
    clock.start();
    f.click(IDOK);
    QVERIFY(waitForNotify(1, clock, 2000));
    // The program learns the notification's number from the reply to Notify. The wait lets that
    // reply arrive, or the signal might be ignored just because the number was not known yet.
    QTest::qWait(200);

    // The number is unsigned, as ActionInvoked carries it; a plain 1 would give the signal another
    // signature.
    impostor.emitSignal(delivery, "ActionInvoked", {1u, key});
    QTest::qWait(200);
    QVERIFY(f.counting());
    // A Postpone that got through would show over 600 seconds here.
    QVERIFY2(secondsShown() <= 15, qPrintable(f.dialog().windowTitle()));

    // The same choice for the same number, now from the real server, must work; the sender is all
    // that differs.
    m_server->invokeAction(1, key);
    if (key == "cancel")
        QTRY_VERIFY(!f.counting());
    else
        QTRY_VERIFY2(secondsShown() > 600, qPrintable(f.dialog().windowTitle()));
}

// A shown notification is replaced by a new one with its own number, not altered in place,
// whenever the action or the force setting changes.
void tst_LastWarning::shownWarningFollowsTheActionChosen()
{
    TimerDlgFixture f(countdownSettings("5", settings::unit::Seconds, settings::mode::Suspend, "0",
                                        {{"WarnBefore", "60"}}));
    QElapsedTimer clock;
    clock.start();
    f.click(IDOK);
    QVERIFY(waitForNotify(1, clock, 2000));
    f.click(IDC_HIBERNATE);
    // Each change is waited for before the next click, so that every step has its own Notify to
    // compare.
    QVERIFY(waitForNotify(2, clock, 4000));
    f.click(IDC_FORCE);
    QVERIFY(waitForNotify(3, clock, 4000));

    QStringList summaries;
    for (const MockCall &notify : calls("Notify"))
        summaries << notify.args.value(3).toString();
    // The time left is the same in all three, so the steps have to follow each other quickly.
    QCOMPARE(summaries, (QStringList{"Suspend in 5 seconds", "Hibernate in 5 seconds",
                                     "Forced hibernate in 5 seconds"}));
    // Only the newest warning may stay up; the two before it name an action that no longer
    // applies.
    QTRY_VERIFY(closedOnServer(1) && closedOnServer(2) && !closedOnServer(3));
    QVERIFY(f.counting());
}

void tst_LastWarning::withoutServerTheWindowStillComesBack_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("no server") << "absent";
    QTest::newRow("server never answers") << "frozen";
    QTest::newRow("session bus never answers") << "bus frozen";
    QTest::newRow("no session bus") << "no bus";
}

void tst_LastWarning::withoutServerTheWindowStillComesBack()
{
    QFETCH(QString, fault);
    harness::PowerTestBed &bed = TimerDlgFixture::testBed();
    if (fault == "absent")
        m_server->stop();
    else if (fault == "frozen")
        m_server->freeze();
    else if (fault == "bus frozen")
        bed.sessionBus().freeze();
    else {
        // The server goes first, as it depends on the bus stopped after it.
        m_server->stop();
        bed.sessionBus().stop();
    }

    // Ticks of 2 s, so none falls before the warning, a second after Go.
    ShortenedPeriod shortened(1, 2000);
    QElapsedTimer clock;
    {
        // One tick of 2 s less the lead of 1 s puts the warning 1000 ms after Go, time enough to
        // see the window minimised first.
        QMap<QString, QString> settings = countdownSettings(
            "1", settings::unit::Seconds, settings::mode::Suspend, "0", {{"WarnBefore", "1"}});
        settings.insert("Minimize", "1");
        TimerDlgFixture f(settings);
        clock.start();
        f.click(IDOK);
        // Go must return without waiting for a server or a bus that does not answer.
        QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(f.dialog().isMinimized());
        // The window comes back at the moment of the warning although no notification could be
        // shown, within the usual allowance for lateness.
        QTRY_VERIFY_WITH_TIMEOUT(!f.dialog().isMinimized(), 1000 + LateBoundMs);
        QVERIFY(f.dialog().isVisible());
        QVERIFY(f.counting());
        f.click(IDOK);
        QVERIFY(!f.counting());
        // Last in the block, so the time read after it covers just the destruction of the fixture
        // with its dialog.
        clock.restart();
    }
    // Closing waits a moment at most for the withdrawal to be taken.
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
}

// A countdown no longer than the lead is warned of at Go: the notification
// says so, and the window minimised on Go stays minimised, however it started.
void tst_LastWarning::minimisedOnGoStaysSoThroughAWarningAtGo_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("unit");
    // The lead is 60 s. Counts of up to 60 seconds, or 1 minute, are therefore warned at Go, while
    // 61 seconds leaves 61 - 60 = 1 s until the warning.
    QTest::addColumn<bool>("atGo"); // else a second after it

    QTest::newRow("Go by hand, 3 Seconds") << "hand"
                                           << "3"
                                           << "1" << true;
    QTest::newRow("Go by hand, 60 Seconds") << "hand"
                                            << "60"
                                            << "1" << true;
    QTest::newRow("Go by hand, 1 Minutes") << "hand"
                                           << "1"
                                           << "2" << true;
    QTest::newRow("auto-start, 1 Minutes") << "auto-start"
                                           << "1"
                                           << "2" << true;
    QTest::newRow("auto-start, 30 Seconds") << "auto-start"
                                            << "30"
                                            << "1" << true;
    QTest::newRow("--go, 1 Seconds") << "--go"
                                     << "1"
                                     << "1" << true;
    QTest::newRow("--go, 1 Minutes") << "--go"
                                     << "1"
                                     << "2" << true;
    // A second longer than the lead: the warning comes after Go, and brings it back.
    QTest::newRow("Go by hand, 61 Seconds") << "hand"
                                            << "61"
                                            << "1" << false;
    QTest::newRow("--go, 61 Seconds") << "--go"
                                      << "61"
                                      << "1" << false;
}

void tst_LastWarning::minimisedOnGoStaysSoThroughAWarningAtGo()
{
    QFETCH(QString, start);
    QFETCH(QString, count);
    QFETCH(QString, unit);
    QFETCH(bool, atGo);

    // The lead is the default one ("WarnBefore" not set).
    QMap<QString, QString> settings =
        countdownSettings(count, unit.toInt(), settings::mode::Shutdown, "0", {{"Minimize", "1"}});
    if (start == "auto-start")
        settings.insert("AutoStart", "1");
    RunOverrides run;
    run.go = start == "--go";
    // Started before the fixture is built, because with auto-start or --go the countdown begins
    // during construction and not with a click.
    QElapsedTimer clock;
    clock.start();
    TimerDlgFixture f(settings, run);
    if (start == "hand")
        f.click(IDOK);
    QVERIFY(f.counting());
    QVERIFY(f.dialog().isMinimized());

    // Enough for the rows that are warned a second after Go as well.
    const std::optional<qint64> seen = waitForNotify(1, clock, 3000);
    QVERIFY2(seen, "no notification");
    if (atGo) {
        QTest::qWait(300); // time for the window to come back, were it to
        QVERIFY(f.dialog().isMinimized());
    } else {
        // Proves that the warning was not sent at Go, where the window would have to stay
        // minimised.
        QVERIFY2(*seen >= 980, qPrintable(QString::number(*seen)));
        QTRY_VERIFY(!f.dialog().isMinimized());
        QVERIFY(f.dialog().isVisible());
    }
    QVERIFY(f.counting());
    QCOMPARE(calls("Notify").size(), 1);
    // The default is written out as 60, which also confirms the lead that the rows count on.
    QCOMPARE(f.settings().storedLines().value("WarnBefore"), "60");
}

// The warning at Go leaves the window minimised; the one before the
// postponed zero comes later, and brings it back.
void tst_LastWarning::warningAfterPostponeBringsTheWindowBack()
{
    // One period of 1 s is no longer than the lead of 1 s, so the first warning comes at Go. After
    // Postpone there are two periods, and the second is due at 2000 - 1000 = 1000 ms.
    ShortenedPeriod shortened(3, 1000);
    TimerDlgFixture f(countdownSettings("1", settings::unit::Hours, settings::mode::Suspend, "0",
                                        {{"WarnBefore", "1"}, {"Minimize", "1"}}));
    QElapsedTimer clock;
    clock.start();
    f.click(IDOK);
    QVERIFY(waitForNotify(1, clock, 2000));
    // Gives the window time to come back by mistake before it is checked.
    QTest::qWait(100);
    QVERIFY(f.dialog().isMinimized());
    m_server->invokeAction(1, "postpone");
    QTRY_COMPARE(f.dialog().windowTitle(), "2 Hours");
    // Choosing Postpone does not bring the window back either; only the second warning does.
    QVERIFY(f.dialog().isMinimized());

    const std::optional<qint64> second = waitForNotify(2, clock, 3000);
    QVERIFY(second);
    // Measured from the first Go, less the 20 ms allowed for an early timer.
    QVERIFY2(*second >= 980, qPrintable(QString::number(*second)));
    QTRY_VERIFY(!f.dialog().isMinimized());
    QVERIFY(f.counting());
}

QTEST_MAIN(tst_LastWarning)
#include "tst_lastwarning.moc"
