/*
 * Takes the countdown window from start-up through Go, ticks and Pause to zero, and checks its
 * caption, controls, tooltips, stored settings, messages and the power action it asks for. Tests
 * hand stored settings to a TimerDlgFixture, work the controls by id and send ticks with f.tick(),
 * so hours can pass at once; realSecondsBetweenTicks() lets the timer run by itself. One button,
 * IDOK, is both Go and Pause, so the number of clicks on it decides the state a test is in.
 * Messages are recorded in f.messages(), and tests clear that list when earlier edits would blur
 * the count.
 */
#include "platform/ui/AccessKey.h"
#include "settings/Settings.h"
#include "support/ValidationTexts.h"
#include "ui/Resource.h"
#include "ui/TimerDlgFixture.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>
#include <QTimer>

using platform::IDCANCEL;
using platform::IDOK;

// Several tests rest on the read-back, in which the dialog takes the values of its controls into
// its members. The count comes first, and one that is refused keeps the rest from being read, yet
// the command that asked for the read-back carries on.
class tst_TimerDlg : public QObject
{
    Q_OBJECT

private slots:
    // Start-up
    void freshUserSeesDefaultsAndStoresOnlyWhatWasRead();
    void storedChoicesShowAtStart_data();
    void storedChoicesShowAtStart();
    void outOfRangeCountShowsWithoutMessage();
    void autoStartIsCountingBeforeShown();

    // Reading the count back
    void failedReadBackLeavesBoxesAlone();

    // Counting
    void countsDownToActionAndCloses();
    void captionFollowsCountAndUnit_data();
    void captionFollowsCountAndUnit();
    void pauseKeepsCountAndResumesWithFullPeriod();
    void tooltipsSayWhenZeroFalls_data();
    void tooltipsSayWhenZeroFalls();
    void closeDuringCountdownCallsNothing();
    void actionTable_data();
    void actionTable();
    void noActionChosenStopsAtZeroAndStaysOpen();
    void startAtZeroActsOnFirstTick();
    void refusedCountNeverActs_data();
    void refusedCountNeverActs();
    void countRefusedAtGoNeverActsAtZero_data();
    void countRefusedAtGoNeverActsAtZero();
    void startMakesWindowTopmostAndTranslucent_data();
    void startMakesWindowTopmostAndTranslucent();
    void minimizeSettingIsReadAtGo();
    void realSecondsBetweenTicks();
    void windowStaysResponsiveDuringSlowAction();

    // Choosing the action and unit
    void actionChoiceMovesButNeverClears();
    void unitButtonCycles_data();
    void unitButtonCycles();
    void deletingLastDigitComplainsAndKeepsCount();
    void outOfRangeCountMeetsEachReadBack_data();
    void outOfRangeCountMeetsEachReadBack();
    void changingActionWhileCountingChangesWhatIsCalled();
    void unitAndCountLockedWhileCounting();
    void countTakesOnlyDigits_data();
    void countTakesOnlyDigits();
};

void tst_TimerDlg::freshUserSeesDefaultsAndStoresOnlyWhatWasRead()
{
    TimerDlgFixture f;
    QCOMPARE(f.countEdit()->text(), "60");
    QCOMPARE(f.shownText(IDC_UNITS), " Minutes");
    QCOMPARE(f.checkedActions(), QStringList{"Shut Down?"});
    QVERIFY(f.button(IDC_FORCE)->isChecked());
    QCOMPARE(f.shownText(IDOK), "Go");
    QCOMPARE(f.dialog().windowTitle(), "Noctavo 2");
    // The whole map is compared, so a key read too early fails here as well: Transparency and
    // Minimize are read and stored only at Go.
    QCOMPARE(f.settings().storedLines(), (QMap<QString, QString>{{"TimeValue", "60"},
                                                                 {"ForceClose", "1"},
                                                                 {"ShutdownMode", "3"},
                                                                 {"TimeUnits", "2"},
                                                                 {"AutoStart", "0"}}));
    QVERIFY(f.messages().texts.isEmpty());
}

