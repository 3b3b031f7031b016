#include "platform/ui/Translations.h"
#include "support/StderrCapture.h"
#include "ui/NotStartedMessage.h"
#include "ui/Resource.h"
#include "ui/TimerDlgFixture.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <memory>

using harness::Logind;
using platform::IDOK;

// With the real module: each way a request at zero fails reaches the window
// at once, in words, instead of after the whole wait for the start sign.
class tst_ZeroFailures : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void failureIsToldAtOnce_data();
    void failureIsToldAtOnce();
    void acceptedRequestWaitsShowingSo();
    void sessionManagerThatDoesNotGoAheadIsTold_data();
    void sessionManagerThatDoesNotGoAheadIsTold();
    void shutDownThroughTheDesktopEndsOnLogindsSign();
    void whatFollowsInVainIsSaidInGerman_data();
    void whatFollowsInVainIsSaidInGerman();
};

namespace {

enum class Fault
{
    Raises,       // every request raises the error in detail
    HeldBack,     // a block inhibitor holds a plain request
    Absent,       // no login manager on the bus
    NoSystemBus,  // no bus at all
    NeverAnswers, // the request is never answered
};

// Zero would wait this long for a sign that cannot come.
constexpr int StartTimeoutMs = 30000;
// Told at once: the bus's round trips, on a loaded machine.
constexpr int AtOnceMs = 8000;

QString raising(const QString &errorName, const QString &text)
{
    return QStringLiteral("raise dbus.exceptions.DBusException('%1', name='%2')")
        .arg(text, errorName);
}

} // namespace

// Test data columns travel as QVariant, which needs these types declared. The macro has to stand
// at global scope, hence after the unnamed namespace has closed.
Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(harness::Desktop)
Q_DECLARE_METATYPE(ZeroOutcome)

void tst_ZeroFailures::cleanup()
{
    // Qt runs this after each row, failed ones too, when the fixture is already gone. Without it a
    // shortened wait, a stopped bus or a frozen login manager would carry over into the next row.
    qunsetenv("NOCTAVO2_START_TIMEOUT_MS");
    qunsetenv("SYSTEMD_BUS_TIMEOUT");
    QString error;
    QVERIFY2(TimerDlgFixture::testBed().recover(&error), qPrintable(error));
}

