#include "platform/ui/CallerCheck.h"
#include "support/SleepingChild.h"
#include "ui/CountdownService.h"
#include "ui/Resource.h"
#include "ui/TimerDlgFixture.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDateTime>
#include <QScopeGuard>
#include <QTest>

#include <unistd.h>
#include <vector>

using platform::IDOK;

namespace {

// What Status() and Pause() answer, as the test reads it.
struct Answer
{
    QString error; // the D-Bus error's name, empty when answered
    QString action;
    bool forced = false;
    int left = 0;
    QString unit;
    qint64 zero = 0;
    bool counting = false;
    QString waiting;
    QVariantMap standing;
};

const QString AccessDenied = "org.freedesktop.DBus.Error.AccessDenied";
const QString LimitsExceeded = "org.freedesktop.DBus.Error.LimitsExceeded";

// Qt hands back the existing connection when the name is already taken, so repeated calls share
// one.
QDBusConnection client()
{
    return QDBusConnection::connectToBus(TimerDlgFixture::testBed().sessionBus().address(),
                                         "countdown client");
}

// This process's pid is the one the bus knows it by.
QString ownName()
{
    return QString::fromStdString(countdownbus::nameFor(getpid()));
}

QDBusMessage question(const QString &method)
{
    return QDBusMessage::createMethodCall(ownName(), countdownbus::Path, countdownbus::Interface,
                                          method);
}

// Asked without blocking this thread: the service answers on it.
Answer call(const QString &method)
{
    QDBusPendingCall pending = client().asyncCall(question(method), 5000);
    Answer answer;
    if (!QTest::qWaitFor([&pending] { return pending.isFinished(); }, 10000)) {
        answer.error = "no answer";
        return answer;
    }
    const QDBusMessage reply = pending.reply();
    if (reply.type() != QDBusMessage::ReplyMessage) {
        answer.error = reply.errorName();
        return answer;
    }
    const QList<QVariant> args = reply.arguments();
    if (args.size() != 8 || reply.signature() != countdownbus::StateSignature) {
        answer.error = "signature " + reply.signature();
        return answer;
    }
    answer.action = args[0].toString();
    answer.forced = args[1].toBool();
    answer.left = args[2].toInt();
    answer.unit = args[3].toString();
    answer.zero = args[4].toLongLong();
    answer.counting = args[5].toBool();
    answer.waiting = args[6].toString();
    answer.standing = qdbus_cast<QVariantMap>(args[7]);
    return answer;
}

// This question may block, since the bus daemon answers it and not the service on this thread.
bool answering()
{
    return client().interface()->isServiceRegistered(ownName());
}

} // namespace

// The window's answers on the session bus: what Status() says of it, that
// Pause() pauses as Pause does, and that only its own user is answered.
class tst_CountdownService : public QObject
{
    Q_OBJECT

private slots:
    void statusSaysWhatCounts_data();
    void statusSaysWhatCounts();
    void idleWindowTakesItsNameAtGo();
    void pauseIsThePauseButton();
    void waitingWindowSaysWhatItWaitsFor();
    void minimisedAtStartAnswers_data();
    void minimisedAtStartAnswers();
    void neverPaintedAnswers();
    void zeroThatDidNotBeginIsNotCounting();
    void onlyItsOwnUserIsAnswered_data();
    void onlyItsOwnUserIsAnswered();
    void floodOfForeignCallsIsBounded();
    void nameHeldByAnotherIsSaid_data();
    void nameHeldByAnotherIsSaid();
    void everyCallIsAnswered_data();
    void everyCallIsAnswered();
};

void tst_CountdownService::statusSaysWhatCounts_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("force");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("unitName");
    QTest::addColumn<int>("periodSeconds");

    QTest::newRow("shut down, forced, minutes")
        << "45" << settings::unit::Minutes << settings::mode::Shutdown << "1"
        << "shutdown"
        << "minutes" << 60;
    QTest::newRow("suspend, plain, seconds")
        << "90" << settings::unit::Seconds << settings::mode::Suspend << "0"
        << "suspend"
        << "seconds" << 1;
    QTest::newRow("log off, hours") << "3" << settings::unit::Hours << settings::mode::LogOff << "1"
                                    << "logoff"
                                    << "hours" << 3600;
}