void tst_TimerDlg::storedChoicesShowAtStart_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("force");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QString>("unitText");
    QTest::addColumn<bool>("forceChecked");

    // Modes 1 to 5 check one box each, in the order Suspend, Hibernate, Shut Down, Logoff, Reboot.
    // Numbers outside that range check none and raise no error.
    QTest::newRow("suspend seconds") << "1"
                                     << "1"
                                     << "0" << QStringList{"Suspend?"} << " Seconds" << false;
    QTest::newRow("hibernate hours") << "2"
                                     << "3"
                                     << "1" << QStringList{"Hibernate?"} << " Hours" << true;
    QTest::newRow("logoff") << "4"
                            << "2"
                            << "1" << QStringList{"Logoff?"} << " Minutes" << true;
    QTest::newRow("reboot") << "5"
                            << "2"
                            << "1" << QStringList{"Reboot?"} << " Minutes" << true;
    QTest::newRow("mode 0 checks none") << "0"
                                        << "2"
                                        << "1" << QStringList{} << " Minutes" << true;
    QTest::newRow("mode 6 checks none") << "6"
                                        << "2"
                                        << "1" << QStringList{} << " Minutes" << true;
    // Only 1 and 2 choose seconds and minutes. An unknown number, or a word in the next row, ends
    // with the same text as 3.
    QTest::newRow("unit 9 leaves hours") << "3"
                                         << "9"
                                         << "1" << QStringList{"Shut Down?"} << " Hours" << true;
    QTest::newRow("unit word leaves hours") << "3"
                                            << "abc"
                                            << "1" << QStringList{"Shut Down?"} << " Hours" << true;
    // Force is not a plain yes or no: 1 and 2 show the box checked, while 3 and -1 leave it clear,
    // as 0 does.
    QTest::newRow("force 2 shows checked")
        << "3"
        << "2"
        << "2" << QStringList{"Shut Down?"} << " Minutes" << true;
    QTest::newRow("force 3 clears") << "3"
                                    << "2"
                                    << "3" << QStringList{"Shut Down?"} << " Minutes" << false;
    QTest::newRow("force -1 clears") << "3"
                                     << "2"
                                     << "-1" << QStringList{"Shut Down?"} << " Minutes" << false;
}

void tst_TimerDlg::storedChoicesShowAtStart()
{
    QFETCH(QString, mode);
    QFETCH(QString, units);
    QFETCH(QString, force);
    QFETCH(QStringList, checked);
    QFETCH(QString, unitText);
    QFETCH(bool, forceChecked);

    TimerDlgFixture f({{"ShutdownMode", mode}, {"TimeUnits", units}, {"ForceClose", force}});
    QCOMPARE(f.checkedActions(), checked);
    QCOMPARE(f.shownText(IDC_UNITS), unitText);
    QCOMPARE(f.button(IDC_FORCE)->isChecked(), forceChecked);
    // What was read stays in the store as it was typed.
    QCOMPARE(f.settings().storedLines().value("TimeUnits"), units);
    QCOMPARE(f.settings().storedLines().value("ForceClose"), force);
}

void tst_TimerDlg::outOfRangeCountShowsWithoutMessage()
{
    // Above the limit of 3000. Start-up only puts values into the controls; the range is checked
    // when they are read back, so no message is due yet.
    TimerDlgFixture f({{"TimeValue", "5000"}});
    QCOMPARE(f.countEdit()->text(), "5000");
    QVERIFY(f.messages().texts.isEmpty());
}

void tst_TimerDlg::autoStartIsCountingBeforeShown()
{
    // The store has to be filled before the dialog is built. The dialog is made by hand, so that
    // its state between create() and showing can be seen.
    ScratchSettings scratch;
    scratch.writeSettings({{"AutoStart", "1"}, {"TimeValue", "5"}, {"TimeUnits", "1"}});
    CTimerDlg dlg;
    dlg.create();
    QVERIFY(!dlg.isVisible());
    QVERIFY(dlg.activeTimer(0));
    QCOMPARE(dlg.activeTimer(0)->interval(), 1000);
    // The button text carries an access key mark, which is taken off before comparing.
    QCOMPARE(platform::withoutAccessKey(dlg.item<QAbstractButton>(IDOK)->text()), "Pause");
    QCOMPARE(dlg.windowTitle(), "5 Seconds");
}

void tst_TimerDlg::failedReadBackLeavesBoxesAlone()
{
    // The count is exchanged first, so a failure there leaves the boxes'
    // members as they were: Force Close? set by the user is not read.
    TimerDlgFixture f(
        countdownSettings("5", settings::unit::Seconds, settings::mode::Suspend, "0"));
    f.countEdit()->clear();
    // Clearing the field raises a message of its own, so the list is emptied to count only what Go
    // says.
    f.messages().texts.clear();
    {
        // With its signals blocked the box looks checked but sets off no read-back, so the
        // dialog's member still says no force. The block ends with this scope, before Go is
        // clicked.
        const QSignalBlocker unread(f.button(IDC_FORCE));
        f.button(IDC_FORCE)->setChecked(true);
    }
    f.click(IDOK); // read-back fails at the empty count
    QCOMPARE(f.messages().texts, QStringList{IntegerMessage});
    // The start push restores the members to the controls.
    QVERIFY(!f.button(IDC_FORCE)->isChecked());
    // The empty field gave no number, so the count stays the stored 5.
    QCOMPARE(f.dialog().windowTitle(), "5 Seconds");
    // Four ticks here and one more below bring 5 to 0. The entry must then be "Suspend" and not
    // "Suspend_Force": the checked box was not taken over.
    for (int i = 0; i < 4; ++i)
        f.tick();
    f.tick();
    QCOMPARE(f.powerCalls(), QStringList{"Suspend"});
}