void tst_ZeroFailures::failureIsToldAtOnce_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("force");
    QTest::addColumn<Fault>("fault");
    // What this holds depends on the fault. For Raises it is the error's name and text with a bar
    // between them, for HeldBack the kind of action the inhibitor blocks, and for the others it is
    // empty.
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("message");

    const QString denied = "org.freedesktop.DBus.Error.AccessDenied";
    QTest::newRow("suspend refused")
        << "en"
        << "1"
        << "0" << Fault::Raises << denied + "|Access denied"
        << "Could not suspend: the system refused it: you may not do this here (the login "
           "manager said: Access denied).";
    // Nothing follows the bar, so the error carries no text, and the message ends without the
    // parenthesis that would quote the login manager.
    QTest::newRow("forced shut down refused without a text")
        << "en"
        << "3"
        << "1" << Fault::Raises << denied + "|"
        << "Could not shut down: the system refused it: you may not do this here.";
    QTest::newRow("hibernate not supported")
        << "en"
        << "2"
        << "1" << Fault::Raises << "org.freedesktop.DBus.Error.NotSupported|Not supported"
        << "Could not hibernate: this system cannot hibernate.";
    // A second error name that must lead to the same sentence as NotSupported. The login manager's
    // own "No swap" is not quoted, since the sentence already gives the reason.
    QTest::newRow("hibernate: sleep verb not supported")
        << "en"
        << "2"
        << "0" << Fault::Raises << "org.freedesktop.login1.SleepVerbNotSupported|No swap"
        << "Could not hibernate: this system cannot hibernate.";
    QTest::newRow("password that could not be asked for")
        << "en"
        << "3"
        << "1" << Fault::Raises
        << "org.freedesktop.DBus.Error.InteractiveAuthorizationRequired|Interactive "
           "authentication required."
        << "Could not shut down: the system refused it: it needs a password, and none could be "
           "asked for (the login manager said: Interactive authentication required.).";
    QTest::newRow("another action under way")
        << "en"
        << "1"
        << "1" << Fault::Raises
        << "org.freedesktop.login1.OperationInProgress|There is already a shutdown or sleep "
           "operation in progress"
        << "Could not suspend: another shutdown or sleep is already under way (the login manager "
           "said: There is already a shutdown or sleep operation in progress).";
    QTest::newRow("unknown error keeps its text, not its name")
        << "en"
        << "3"
        << "0" << Fault::Raises << "com.example.Odd|Odd things"
        << "Could not shut down: the system refused it (the login manager said: Odd things).";
    // The inhibitor blocks "sleep" because hibernating counts as sleeping; the rows that shut down
    // or reboot need "shutdown" here. The name and the reason in the message are those the test
    // hands to inhibit. Force stays "0", as only a plain request is held.
    QTest::newRow("held back") << "en"
                               << "2"
                               << "0" << Fault::HeldBack << "sleep"
                               << "Could not hibernate: held by Updater (Installing updates).";
    QTest::newRow("login manager absent")
        << "en"
        << "3"
        << "0" << Fault::Absent << ""
        << "Could not shut down: cannot reach the system's login manager.";
    QTest::newRow("no system bus") << "en"
                                   << "1"
                                   << "1" << Fault::NoSystemBus << ""
                                   << "Could not suspend: cannot reach the system's login manager.";
    // No error comes back here, only silence. The row can end in time because the test cuts the
    // bus's own timeout to two seconds.
    QTest::newRow("never answers")
        << "en"
        << "2"
        << "1" << Fault::NeverAnswers << ""
        << "Could not hibernate: the system's login manager did not answer in time.";
    // Only the program's part is translated: the words quoted from the login manager stay as it
    // sent them, here "Access denied".
    QTest::newRow("German: refused")
        << "de"
        << "1"
        << "0" << Fault::Raises << denied + "|Access denied"
        << "Konnte nicht in Bereitschaft gehen: das System hat es abgelehnt: Sie dürfen das hier "
           "nicht (die Anmeldeverwaltung sagte: Access denied).";
    QTest::newRow("German: no system bus")
        << "de"
        << "3"
        << "1" << Fault::NoSystemBus << ""
        << "Konnte nicht herunterfahren: die Anmeldeverwaltung des Systems ist nicht erreichbar.";
    QTest::newRow("German: the program's own reboot refused")
        << "de"
        << "5"
        << "1" << Fault::Raises << denied + "|"
        << "Konnte nicht neu starten: das System hat es abgelehnt: Sie dürfen das hier nicht.";
    QTest::newRow("German: the program's own log off, no system bus")
        << "de"
        << "4"
        << "0" << Fault::NoSystemBus << ""
        << "Konnte nicht abmelden: die Anmeldeverwaltung des Systems ist nicht erreichbar.";
    QTest::newRow("German: held back")
        << "de"
        << "3"
        << "0" << Fault::HeldBack << "shutdown"
        << "Konnte nicht herunterfahren: aufgehalten von Updater (Installing updates).";
    QTest::newRow("German: not supported")
        << "de"
        << "2"
        << "1" << Fault::Raises << "org.freedesktop.login1.SleepVerbNotSupported|No swap"
        << "Konnte nicht in den Ruhezustand gehen: dieses System kann nicht in den Ruhezustand "
           "gehen.";
    QTest::newRow("German: password that could not be asked for")
        << "de"
        << "3"
        << "1" << Fault::Raises
        << "org.freedesktop.DBus.Error.InteractiveAuthorizationRequired|Interactive "
           "authentication required."
        << "Konnte nicht herunterfahren: das System hat es abgelehnt: es braucht ein Passwort, und "
           "keines konnte erfragt werden (die Anmeldeverwaltung sagte: Interactive authentication "
           "required.).";
    QTest::newRow("German: another action under way")
        << "de"
        << "1"
        << "1" << Fault::Raises << "org.freedesktop.login1.OperationInProgress|Busy"
        << "Konnte nicht in Bereitschaft gehen: ein anderes Herunterfahren oder Schlafen ist schon "
           "im Gange (die Anmeldeverwaltung sagte: Busy).";
    QTest::newRow("German: unknown error")
        << "de"
        << "3"
        << "0" << Fault::Raises << "com.example.Odd|Odd things"
        << "Konnte nicht herunterfahren: das System hat es abgelehnt (die Anmeldeverwaltung sagte: "
           "Odd things).";
    // Unlike the unknown error above, this one has a sentence of its own, and "Bad flags" is left
    // out of it.
    QTest::newRow("German: not understood")
        << "de"
        << "1"
        << "0" << Fault::Raises << "org.freedesktop.DBus.Error.InvalidArgs|Bad flags"
        << "Konnte nicht in Bereitschaft gehen: die Anmeldeverwaltung des Systems versteht die "
           "Anfrage nicht.";
    QTest::newRow("German: login manager absent")
        << "de"
        << "1"
        << "0" << Fault::Absent << ""
        << "Konnte nicht in Bereitschaft gehen: die Anmeldeverwaltung des Systems ist nicht "
           "erreichbar.";
    QTest::newRow("German: never answers")
        << "de"
        << "2"
        << "1" << Fault::NeverAnswers << ""
        << "Konnte nicht in den Ruhezustand gehen: die Anmeldeverwaltung des Systems hat nicht "
           "rechtzeitig geantwortet.";
    QTest::newRow("German: the program's own reboot held back")
        << "de"
        << "5"
        << "0" << Fault::HeldBack << "shutdown"
        << "Konnte nicht neu starten: aufgehalten von Updater (Installing updates).";
    // The action is named twice in this sentence, so the row checks both places where the German
    // verb is filled in.
    QTest::newRow("German: the program's own reboot not supported")
        << "de"
        << "5"
        << "0" << Fault::Raises << "org.freedesktop.DBus.Error.NotSupported|Not supported"
        << "Konnte nicht neu starten: dieses System kann nicht neu starten.";
    QTest::newRow("German: the program's own reboot, login manager absent")
        << "de"
        << "5"
        << "1" << Fault::Absent << ""
        << "Konnte nicht neu starten: die Anmeldeverwaltung des Systems ist nicht erreichbar.";
    QTest::newRow("German: the program's own reboot never answered")
        << "de"
        << "5"
        << "1" << Fault::NeverAnswers << ""
        << "Konnte nicht neu starten: die Anmeldeverwaltung des Systems hat nicht rechtzeitig "
           "geantwortet.";
}