void tst_CountdownService::statusSaysWhatCounts()
{
    QFETCH(QString, count);
    QFETCH(int, unit);
    QFETCH(int, mode);
    QFETCH(QString, force);
    QFETCH(QString, action);
    QFETCH(QString, unitName);
    QFETCH(int, periodSeconds);

    TimerDlgFixture f(
        countdownSettings(count, unit, mode, force, {{"WarnBefore", "0"}, {"KeepAwake", "0"}}));
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    f.click(IDOK);
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    QTRY_VERIFY(answering());

    const Answer answer = call("Status");
    QCOMPARE(answer.error, QString());
    QCOMPARE(answer.action, action);
    QCOMPARE(answer.forced, force == "1");
    QCOMPARE(answer.left, count.toInt());
    QCOMPARE(answer.unit, unitName);
    const qint64 length = count.toLongLong() * periodSeconds;
    QVERIFY2(answer.zero >= before + length - 1 && answer.zero <= after + length + 1,
             qPrintable(QString::number(answer.zero - before - length)));
    QVERIFY(answer.counting);
    QCOMPARE(answer.waiting, QString());
    QCOMPARE(answer.standing, QVariantMap());
    QVERIFY(f.counting()); // asking changed nothing
}

// A window at rest has nothing to tell or pause: it takes its name at Go,
// and once paused it says it is not counting.
void tst_CountdownService::idleWindowTakesItsNameAtGo()
{
    TimerDlgFixture f(countdownSettings("5", settings::unit::Minutes, 0, "1"));
    QVERIFY(QTest::qWaitForWindowExposed(&f.dialog()));
    // The name would be asked for once the window painted.
    QTest::qWait(500);
    QVERIFY(!answering());

    f.click(IDOK);
    QTRY_VERIFY(answering());
    f.click(IDOK);
    const Answer answer = call("Status");
    QCOMPARE(answer.error, QString());
    QCOMPARE(answer.action, QString()); // no action chosen
    QVERIFY(!answer.counting);
    QCOMPARE(answer.zero, 0);
}

void tst_CountdownService::pauseIsThePauseButton()
{
    TimerDlgFixture f(countdownSettings("30", settings::unit::Minutes, settings::mode::Reboot, "0",
                                        {{"WarnBefore", "0"}}));
    f.click(IDOK);
    QTRY_VERIFY(answering());
    QCOMPARE(f.dialog().windowTitle(), "30 Minutes");
    QTRY_VERIFY(!f.testBed().loginManager().heldInhibitors().filter("idle").isEmpty());

    const Answer paused = call("Pause");
    QCOMPARE(paused.error, QString());
    QVERIFY(paused.counting); // what it paused
    QCOMPARE(paused.action, "reboot");
    QCOMPARE(paused.left, 30);
    QVERIFY(!f.counting());
    QCOMPARE(f.dialog().windowTitle(), "Noctavo 2");
    QCOMPARE(f.shownText(IDOK), "Go");
    QVERIFY(f.countEdit()->isEnabled());
    // As on Pause, the machine may sleep again.
    QTRY_VERIFY(f.testBed().loginManager().heldInhibitors().filter("idle").isEmpty());

    // Nothing left to pause; Go counts on.
    QVERIFY(!call("Pause").counting);
    f.click(IDOK);
    QVERIFY(f.counting());
    QCOMPARE(f.dialog().windowTitle(), "30 Minutes");
}

// Waiting for a trigger is not counting, but it is told, and Pause() stops it
// as Pause does.
void tst_CountdownService::waitingWindowSaysWhatItWaitsFor()
{
    SleepingChild child;
    QVERIFY(child.waitForStarted());
    const QString pid = child.pidText();
    RunOverrides run;
    run.count = 1;
    run.triggers = {triggers::Wish{triggers::Standing::Kind::ProgramEnds, pid, 0, {}}};
    TimerDlgFixture f(countdownSettings("5", settings::unit::Minutes, settings::mode::Shutdown, "1",
                                        {{"WarnBefore", "0"}, {"KeepAwake", "0"}}),
                      run);
    QTRY_VERIFY(answering());
    const QString waiting = "Waiting: process " + pid + " ends";
    QTRY_COMPARE(f.dialog().windowTitle(), waiting);

    const Answer status = call("Status");
    QCOMPARE(status.error, QString());
    QVERIFY(!status.counting);
    QCOMPARE(status.waiting, waiting);
    // And as data, for the asker to word in its own language.
    QCOMPARE(status.standing.value("kind").toString(), "program-ends");
    QCOMPARE(status.standing.value("subject").toString(), pid);
    QCOMPARE(status.action, "shutdown");
    QCOMPARE(status.zero, 0);

    const Answer paused = call("Pause");
    QCOMPARE(paused.waiting, waiting); // what it paused
    QCOMPARE(paused.standing.value("kind").toString(), "program-ends");
    QVERIFY(f.dialog().waitingText().isEmpty());
    QCOMPARE(f.dialog().windowTitle(), "Noctavo 2");
    QCOMPARE(f.shownText(IDOK), "Go");
    const Answer after = call("Status");
    QCOMPARE(after.waiting, QString());
    QCOMPARE(after.standing, QVariantMap());
    child.kill();
    child.waitForFinished();
}