void tst_TimerDlg::countsDownToActionAndCloses()
{
    TimerDlgFixture f(
        countdownSettings("3", settings::unit::Seconds, settings::mode::Shutdown, "1"));
    f.click(IDOK);
    // Starts with the caption that Go itself sets, so three ticks give four captions.
    QStringList captions{f.dialog().windowTitle()};
    for (int i = 0; i < 3; ++i) {
        // Checked before each tick, which pins the action to the third one, when the count turns
        // 0.
        QVERIFY(f.powerCalls().isEmpty());
        f.tick();
        captions << f.dialog().windowTitle();
    }
    QCOMPARE(captions, (QStringList{"3 Seconds", "2 Seconds", "1 Seconds", "0 Seconds"}));
    QCOMPARE(f.countEdit()->text(), "0");
    QCOMPARE(f.powerCalls(), QStringList{"Shutdown_Force"});
    QVERIFY(!f.counting());
    QVERIFY(f.closed());
}

void tst_TimerDlg::captionFollowsCountAndUnit_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("caption");

    QTest::newRow("seconds") << "1" << 1000 << "59 Seconds";
    QTest::newRow("minutes") << "2" << 60000 << "59 Minutes";
    QTest::newRow("hours") << "3" << 3600000 << "59 Hours";
}

void tst_TimerDlg::captionFollowsCountAndUnit()
{
    QFETCH(QString, units);
    QFETCH(int, period);
    QFETCH(QString, caption);

    // The fixture wants the unit as a number, and the table holds it as it is stored.
    TimerDlgFixture f(countdownSettings("60", units.toInt(), settings::mode::Shutdown, "0"));
    f.click(IDOK);
    // One tick per unit: 60 * 1000 ms for a minute, 60 times that for an hour.
    QCOMPARE(f.dialog().activeTimer(0)->interval(), period);
    // Qt's default coarse timer may be off by 5 per cent, which for an hour would be three
    // minutes.
    QCOMPARE(f.dialog().activeTimer(0)->timerType(), Qt::PreciseTimer);
    f.tick();
    QCOMPARE(f.dialog().windowTitle(), caption);
    QCOMPARE(f.countEdit()->text(), "59");
}

void tst_TimerDlg::pauseKeepsCountAndResumesWithFullPeriod()
{
    TimerDlgFixture f(
        countdownSettings("18", settings::unit::Minutes, settings::mode::Shutdown, "0"));
    f.click(IDOK);
    f.tick();
    QCOMPARE(f.dialog().windowTitle(), "17 Minutes");

    // The second click on the same button is Pause: the count stays at 17 and the field and the
    // unit button open up for changes.
    f.click(IDOK);
    QVERIFY(!f.counting());
    QCOMPARE(f.dialog().windowTitle(), "Noctavo 2");
    QCOMPARE(f.shownText(IDOK), "Go");
    QCOMPARE(f.countEdit()->text(), "17");
    QVERIFY(f.countEdit()->isEnabled());
    QVERIFY(f.button(IDC_UNITS)->isEnabled());
    QCOMPARE(f.dialog().windowOpacity(), 1.0);

    // An edit made while paused wins over the 17 that was left.
    f.countEdit()->setText("4");
    f.click(IDOK);
    QCOMPARE(f.dialog().windowTitle(), "4 Minutes");
    // The minute starts afresh after a pause. Of 60000 ms more than 59000 must remain, which
    // allows the test a second for its own work.
    QVERIFY(f.dialog().activeTimer(0)->remainingTime() > 59000);
    QVERIFY(f.messages().texts.isEmpty());
}

void tst_TimerDlg::tooltipsSayWhenZeroFalls_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("unit");
    // Count times unit, as in 90 * 60 = 5400 seconds. A count of 0 still waits for the first tick,
    // hence 1, and 3001 lies above the limit of 3000, hence -1.
    QTest::addColumn<int>("secondsToZero"); // none: no time of zero shown

    QTest::newRow("minutes") << "90" << settings::unit::Minutes << 90 * 60;
    QTest::newRow("hours, past midnight") << "30" << settings::unit::Hours << 30 * 3600;
    QTest::newRow("zero: at the first tick") << "0" << settings::unit::Seconds << 1;
    QTest::newRow("a refused count never acts") << "3001" << settings::unit::Minutes << -1;
}

