#include "support/HostileInhibitors.h"
#include "support/ShownMessages.h"
#include "ui/Resource.h"
#include "ui/TimerDlgFixture.h"

#include <QElapsedTimer>
#include <QTest>

using harness::Logind;
using platform::IDOK;

namespace {

// The closing line shared by all "cannot" messages, so the expected texts below differ only in the
// action and the reason.
const QString Cannot =
    QStringLiteral("The countdown goes on: you may choose another action while it counts.");

} // namespace

// The early word at Go: whether the chosen action can happen here at all,
// and who holds it back now, asked without holding Go up.
class tst_EarlyWord : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void answerOfTheLoginManager_data();
    void answerOfTheLoginManager();
    void sameWordAtAutoStart();
    void choosingAnotherActionWhileCountingAsksAgain();
    void blockInhibitorIsNamedUnlessForced_data();
    void blockInhibitorIsNamedUnlessForced();
    void blockersAreShownPlainShortAndFew_data();
    void blockersAreShownPlainShortAndFew();
    void silentLoginManagerHoldsNothingUpAndSaysNothing();

private:
    harness::StandInLoginManager &logind() { return TimerDlgFixture::testBed().loginManager(); }
    // Until the check has asked everything it will ask, then a moment for its answer.
    void waitForQuestions(const QString &lastQuestion);
};

// Qt Test runs this before every row, so answers set for one row do not carry over into the next.
void tst_EarlyWord::init()
{
    logind().behaveLike(Logind::From248To256);
}

void tst_EarlyWord::cleanup()
{
    QString error;
    QVERIFY2(TimerDlgFixture::testBed().recover(&error), qPrintable(error));
    logind().behaveLike(Logind::From248To256);
}

// Proving that no message appears needs a point in time to look: the last expected question has
// been received, and a short while has passed for its answer to take effect. The caller has to
// name the question that really comes last for its case.
void tst_EarlyWord::waitForQuestions(const QString &lastQuestion)
{
    QTRY_VERIFY(logind().callTexts().contains(lastQuestion));
    QTest::qWait(100);
}

// "na" and "no" lead to a message with different reasons; "challenge", "yes" and a word it does
// not know lead to none.
void tst_EarlyWord::answerOfTheLoginManager_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message"); // empty: none

    const QString na = " The login manager says it is not available here.\n\n" + Cannot;
    const QString no = " The login manager says you may not do it.\n\n" + Cannot;
    QTest::newRow("hibernate na") << "2"
                                  << "Hibernate"
                                  << "na"
                                  << "This system cannot hibernate." + na;
    QTest::newRow("hibernate no") << "2"
                                  << "Hibernate"
                                  << "no"
                                  << "This system cannot hibernate." + no;
    QTest::newRow("suspend na") << "1"
                                << "Suspend"
                                << "na"
                                << "This system cannot suspend." + na;
    QTest::newRow("shut down no") << "3"
                                  << "PowerOff"
                                  << "no"
                                  << "This system cannot shut down." + no;
    QTest::newRow("reboot na") << "5"
                               << "Reboot"
                               << "na"
                               << "This system cannot reboot." + na;
    // A password prompt comes at zero; nothing to say now.
    QTest::newRow("hibernate challenge") << "2"
                                         << "Hibernate"
                                         << "challenge"
                                         << "";
    QTest::newRow("hibernate yes") << "2"
                                   << "Hibernate"
                                   << "yes"
                                   << "";
    QTest::newRow("an answer it does not know") << "2"
                                                << "Hibernate"
                                                << "maybe"
                                                << "";
}