void tst_CountdownService::minimisedAtStartAnswers_data()
{
    QTest::addColumn<QString>("autoStart");
    QTest::addColumn<bool>("go");

    QTest::newRow("started by its setting") << "1" << false;
    QTest::newRow("started by --go") << "0" << true;
}

// A window minimised before it was ever painted still takes its name, and
// its countdown can be paused from outside.
void tst_CountdownService::minimisedAtStartAnswers()
{
    QFETCH(QString, autoStart);
    QFETCH(bool, go);

    RunOverrides run;
    run.go = go;
    TimerDlgFixture f(
        countdownSettings(
            "30", settings::unit::Minutes, settings::mode::Shutdown, "1",
            {{"AutoStart", autoStart}, {"Minimize", "1"}, {"WarnBefore", "0"}, {"KeepAwake", "0"}}),
        run);
    QVERIFY(f.dialog().isMinimized());
    QVERIFY(f.counting());
    QTRY_VERIFY_WITH_TIMEOUT(answering(), 5000);

    const Answer paused = call("Pause");
    QCOMPARE(paused.error, QString());
    QVERIFY(paused.counting);
    QVERIFY(!f.counting());
}

// The service starts with the window, not with its first paint: a window
// the window manager never draws is still seen and paused.
void tst_CountdownService::neverPaintedAnswers()
{
    TimerDlgFixture::testBed();
    ScratchSettings scratch;
    scratch.writeSettings({{"AutoStart", "1"},
                           {"TimeValue", "30"},
                           {"TimeUnits", "2"},
                           {"WarnBefore", "0"},
                           {"KeepAwake", "0"}});
    CTimerDlg dlg;
    dlg.create();
    QVERIFY(!dlg.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(answering(), 5000);
    QVERIFY(call("Pause").counting);
    QVERIFY(!dlg.activeTimer(0));
}

// Paused at zero, as the window shows it: not listed as counting, no zero to come.
void tst_CountdownService::zeroThatDidNotBeginIsNotCounting()
{
    // Asked, and never begun: the stand-in says nothing of a shut down.
    qputenv("NOCTAVO2_START_TIMEOUT_MS", "700");
    const auto asBefore = qScopeGuard([] { qunsetenv("NOCTAVO2_START_TIMEOUT_MS"); });
    TimerDlgFixture f(countdownSettings("1", settings::unit::Seconds, settings::mode::Reboot, "1",
                                        {{"WarnBefore", "0"}, {"KeepAwake", "0"}}));
    f.setAnnouncing(false);
    f.click(IDOK);
    QTRY_VERIFY(answering());
    f.tick();
    QCOMPARE(f.messages().texts.size(), 1);

    const Answer status = call("Status");
    QCOMPARE(status.error, QString());
    QVERIFY(!status.counting);
    QCOMPARE(status.zero, 0);
    QCOMPARE(status.left, 0);
    QVERIFY(!call("Pause").counting); // nothing to pause
    QCOMPARE(f.shownText(IDOK), "Go");
}

void tst_CountdownService::onlyItsOwnUserIsAnswered_data()
{
    QTest::addColumn<uid_t>("owner");
    QTest::addColumn<QString>("error");

    QTest::newRow("the caller's own user") << getuid() << QString();
    // The caller stays the same and the service is told of a different owner, so no second account
    // is needed.
    QTest::newRow("another user") << uid_t(getuid() + 1)
                                  << "org.freedesktop.DBus.Error.AccessDenied";
}

// The owner is the user the service believes it runs for: asked by this
// test's user, the bus names the caller's, and only a match is answered.
void tst_CountdownService::onlyItsOwnUserIsAnswered()
{
    QFETCH(uid_t, owner);
    QFETCH(QString, error);

    TimerDlgFixture::testBed();
    int statusCalls = 0, pauseCalls = 0;
    countdownbus::State counting;
    counting.counting = true;
    CountdownService service(nullptr,
                             {[&] {
                                  ++statusCalls;
                                  return counting;
                              },
                              [&] {
                                  ++pauseCalls;
                                  return counting;
                              },
                              {}},
                             owner);
    service.start();
    QTRY_VERIFY(answering());

    const Answer status = call("Status");
    const Answer paused = call("Pause");
    QCOMPARE(status.error, error);
    QCOMPARE(paused.error, error);
    const int expected = error.isEmpty() ? 1 : 0;
    QCOMPARE(statusCalls, expected);
    QCOMPARE(pauseCalls, expected);
    QCOMPARE(status.counting, error.isEmpty());
}

// Calls of another user come faster than the bus says whose they are: a few
// are looked up at a time, the rest refused at once, and none is answered.
void tst_CountdownService::floodOfForeignCallsIsBounded()
{
    TimerDlgFixture::testBed();
    int answered = 0;
    const auto answer = [&answered] {
        ++answered;
        return countdownbus::State{};
    };
    CountdownService service(nullptr, {answer, answer, {}}, uid_t(getuid() + 1));
    service.start();
    QTRY_VERIFY(answering());

    constexpr int Bound = platform::CallerCheck::MaxLookUps;
    constexpr int Burst = 3 * Bound;
    QDBusConnection flooder = client();
    std::vector<QDBusPendingCall> pending;
    for (int i = 0; i < Burst; ++i)
        pending.push_back(flooder.asyncCall(question(i % 2 ? "Pause" : "Status"), 20000));
    // The bus has passed the burst on once it answers this, and the service,
    // on this thread, has read none of it yet: it reads them all before any
    // look-up's answer, which come after them.
    const QDBusMessage fence =
        flooder.call(QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                    "org.freedesktop.DBus", "GetId"),
                     QDBus::Block);
    QCOMPARE(fence.type(), QDBusMessage::ReplyMessage);
    QVERIFY(QTest::qWaitFor(
        [&pending] {
            return std::all_of(pending.begin(), pending.end(),
                               [](const QDBusPendingCall &call) { return call.isFinished(); });
        },
        30000));

    QStringList errors;
    for (const QDBusPendingCall &call : pending)
        errors << call.reply().errorName();
    QCOMPARE(errors.count(AccessDenied), Bound);
    QCOMPARE(errors.count(LimitsExceeded), Burst - Bound);
    QCOMPARE(answered, 0);
    // Each look-up ended with its answer: the next caller is looked up again.
    QCOMPARE(call("Status").error, AccessDenied);
}