void tst_TimerDlg::tooltipsSayWhenZeroFalls()
{
    QFETCH(QString, count);
    QFETCH(int, unit);
    QFETCH(int, secondsToZero);

    TimerDlgFixture f(countdownSettings("10", unit, settings::mode::Shutdown, "0"));
    QCOMPARE(f.dialog().toolTip(), QString());
    // Differs from the stored 10, so the tooltip must follow what is in the field at Go.
    f.countEdit()->setText(count);
    const QDateTime before = QDateTime::currentDateTime().addSecs(secondsToZero);
    f.click(IDOK);
    const QDateTime after = QDateTime::currentDateTime().addSecs(secondsToZero);
    // The refused row has raised a message by now, and this test is about tooltips alone.
    f.messages().texts.clear();

    const QString shown = f.dialog().toolTip();
    QCOMPARE(f.countEdit()->toolTip(), shown);
    if (secondsToZero < 0) {
        QCOMPARE(shown, QString());
        return;
    }
    // The minute may turn between the two readings of the clock.
    const auto at = [](const QDateTime &zero) {
        return "Zero at " + QLocale().toString(zero.time(), QLocale::ShortFormat);
    };
    QVERIFY2(shown == at(before) || shown == at(after), qPrintable(shown));

    f.click(IDOK); // Pause: no zero to come
    QCOMPARE(f.dialog().toolTip(), QString());
    QCOMPARE(f.countEdit()->toolTip(), QString());
}

void tst_TimerDlg::closeDuringCountdownCallsNothing()
{
    TimerDlgFixture f(
        countdownSettings("2", settings::unit::Seconds, settings::mode::Suspend, "0"));
    f.click(IDOK);
    // Escape and the close box are two ways to end the window, each tried on a countdown of its
    // own. Both must stop the timer too, or a later tick could still act.
    QTest::keyClick(&f.dialog(), Qt::Key_Escape);
    QVERIFY(f.closed());
    QVERIFY(!f.counting());
    QVERIFY(f.powerCalls().isEmpty());

    TimerDlgFixture g(
        countdownSettings("2", settings::unit::Seconds, settings::mode::Suspend, "0"));
    g.click(IDOK);
    g.dialog().close(); // the close box
    QVERIFY(g.closed());
    QVERIFY(!g.counting());
    QVERIFY(g.powerCalls().isEmpty());
}

void tst_TimerDlg::actionTable_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<bool>("force");
    QTest::addColumn<QString>("entry");

    const struct
    {
        int box;
        const char *plain;
    } actions[] = {{IDC_SUSPEND, "Suspend"},
                   {IDC_HIBERNATE, "Hibernate"},
                   {IDC_SHUTDOWN, "Shutdown"},
                   {IDC_LOGOFF, "LogOff"},
                   {IDC_REBOOT, "Reboot"}};
    for (const auto &action : actions) {
        // Qt Test copies the row name, so the temporary text made by qPrintable() two lines on
        // need not outlive the call.
        QTest::newRow(action.plain) << action.box << false << action.plain;
        const QString forced = QString(action.plain) + "_Force";
        QTest::newRow(qPrintable(forced)) << action.box << true << forced;
    }
}

void tst_TimerDlg::actionTable()
{
    QFETCH(int, box);
    QFETCH(bool, force);
    QFETCH(QString, entry);

    // Force is stored as the opposite of what the row wants, and the click below turns it round.
    // So the entry that is called shows the clicked state, not the stored one.
    TimerDlgFixture f(countdownSettings("1", settings::unit::Seconds, settings::mode::Shutdown,
                                        force ? "0" : "1"));
    // For the Shutdown row this box is checked already; a click on it leaves it so.
    f.click(box);
    f.click(IDC_FORCE);
    QCOMPARE(f.button(IDC_FORCE)->isChecked(), force);
    f.click(IDOK);
    f.tick();
    QCOMPARE(f.powerCalls(), QStringList{entry});
    QVERIFY(f.closed());
}

void tst_TimerDlg::noActionChosenStopsAtZeroAndStaysOpen()
{
    // Mode 0 checks no action box, so there is nothing to call at zero and no reason to close.
    TimerDlgFixture f(countdownSettings("1", settings::unit::Seconds, 0, "1"));
    f.click(IDOK);
    f.tick();
    QVERIFY(f.powerCalls().isEmpty());
    QVERIFY(!f.counting());
    QVERIFY(f.dialog().isVisible());
    QCOMPARE(f.dialog().windowTitle(), "0 Seconds");
    // The timer has stopped, but the window is not back to idle: the button still reads Pause, and
    // it takes one click to get to Go.
    QCOMPARE(f.shownText(IDOK), "Pause");

    f.click(IDOK);
    QCOMPARE(f.dialog().windowTitle(), "Noctavo 2");
    QCOMPARE(f.shownText(IDOK), "Go");
}

void tst_TimerDlg::startAtZeroActsOnFirstTick()
{
    TimerDlgFixture f(
        countdownSettings("0", settings::unit::Seconds, settings::mode::Hibernate, "0"));
    f.click(IDOK);
    QCOMPARE(f.dialog().windowTitle(), "0 Seconds");
    // Go does not act by itself even at 0: the user has until the first tick to stop it. That tick
    // then keeps the caption at 0 and does not go on to -1.
    QVERIFY(f.powerCalls().isEmpty());
    f.tick();
    QCOMPARE(f.dialog().windowTitle(), "0 Seconds");
    QCOMPARE(f.powerCalls(), QStringList{"Hibernate"});
    QVERIFY(f.closed());
}