void tst_EarlyWord::answerOfTheLoginManager()
{
    QFETCH(QString, mode);
    QFETCH(QString, verb);
    QFETCH(QString, answer);
    QFETCH(QString, message);

    // Has to be set before Go is clicked, because the question goes out from there.
    logind().answerCan(verb, answer);
    TimerDlgFixture f(
        countdownSettings("30", settings::unit::Minutes, mode.toInt(), "0", {{"WarnBefore", "0"}}));
    f.click(IDOK);
    QVERIFY(f.counting());
    if (message.isEmpty()) {
        // Without a "cannot" message the check goes on to the inhibitors, so that is the last
        // question to wait for.
        waitForQuestions("ListInhibitors()");
        QCOMPARE(f.messages().texts, QStringList{});
    } else {
        QTRY_COMPARE(f.messages().texts, QStringList{message});
        QCOMPARE(f.messages().titles, QStringList{"noctavo2"});
        // An action that cannot happen is not asked about inhibitors.
        QVERIFY(!logind().callTexts().contains("ListInhibitors()"));
    }
    QVERIFY(f.counting());
    // The time is still the full 30 minutes: the message neither stopped nor changed the
    // countdown.
    QCOMPARE(f.dialog().windowTitle(), "30 Minutes");
}

void tst_EarlyWord::sameWordAtAutoStart()
{
    logind().answerCan("Hibernate", "na");
    QMap<QString, QString> settings = countdownSettings(
        "30", settings::unit::Minutes, settings::mode::Hibernate, "0", {{"WarnBefore", "0"}});
    // With this key the window starts counting as it opens, so the test never clicks Go; the same
    // check has to run on that path.
    settings.insert("AutoStart", "1");
    TimerDlgFixture f(settings);
    QVERIFY(f.counting());
    QTRY_COMPARE(f.messages().texts.size(), 1);
    QVERIFY(f.messages().texts.constFirst().startsWith("This system cannot hibernate."));
}

void tst_EarlyWord::choosingAnotherActionWhileCountingAsksAgain()
{
    logind().answerCan("Hibernate", "na");
    // Shut down is possible here, so the first check ends without a message and the one that
    // follows must come from the new choice.
    TimerDlgFixture f(countdownSettings("30", settings::unit::Minutes, settings::mode::Shutdown,
                                        "0", {{"WarnBefore", "0"}}));
    f.click(IDOK);
    waitForQuestions("ListInhibitors()");
    QCOMPARE(f.messages().texts, QStringList{});

    // Changes the action while counting, which must ask again for the new one: Hibernate was set
    // to "na" above.
    f.click(IDC_HIBERNATE);
    QTRY_COMPARE(f.messages().texts.size(), 1);
    QVERIFY(f.messages().texts.constFirst().startsWith("This system cannot hibernate."));
    QVERIFY(f.counting());

    // Idle, a choice is only a choice: Go asks.
    f.click(IDOK);
    // Go was clicked again just before and ended the countdown. Clearing the list now makes sure
    // that any call found below was caused by the choice of Suspend.
    logind().clearCalls();
    f.click(IDC_SUSPEND);
    QTest::qWait(200);
    QCOMPARE(logind().callTexts(), QStringList{});
}

// Each row has one blocker, called Updater. It is named only if it holds the chosen action and
// Force Close is off.
void tst_EarlyWord::blockInhibitorIsNamedUnlessForced_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("force");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("message"); // empty: none

    const QString override = "\n\nCheck Force Close? to override it.";
    QTest::newRow("shut down, held")
        << "3"
        << "0"
        << "shutdown"
        << "Installing updates"
        << "Shutting down is held back now by:\nUpdater: Installing updates" + override;
    // What is held comes as a list separated by colons, so "sleep" has to be found next to "idle"
    // and not only when it stands alone.
    QTest::newRow("suspend, held for sleep and more")
        << "1"
        << "0"
        << "idle:sleep"
        << "Playing"
        << "Suspending is held back now by:\nUpdater: Playing" + override;
    QTest::newRow("reboot, held") << "5"
                                  << "0"
                                  << "shutdown"
                                  << "Burning a disc"
                                  << "Rebooting is held back now by:\nUpdater: Burning a disc" +
                                         override;
    QTest::newRow("shut down forced: not said") << "3"
                                                << "1"
                                                << "shutdown"
                                                << "Installing updates"
                                                << "";
    // A blocker is present but holds something else, so shut down is free and nothing is said.
    QTest::newRow("sleep lock leaves shut down free") << "3"
                                                      << "0"
                                                      << "sleep"
                                                      << "Playing"
                                                      << "";
    // What it calls itself cannot break the message into lines of its own.
    QTest::newRow("control characters in the reason")
        << "3"
        << "0"
        << "shutdown"
        << "one\nFAKE LINE\x1b[2J"
        << "Shutting down is held back now by:\nUpdater: one FAKE LINE [2J" + override;
}