// Runs one row: the window opens and Go is pressed while the bus still works, then the fault
// strikes, then the single tick brings zero. What counts is both the sentence and how soon it
// comes.
void tst_ZeroFailures::failureIsToldAtOnce()
{
    QFETCH(QString, language);
    QFETCH(QString, mode);
    QFETCH(QString, force);
    QFETCH(Fault, fault);
    QFETCH(QString, detail);
    QFETCH(QString, message);
    // Far above AtOnceMs on purpose: a window that sat out these 30 seconds before speaking would
    // miss the limit of 8 and fail the row.
    qputenv("NOCTAVO2_START_TIMEOUT_MS", QByteArray::number(StartTimeoutMs));
    // Read by systemd's bus library, in seconds when no unit is given. It bounds the wait for a
    // frozen login manager, so that even this failure stays well inside AtOnceMs.
    qputenv("SYSTEMD_BUS_TIMEOUT", "2");
    // Declared ahead of the fixture so that it outlives the window whose texts it translates.
    // English rows load none, since the untranslated texts are the English ones.
    std::unique_ptr<platform::Translations> translations;
    if (language != "en")
        translations = std::make_unique<platform::Translations>("noctavo2", QLocale(language));

    harness::PowerTestBed &bed = TimerDlgFixture::testBed();
    harness::StandInLoginManager &logind = bed.loginManager();
    if (fault == Fault::Raises)
        logind.behaveLike(Logind::Since257,
                          raising(detail.section('|', 0, 0), detail.section('|', 1)));
    else
        logind.behaveLike(Logind::Since257);
    // A count of one second puts zero a single tick away.
    TimerDlgFixture f(countdownSettings("1", settings::unit::Seconds, mode.toInt(), force));
    f.click(IDOK);
    // The early word at Go has asked before the trouble arises.
    QTRY_VERIFY(!logind.callTexts().isEmpty());
    // The first recorded call may not be the last one Go causes. The pause lets the rest finish,
    // so that the fault meets the request at zero and not the word sent at Go.
    QTest::qWait(200);
    switch (fault) {
    case Fault::Raises:
        break;
    case Fault::HeldBack:
        QVERIFY(logind.inhibit(detail, "Updater", "Installing updates"));
        break;
    case Fault::Absent:
        logind.stop();
        break;
    case Fault::NoSystemBus:
        bed.systemBus().stop();
        break;
    case Fault::NeverAnswers:
        logind.freeze();
        break;
    }
    // Opened only after Go and the fault, so that the count of lines below covers what zero itself
    // writes and nothing earlier.
    StderrCapture said;
    QElapsedTimer clock;
    clock.start();

    f.tick();

    // Checked without any waiting in between: tick comes back only when zero has been dealt with,
    // so the time measured is that of the whole failure.
    QVERIFY2(clock.elapsed() < AtOnceMs, qPrintable(QString::number(clock.elapsed())));
    // The whole list is compared, so a second message about the same failure fails the row as well
    // as a wrong one.
    QCOMPARE(f.messages().texts, QStringList{message});
    // After a failure the window stays open at zero with its button usable, so that the user can
    // read the reason and start again.
    QVERIFY(!f.closed());
    QVERIFY(f.dialog().windowTitle().startsWith("0 "));
    QVERIFY(f.button(IDOK)->isEnabled());
    // What the login manager said stays on standard error, in one line.
    QCOMPARE(said.text().count('\n'), 1);
}