void tst_TimerDlg::refusedCountNeverActs_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("pasted"); // replaces the stored count unless empty
    QTest::addColumn<QStringList>("captions");

    // A negative count goes on downwards from -5 and so moves away from zero.
    QTest::newRow("stored -5") << "-5"
                               << "" << QStringList{"-6 Minutes", "-7 Minutes", "-8 Minutes"};
    // 2^32 - 1 does not fit an int and is read as the largest one, 2147483647, so the first tick
    // shows 2147483646.
    QTest::newRow("pasted 2^32 - 1")
        << "60"
        << "4294967295"
        << QStringList{"2147483646 Minutes", "2147483645 Minutes", "2147483644 Minutes"};
    // The smallest int has nothing below it, so ticks leave it where it is and it cannot wrap
    // round to a positive count.
    QTest::newRow("stored smallest")
        << "-2147483648"
        << "" << QStringList{"-2147483648 Minutes", "-2147483648 Minutes", "-2147483648 Minutes"};
}

// The range message is shown and the countdown runs on, but never reaches
// the module: before, both were clamped to 0 and shut down at the first tick.
void tst_TimerDlg::refusedCountNeverActs()
{
    QFETCH(QString, stored);
    QFETCH(QString, pasted);
    QFETCH(QStringList, captions);

    TimerDlgFixture f(
        countdownSettings(stored, settings::unit::Minutes, settings::mode::Shutdown, "1"));
    // setText() passes by a line edit's validator, so a value can be put in that typing might not
    // allow.
    if (!pasted.isEmpty())
        f.countEdit()->setText(pasted);
    f.messages().texts.clear();
    f.click(IDOK);
    QCOMPARE(f.messages().texts, QStringList{CountRangeMessage});
    QStringList shown;
    for (int tick = 0; tick < 3; ++tick) {
        f.tick();
        shown << f.dialog().windowTitle();
    }
    QCOMPARE(shown, captions);
    // The caption starts with the number, so its first word must equal what the field shows.
    QCOMPARE(f.countEdit()->text(), captions.last().section(' ', 0, 0));
    QVERIFY(f.powerCalls().isEmpty());
    // Three ticks on, the timer still runs: the refusal does not stop the countdown, it only keeps
    // it from acting.
    QVERIFY(f.counting());
    QVERIFY(!f.closed());
}

void tst_TimerDlg::countRefusedAtGoNeverActsAtZero_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    QTest::newRow("above the range") << "60"
                                     << "3001" << CountRangeMessage;
    // The empty field is refused and the dialog falls back on the stored 3002. That is above 3000
    // too, so the fallback must not act either.
    QTest::newRow("not an integer: the stored count, out of range too") << "3002"
                                                                        << "" << IntegerMessage;
}

// Go carries on after its message, but a count it refused must not end in
// an action, whichever way it reaches zero.
void tst_TimerDlg::countRefusedAtGoNeverActsAtZero()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(QString, message);

    TimerDlgFixture f(
        countdownSettings(stored, settings::unit::Seconds, settings::mode::Shutdown, "1"));
    f.countEdit()->setText(typed);
    f.messages().texts.clear();
    f.click(IDOK);
    QCOMPARE(f.messages().texts, QStringList{message});
    f.messages().texts.clear();
    // Runs 3001 or 3002 ticks. Besides the caption it watches for a stopped timer and a closed
    // window, so a failure ends the loop instead of hanging it.
    while (f.counting() && !f.closed() && f.dialog().windowTitle() != "0 Seconds")
        f.tick();

    QCOMPARE(f.dialog().windowTitle(), "0 Seconds");
    QVERIFY(f.powerCalls().isEmpty());
    // The list was cleared after Go, so this is the one message that zero brings. It takes the
    // place of the action, and the window stays open to show it.
    QCOMPARE(f.messages().texts,
             QStringList{"Nothing was done: the count was refused when counting started."});
    QVERIFY(!f.closed());

    // The next Go checks the count afresh: one it accepts acts again.
    f.click(IDOK); // to Idle
    // The refusal belongs to a single run: a count of 1 is in range, and one tick after the new Go
    // the stored action is called with force.
    f.countEdit()->setText("1");
    f.click(IDOK);
    f.tick();
    QCOMPARE(f.powerCalls(), QStringList{"Shutdown_Force"});
}

void tst_TimerDlg::startMakesWindowTopmostAndTranslucent_data()
{
    QTest::addColumn<QString>("transparency");
    QTest::addColumn<double>("opacity");

    // An empty text means that the key is not stored at all. The default of 170 out of 255 makes
    // an opacity of about 0.67.
    QTest::newRow("default") << "" << 170 / 255.0;
    QTest::newRow("opaque") << "255" << 1.0;
    // Values outside 0 to 255 are taken as the nearer end, so 256 counts as 255 and -3 as 0.
    QTest::newRow("256 is opaque") << "256" << 1.0;
    QTest::newRow("transparent") << "0" << 0.0;
    QTest::newRow("negative is transparent") << "-3" << 0.0;
}