void tst_EarlyWord::blockInhibitorIsNamedUnlessForced()
{
    QFETCH(QString, mode);
    QFETCH(QString, force);
    QFETCH(QString, what);
    QFETCH(QString, why);
    QFETCH(QString, message);

    QVERIFY(logind().inhibit(what, "Updater", why));
    TimerDlgFixture f(countdownSettings("30", settings::unit::Minutes, mode.toInt(), force,
                                        {{"WarnBefore", "0"}}));
    f.click(IDOK);
    if (message.isEmpty()) {
        // A forced action is never asked about inhibitors, so waiting for that question would time
        // out. The only forced row is shut down, which is why CanPowerOff() is the last question
        // there; a forced row for another action would need its own.
        waitForQuestions(force == "1" ? "CanPowerOff()" : "ListInhibitors()");
        QCOMPARE(f.messages().texts, QStringList{});
    } else {
        QTRY_COMPARE(f.messages().texts, QStringList{message});
    }
    QVERIFY(f.counting());
    if (force == "1")
        QVERIFY(!logind().callTexts().contains("ListInhibitors()"));
}

void tst_EarlyWord::blockersAreShownPlainShortAndFew_data()
{
    // The rows come from a shared helper, whose column names have to match the ones fetched in the
    // test below.
    addHostileInhibitorRows();
}

// What a blocker calls itself cannot forge the message, reverse it, break it
// into lines, or make it too long to read or too tall for the screen.
void tst_EarlyWord::blockersAreShownPlainShortAndFew()
{
    QFETCH(QString, who);
    QFETCH(QString, why);
    QFETCH(int, copies);
    QFETCH(QString, shownWho);
    QFETCH(QString, shownWhy);

    // Puts the given number of equal blockers on the list at once, which lets a row test how many
    // of them the message names.
    logind().listInhibitors("shutdown", who, why, copies);
    TimerDlgFixture f(countdownSettings("30", settings::unit::Minutes, settings::mode::Shutdown,
                                        "0", {{"WarnBefore", "0"}}));
    // Has to exist before Go is clicked in order to record the box. Unlike the fixture's messages,
    // it also tells the text format and whether the box fitted on the screen.
    ShownMessages shown;
    f.click(IDOK);
    QTRY_COMPARE(shown.boxes.size(), 1);

    // The empty entry becomes the blank line before the closing hint once the lines are joined.
    const QStringList lines = QStringList{"Shutting down is held back now by:"} +
                              expectedNames(shownWho + ": " + shownWhy, copies) +
                              QStringList{"", "Check Force Close? to override it."};
    // As plain text, any markup in a blocker's name is shown as typed and not interpreted.
    QCOMPARE(shown.boxes.constFirst().format, Qt::PlainText);
    QVERIFY(shown.boxes.constFirst().onScreen);
    QCOMPARE(shown.boxes.constFirst().text, lines.join('\n'));
    QVERIFY(f.counting());
}

void tst_EarlyWord::silentLoginManagerHoldsNothingUpAndSaysNothing()
{
    TimerDlgFixture f(countdownSettings("30", settings::unit::Minutes, settings::mode::Hibernate,
                                        "0", {{"WarnBefore", "0"}}));
    // Frozen only after the window is open, so the silence meets the check at Go and not the start
    // of the window.
    logind().freeze();
    QElapsedTimer clock;
    clock.start();
    f.click(IDOK);
    // Well under the check's own bound of a second: Go does not wait for it.
    QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(f.counting());
    QCOMPARE(f.dialog().windowTitle(), "30 Minutes");

    // Past the check's bound the window still answers, and has said nothing.
    QTest::qWait(1500);
    // A click that takes effect proves the window still handles events after the unanswered
    // question has been given up.
    f.click(IDC_FORCE);
    QVERIFY(f.button(IDC_FORCE)->isChecked());
    QCOMPARE(f.messages().texts, QStringList{});
}

QTEST_MAIN(tst_EarlyWord)
#include "tst_earlyword.moc"