// An accepted request that never begins is waited for, bounded, and the
// button says it is waiting meanwhile, with nothing to pause.
void tst_ZeroFailures::acceptedRequestWaitsShowingSo()
{
    constexpr int WaitMs = 1500;
    qputenv("NOCTAVO2_START_TIMEOUT_MS", QByteArray::number(WaitMs));
    // Silent takes the request but never announces that the action begins, so zero sits out the
    // full wait.
    TimerDlgFixture::testBed().loginManager().behaveLike(Logind::Silent);
    TimerDlgFixture f(
        countdownSettings("1", settings::unit::Seconds, settings::mode::Shutdown, "1"));
    f.click(IDOK);
    QString shownWhileWaiting;
    // Starts out as the wrong answer, and the text above starts empty, so the checks fail if the
    // timer below never gets to look.
    bool enabledWhileWaiting = true;
    // Looks at the button 750 ms into a wait of 1500. This works because tick keeps the event loop
    // running while it waits; the lambda may hold locals by reference as it fires before tick
    // returns.
    QTimer::singleShot(WaitMs / 2, [&] {
        shownWhileWaiting = f.shownText(IDOK);
        enabledWhileWaiting = f.button(IDOK)->isEnabled();
    });
    QElapsedTimer clock;
    clock.start();

    f.tick();

    // The 100 ms allow for a timer that fires a little early: Qt's coarse timers may be off by 5
    // percent, which is 75 ms of 1500.
    QVERIFY2(clock.elapsed() >= WaitMs - 100, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(shownWhileWaiting, "Waiting…");
    QVERIFY(!enabledWhileWaiting);
    QCOMPARE(f.messages().texts,
             QStringList{"Could not shut down: the system did not start to shut down."});
    // An empty text means that the window is properly paused at zero; otherwise it would appear in
    // the failure as the reason.
    QCOMPARE(f.notPausedAtZero(), QString());
    QVERIFY(f.button(IDOK)->isEnabled());
}

void tst_ZeroFailures::sessionManagerThatDoesNotGoAheadIsTold_data()
{
    QTest::addColumn<harness::Desktop>("desktop");
    QTest::addColumn<int>("mode");
    // The method the window is expected to call on this desktop's session manager. The next column
    // is the Python that runs when it is called; left empty, the call is simply accepted.
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");

    // A program with unsaved work inhibits the log-out that comes first, and
    // the session manager waits on it; Xfce's says so when asked.
    QTest::newRow("Xfce waits on unsaved work")
        << harness::Desktop::Xfce << settings::mode::Shutdown << "Shutdown"
        << "self.saving = True"
        << "Could not shut down: held by the desktop session.";
    // KDE's tells no one who holds it.
    QTest::newRow("KDE waits on unsaved work")
        << harness::Desktop::Kde << settings::mode::Reboot << "logoutAndReboot"
        << ""
        << "Could not reboot: the system did not start to reboot.";
    // The refusal comes from the session manager this time, yet the window tells it in the same
    // words as one from logind.
    QTest::newRow("Xfce refuses")
        << harness::Desktop::Xfce << settings::mode::Reboot << "Restart"
        << raising("org.freedesktop.DBus.Error.AccessDenied", "Not now")
        << "Could not reboot: the system refused it: you may not do this here (the login "
           "manager said: Not now).";
}

// A plain shut down or reboot through the desktop's session manager still
// counts only once logind announces it.
void tst_ZeroFailures::sessionManagerThatDoesNotGoAheadIsTold()
{
    QFETCH(harness::Desktop, desktop);
    QFETCH(int, mode);
    QFETCH(QString, method);
    QFETCH(QString, code);
    QFETCH(QString, message);
    // Short because a row whose call is accepted waits all of it out: nothing here makes logind
    // announce a start.
    qputenv("NOCTAVO2_START_TIMEOUT_MS", "1500");
    harness::PowerTestBed &bed = TimerDlgFixture::testBed();
    // On the bus before the window opens, and declared first so that it is still there when the
    // window goes.
    harness::StandInSessionManager sessionManager(bed.sessionBus(), desktop);
    QString error;
    QVERIFY2(sessionManager.start(&error), qPrintable(error));
    // Xfce's methods take one boolean and KDE's take nothing; a wrong signature here would turn
    // the window's call into an error.
    sessionManager.addMethod(method, desktop == harness::Desktop::Xfce ? "b" : "", code);
    // Answers from the attribute that the first Xfce row sets when Shutdown is called: false
    // before the request, true afterwards, which yields "held by the desktop session". Where
    // nothing sets it, getattr falls back to False.
    sessionManager.addMethod("IsInhibited", "u", "ret = getattr(self, 'saving', False)", "b");
    // Empties the record so that the check at the end speaks of this row alone.
    bed.loginManager().clearCalls();
    TimerDlgFixture f(countdownSettings("1", settings::unit::Seconds, mode, "0"));
    f.click(IDOK);

    f.tick();

    QCOMPARE(f.messages().texts, QStringList{message});
    QVERIFY(!f.closed());
    QVERIFY(sessionManager.callTexts().contains(method + (desktop == harness::Desktop::Xfce
                                                              ? QStringLiteral("(true)")
                                                              : QStringLiteral("()"))));
    // The request went to the session manager, and the window must not have asked logind for the
    // action as well.
    QCOMPARE(bed.loginManager().requestTexts(), QStringList());
}

// KDE's session manager asks logind once the session has ended; only then
// does the window close.
void tst_ZeroFailures::shutDownThroughTheDesktopEndsOnLogindsSign()
{
    // Long enough that the wait cannot run out first: the window has to close on the sign.
    qputenv("NOCTAVO2_START_TIMEOUT_MS", QByteArray::number(StartTimeoutMs));
    harness::PowerTestBed &bed = TimerDlgFixture::testBed();
    harness::StandInSessionManager kde(bed.sessionBus(), harness::Desktop::Kde);
    QString error;
    QVERIFY2(kde.start(&error), qPrintable(error));
    TimerDlgFixture f(
        countdownSettings("1", settings::unit::Seconds, settings::mode::Shutdown, "0"));
    f.click(IDOK);
    bool closedBeforeTheSign = false;
    QTimer sessionEnds;
    // Runs every 50 ms inside the loop that tick keeps going, and plays logind once the session
    // manager has been asked. It stops itself first, so the sign is given once, and notes whether
    // the window had closed before giving it.
    QObject::connect(&sessionEnds, &QTimer::timeout, [&] {
        if (!kde.callTexts().contains("logoutAndShutdown()"))
            return;
        sessionEnds.stop();
        closedBeforeTheSign = f.closed();
        bed.loginManager().announce("PrepareForShutdown");
    });
    sessionEnds.start(50);

    f.tick();

    QTRY_VERIFY(f.closed());
    // Proves that the sign was given at all. Had the window closed on its own, closedBeforeTheSign
    // would still hold its initial false and the next check would pass.
    QVERIFY(!sessionEnds.isActive());
    QVERIFY(!closedBeforeTheSign);
    QCOMPARE(f.messages().texts, QStringList());
}

QTEST_MAIN(tst_ZeroFailures)
// After an accepted request that did not begin, the window says what the
// login manager then says of the action, in words and in the user's language.
void tst_ZeroFailures::whatFollowsInVainIsSaidInGerman_data()
{
    QTest::addColumn<ZeroOutcome>("outcome");
    QTest::addColumn<QString>("message");

    // Builds the outcome of a request that was accepted and never begun, so a row names only what
    // differs. Blockers may be left out.
    const auto notStarted = [](ModuleEntry entry, actions::Availability availability,
                               std::vector<actions::Inhibitor> blockers = {}) {
        ZeroOutcome outcome;
        outcome.kind = ZeroOutcome::Kind::NotStarted;
        outcome.entry = entry;
        outcome.availability = availability;
        outcome.blockers = std::move(blockers);
        return outcome;
    };
    using actions::Availability;
    QTest::newRow("not here") << notStarted(ModuleEntry::Hibernate, Availability::NotHere)
                              << "Konnte nicht in den Ruhezustand gehen: dieses System kann nicht "
                                 "in den Ruhezustand gehen.";
    QTest::newRow("not this user")
        << notStarted(ModuleEntry::Shutdown_Force, Availability::No)
        << "Konnte nicht herunterfahren: dieser Benutzer darf nicht herunterfahren.";
    QTest::newRow("needs a password")
        << notStarted(ModuleEntry::Reboot, Availability::NeedsPassword)
        << "Konnte nicht neu starten: dafür ist eine Berechtigung nötig, die nicht erteilt wurde.";
    // An answer that explains nothing falls back to the general sentence, which quotes the action
    // in German quotation marks.
    QTest::newRow("an answer it does not know")
        << notStarted(ModuleEntry::Suspend, Availability::Unrecognised)
        << "Konnte nicht in Bereitschaft gehen: das System hat „in Bereitschaft gehen“ nicht "
           "begonnen.";
    // The action is allowed, so the blockers are the reason. They are joined by semicolons: a name
    // with a reason gives "Updater (Installing updates)", an empty name becomes "jemandem", and an
    // empty reason drops the parenthesis.
    QTest::newRow("blockers, one naming no one")
        << notStarted(ModuleEntry::Suspend, Availability::Yes,
                      {{"Updater", "Installing updates"}, {"", "Burning"}, {"Player", ""}})
        << "Konnte nicht in Bereitschaft gehen: aufgehalten von Updater (Installing updates); "
           "jemandem (Burning); Player.";
    // The third field marks the desktop session as the holder, which has neither name nor reason
    // to show.
    QTest::newRow("the desktop session")
        << notStarted(ModuleEntry::LogOff, Availability::Yes, {{"", "", true}})
        << "Konnte nicht abmelden: aufgehalten von der Desktop-Sitzung.";
}

void tst_ZeroFailures::whatFollowsInVainIsSaidInGerman()
{
    QFETCH(ZeroOutcome, outcome);
    QFETCH(QString, message);
    // Names German outright, so the result does not hang on the machine's locale, and must live
    // until the message has been made.
    const platform::Translations translations("noctavo2", QLocale(QLocale::German));

    QCOMPARE(notStartedMessage(outcome), message);
}

#include "tst_zerofailures.moc"