void tst_TimerDlg::startMakesWindowTopmostAndTranslucent()
{
    QFETCH(QString, transparency);
    QFETCH(double, opacity);

    auto stored = countdownSettings("9", settings::unit::Seconds, settings::mode::Shutdown, "0");
    if (!transparency.isEmpty())
        stored.insert("Transparency", transparency);
    TimerDlgFixture f(stored);
    QVERIFY(!f.dialog().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    f.click(IDOK);
    QVERIFY(f.dialog().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Qt hides a window when its flags change, so it has to be shown again after it is put on top.
    QVERIFY(f.dialog().isVisible());
    // One step of 255 is about 0.004, so this allows for rounding by two steps at most.
    QVERIFY(qAbs(f.dialog().windowOpacity() - opacity) < 0.01);
    QVERIFY(!f.countEdit()->isEnabled());
    QVERIFY(!f.button(IDC_UNITS)->isEnabled());
    // Go writes the default into the store when the key was absent. A value that was there stays
    // as typed, even one out of range.
    QCOMPARE(f.settings().storedLines().value("Transparency"),
             transparency.isEmpty() ? "170" : transparency);

    f.click(IDOK); // pause: opaque again, still on top
    QCOMPARE(f.dialog().windowOpacity(), 1.0);
    QVERIFY(f.dialog().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void tst_TimerDlg::minimizeSettingIsReadAtGo()
{
    auto stored = countdownSettings("9", settings::unit::Seconds, settings::mode::Shutdown, "0");
    TimerDlgFixture f(stored);
    f.click(IDOK);
    QVERIFY(!f.dialog().isMinimized());
    // The key was not stored before; Go read it and left its default behind.
    QCOMPARE(f.settings().storedLines().value("Minimize"), "0");
    // Back to idle, so that the click after the change is a Go and not a Pause.
    f.click(IDOK);

    // Changed in the store while the window is alive: the next Go must read it anew and not rely
    // on a value from start-up.
    WriteSetting("Settings", "Minimize", "1");
    f.click(IDOK);
    QVERIFY(f.dialog().windowState().testFlag(Qt::WindowMinimized));
    // A minimised window goes on counting. No tick has come before, so 9 turns to 8.
    f.tick();
    QCOMPARE(f.dialog().windowTitle(), "8 Seconds");
}

// The one test that waits for real ticks.
void tst_TimerDlg::realSecondsBetweenTicks()
{
    TimerDlgFixture f(
        countdownSettings("2", settings::unit::Seconds, settings::mode::Suspend, "0"));
    QElapsedTimer clock;
    QList<qint64> changes;
    QStringList captions;
    // Connected before Go, so the first entry is the caption that Go sets. The times in changes
    // belong to the captions at the same index.
    QObject::connect(&f.dialog(), &QWidget::windowTitleChanged, [&](const QString &caption) {
        captions << caption;
        changes << clock.elapsed();
    });
    clock.start();
    f.click(IDOK);
    // Lets the event loop run until the window closes, with five seconds as the limit for a
    // countdown of two.
    QTRY_VERIFY_WITH_TIMEOUT(f.closed(), 5000);
    // Exactly three captions also means that changes has the three entries used below, since a
    // failed check leaves the function here.
    QCOMPARE(captions, (QStringList{"2 Seconds", "1 Seconds", "0 Seconds"}));
    // The gap between two captions is measured, not the time since the start, so a slow Go does
    // not count. A tick may be up to 200 ms early or late.
    QVERIFY2(qAbs(changes[1] - changes[0] - 1000) < 200,
             qPrintable(QString::number(changes[1] - changes[0])));
    QVERIFY2(qAbs(changes[2] - changes[1] - 1000) < 200,
             qPrintable(QString::number(changes[2] - changes[1])));
    QCOMPARE(f.powerCalls(), QStringList{"Suspend"});
}

void tst_TimerDlg::windowStaysResponsiveDuringSlowAction()
{
    // Makes the power call last 300 ms, long enough for the probe below to run in the middle of
    // it.
    qputenv("FAKE_SHUTDOWN_DELAY_MS", "300");
    TimerDlgFixture f(
        countdownSettings("1", settings::unit::Seconds, settings::mode::Suspend, "0"));
    f.click(IDOK);
    bool handledDuringCall = false;
    bool pausedDuringCall = false;
    // Can fire during the call only if tick() lets events through while it waits. At 50 ms of the
    // 300 no call has been recorded and the button reads "Waiting…".
    QTimer::singleShot(50, [&] {
        handledDuringCall = f.powerCalls().isEmpty() && f.shownText(IDOK) == "Waiting…";
        f.click(IDOK); // nothing to pause, nor to start again: no second request
        // Taken right after the click: a restarted timer or a changed button text would mean that
        // the click had an effect.
        pausedDuringCall = f.counting() || f.shownText(IDOK) != "Waiting…";
    });
    QElapsedTimer clock;
    clock.start();
    f.tick();
    // Unset before the checks, so that a failed one does not slow down the tests that follow.
    qunsetenv("FAKE_SHUTDOWN_DELAY_MS");
    QVERIFY(clock.elapsed() >= 300);
    QVERIFY(handledDuringCall);
    QVERIFY(!pausedDuringCall);
    // Exactly one entry, so the click in the middle of the call did not ask for a second action.
    QCOMPARE(f.powerCalls(), QStringList{"Suspend"});
    QVERIFY(f.closed());
}

void tst_TimerDlg::actionChoiceMovesButNeverClears()
{
    TimerDlgFixture f;
    QCOMPARE(f.checkedActions(), QStringList{"Shut Down?"});
    f.click(IDC_REBOOT);
    QCOMPARE(f.checkedActions(), QStringList{"Reboot?"});
    // A second click on the checked box, which an ordinary check box would take as clearing it.
    f.click(IDC_REBOOT);
    QCOMPARE(f.checkedActions(), QStringList{"Reboot?"});
    f.click(IDC_SUSPEND);
    QCOMPARE(f.checkedActions(), QStringList{"Suspend?"});
    QVERIFY(f.messages().texts.isEmpty());
    // From none checked, a click makes that one the choice.
    TimerDlgFixture g({{"ShutdownMode", "0"}});
    g.click(IDC_LOGOFF);
    QCOMPARE(g.checkedActions(), QStringList{"Logoff?"});
}

void tst_TimerDlg::unitButtonCycles_data()
{
    QTest::addColumn<QString>("storedUnit");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("shown");

    const QStringList cycle{" Minutes", " Hours", " Seconds"};
    // The stored code for the unit at the same place in cycle; the two lists have to keep the same
    // order.
    const QStringList codes{"2", "3", "1"};
    for (int start = 0; start < 3; ++start) {
        // Up to four clicks, one more than a full round. From Seconds, at index 2, four clicks
        // give (2 + 4) % 3 = 0, which is Minutes.
        for (int clicks = 1; clicks <= 4; ++clicks) {
            QTest::addRow("%s +%d", qPrintable(cycle[start].trimmed()), clicks)
                << codes[start] << clicks << cycle[(start + clicks) % 3];
        }
    }
}

void tst_TimerDlg::unitButtonCycles()
{
    QFETCH(QString, storedUnit);
    QFETCH(int, clicks);
    QFETCH(QString, shown);

    TimerDlgFixture f({{"TimeUnits", storedUnit}, {"TimeValue", "60"}});
    for (int i = 0; i < clicks; ++i)
        f.click(IDC_UNITS);
    QCOMPARE(f.shownText(IDC_UNITS), shown);
    QCOMPARE(f.countEdit()->text(), "60");
    f.click(IDOK);
    // The unit text begins with a blank, so "60" and " Hours" join to "60 Hours". Go must use the
    // unit that the button shows.
    QCOMPARE(f.dialog().windowTitle(), "60" + shown);
}

void tst_TimerDlg::deletingLastDigitComplainsAndKeepsCount()
{
    TimerDlgFixture f({{"TimeValue", "6"}});
    f.countEdit()->setFocus();
    // Puts the cursor behind the 6 without selecting, so Backspace deletes exactly that digit.
    f.countEdit()->end(false);
    QTest::keyClick(f.countEdit(), Qt::Key_Backspace);
    QCOMPARE(f.countEdit()->text(), "");
    QCOMPARE(f.messages().texts, QStringList{IntegerMessage});
    // The 4 alone is a valid count again, so neither key adds a message.
    QTest::keyClicks(f.countEdit(), "42");
    QCOMPARE(f.messages().texts, QStringList{IntegerMessage});
    QCOMPARE(f.countEdit()->text(), "42");

    TimerDlgFixture g({{"TimeValue", "6"}});
    g.countEdit()->clear();
    g.messages().texts.clear();
    g.click(IDC_UNITS); // the read-back fails twice; the count stays 6
    QCOMPARE(g.messages().texts, (QStringList{IntegerMessage, IntegerMessage}));
    // Go cannot read the empty field either and counts from the 6 it kept. The unit has moved on
    // from the default Minutes to Hours in spite of the failed read-backs.
    g.click(IDOK);
    QCOMPARE(g.dialog().windowTitle(), "6 Hours");
}

void tst_TimerDlg::outOfRangeCountMeetsEachReadBack_data()
{
    QTest::addColumn<int>("control");
    // How often the control reads the count back, as each read-back of 5000 raises the range
    // message once. The unit button does so twice.
    QTest::addColumn<int>("messages");

    QTest::newRow("Go") << int(IDOK) << 1;
    QTest::newRow("action box") << int(IDC_HIBERNATE) << 1;
    QTest::newRow("Force Close?") << int(IDC_FORCE) << 1;
    QTest::newRow("unit button") << int(IDC_UNITS) << 2;
}

void tst_TimerDlg::outOfRangeCountMeetsEachReadBack()
{
    QFETCH(int, control);
    QFETCH(int, messages);

    TimerDlgFixture f({{"TimeValue", "5000"}});
    f.click(control);
    // The constructor makes a list of that many copies, so number and wording are checked in one
    // go.
    QCOMPARE(f.messages().texts, QStringList(messages, CountRangeMessage));
    QCOMPARE(f.countEdit()->text(), "5000");
    // Where Go was the control tested, counting has begun already, and another click would pause
    // it and take the number out of the caption.
    if (control != IDOK)
        f.click(IDOK); // a second read-back, for the count's value
    // The refused number is still the one counted from: the message warns but does not put another
    // count in its place.
    QCOMPARE(f.dialog().windowTitle().section(' ', 0, 0), "5000");

    // A valid edit is taken without a word.
    TimerDlgFixture g({{"TimeValue", "5000"}});
    g.countEdit()->setFocus();
    g.countEdit()->end(false);
    // Takes the last 0 off 5000, which leaves 500 and so a count within the range.
    QTest::keyClick(g.countEdit(), Qt::Key_Backspace);
    QCOMPARE(g.countEdit()->text(), "500");
    g.click(control);
    QVERIFY(g.messages().texts.isEmpty());
}

void tst_TimerDlg::changingActionWhileCountingChangesWhatIsCalled()
{
    TimerDlgFixture f(
        countdownSettings("2", settings::unit::Seconds, settings::mode::Shutdown, "1"));
    f.click(IDOK);
    f.tick();
    // The choice is not fixed at Go. Of two ticks one has passed, and the action is changed before
    // the last. The click on Force clears the stored 1, so the entry has no "_Force".
    f.click(IDC_REBOOT);
    f.click(IDC_FORCE);
    QVERIFY(f.counting());
    f.tick();
    QCOMPARE(f.powerCalls(), QStringList{"Reboot"});
}

void tst_TimerDlg::unitAndCountLockedWhileCounting()
{
    TimerDlgFixture f(
        countdownSettings("5", settings::unit::Seconds, settings::mode::Shutdown, "0"));
    f.click(IDOK);
    f.click(IDC_UNITS); // disabled: the click does nothing
    QCOMPARE(f.shownText(IDC_UNITS), " Seconds");
    // Unlike the count and the unit, action and force stay open while counting, as a change of
    // these is still taken up at zero.
    QVERIFY(f.button(IDC_SUSPEND)->isEnabled());
    QVERIFY(f.button(IDC_FORCE)->isEnabled());
}

void tst_TimerDlg::countTakesOnlyDigits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("digits") << "0259"
                            << "0259"; // kept within range: a read-back past 3000 selects the text
    // Typed characters are judged one at a time, so the letter is dropped and the digits around it
    // stay.
    QTest::newRow("letters between") << "4a2"
                                     << "42";
    QTest::newRow("sign and blank") << "-5 +"
                                    << "5";
    // Unicode counts these as digits too, and so the full-width 7 in the next row. A test such as
    // QChar::isDigit() would let them in; only 0 to 9 may pass.
    QTest::newRow("digits of another script") << "\u0661\u0662"
                                              << "";
    QTest::newRow("full-width digits") << "\uff17"
                                       << "";
}

void tst_TimerDlg::countTakesOnlyDigits()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    TimerDlgFixture f({{"TimeValue", "60"}});
    f.countEdit()->setFocus();
    f.countEdit()->clear();
    for (const QChar c : typed) // keyClicks takes Latin-1 only
        QTest::sendKeyEvent(QTest::Click, f.countEdit(), Qt::Key_unknown, QString(c),
                            Qt::NoModifier);
    QCOMPARE(f.countEdit()->text(), shown);

    // Pasted text is taken whole or not at all.
    f.countEdit()->selectAll();
    // insert() is held to a line edit's validator, as setText() is not. The old text is selected,
    // so a paste that is accepted replaces it, while a refused one has to leave it standing.
    f.countEdit()->insert(QStringLiteral("12 34"));
    QCOMPARE(f.countEdit()->text(), shown);
    f.countEdit()->selectAll();
    // Digits only and below 3000, so it goes in whole and no range message gets in the way.
    f.countEdit()->insert(QStringLiteral("1234"));
    QCOMPARE(f.countEdit()->text(), "1234");
}

QTEST_MAIN(tst_TimerDlg)
#include "tst_timerdlg.moc"