void tst_CountdownService::nameHeldByAnotherIsSaid_data()
{
    QTest::addColumn<bool>("held");
    QTest::newRow("the name free") << false;
    QTest::newRow("the name held by another") << true;
}

// A program that took the window's name first keeps it, and the window says
// that --status cannot reach it.
void tst_CountdownService::nameHeldByAnotherIsSaid()
{
    QFETCH(bool, held);

    QDBusConnection squatter = QDBusConnection::connectToBus(
        TimerDlgFixture::testBed().sessionBus().address(), "squatter");
    if (held)
        QVERIFY(squatter.registerService(ownName()));
    {
        TimerDlgFixture f(countdownSettings("5", settings::unit::Minutes, settings::mode::Shutdown,
                                            "1", {{"WarnBefore", "0"}, {"KeepAwake", "0"}}));
        f.click(IDOK);
        if (held) {
            QTRY_COMPARE_WITH_TIMEOUT(f.messages().texts.size(), 1, 15000);
            QVERIFY2(f.messages().texts[0].contains("--status"), qPrintable(f.messages().texts[0]));
            QCOMPARE(client().interface()->serviceOwner(ownName()).value(), squatter.baseService());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(answering(), 15000);
            // Its answer comes after the bus's word on the name.
            QCOMPARE(call("Status").error, QString());
            // Nor is it given up to one that asks to take it over.
            const QString owner = client().interface()->serviceOwner(ownName()).value();
            squatter.interface()->registerService(ownName(),
                                                  QDBusConnectionInterface::ReplaceExistingService);
            QCOMPARE(client().interface()->serviceOwner(ownName()).value(), owner);
            QCOMPARE(f.messages().texts, QStringList());
        }
    }
    squatter.unregisterService(ownName());
    QDBusConnection::disconnectFromBus("squatter");
}

void tst_CountdownService::everyCallIsAnswered_data()
{
    QTest::addColumn<QByteArray>("waiting");
    QTest::addColumn<QString>("error");

    QTest::newRow("a short state") << QByteArray("Waiting: firefox ends") << QString();
    QTest::newRow("a state of megabytes") << QByteArray(4 << 20, 'w') << QString();
    QTest::newRow("a text that is not UTF-8, which cannot be sent")
        << QByteArray("Waiting: \xff ends") << "org.freedesktop.DBus.Error.InvalidArgs";
}

// Whatever the state comes to, the caller hears: a long one whole, one that
// cannot be sent as an error, not a silence to wait out.
void tst_CountdownService::everyCallIsAnswered()
{
    QFETCH(QByteArray, waiting);
    QFETCH(QString, error);

    TimerDlgFixture::testBed();
    countdownbus::State state;
    state.waiting = waiting.toStdString();
    const auto answer = [&state] { return state; };
    CountdownService service(nullptr, {answer, answer, {}});
    service.start();
    QTRY_VERIFY(answering());

    for (const QString &method : {QStringLiteral("Status"), QStringLiteral("Pause")}) {
        const Answer answered = call(method);
        QCOMPARE(answered.error, error);
        if (error.isEmpty())
            QCOMPARE(answered.waiting.toUtf8(), waiting);
    }
}

QTEST_MAIN(tst_CountdownService)
#include "tst_countdownservice.moc"
