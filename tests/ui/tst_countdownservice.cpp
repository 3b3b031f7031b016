#include "support/SleepingChild.h"
#include "ui/CountdownService.h"
#include "ui/Resource.h"
#include "ui/TimerDlgFixture.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDateTime>
#include <QTest>

#include <unistd.h>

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
};

QDBusConnection client()
{
    return QDBusConnection::connectToBus(TimerDlgFixture::testBed().sessionBus().address(),
                                         "countdown client");
}

QString ownName()
{
    return QString::fromStdString(countdownbus::ownName());
}

// Asked without blocking this thread: the service answers on it.
Answer call(const QString &method)
{
    const QDBusMessage message = QDBusMessage::createMethodCall(ownName(), countdownbus::Path,
                                                                countdownbus::Interface, method);
    QDBusPendingCall pending = client().asyncCall(message, 5000);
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
    if (args.size() != 7 || reply.signature() != countdownbus::StateSignature) {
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
    return answer;
}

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
    void idleWindowSaysItIsNotCounting();
    void pauseIsThePauseButton();
    void waitingWindowSaysWhatItWaitsFor();
    void onlyItsOwnUserIsAnswered_data();
    void onlyItsOwnUserIsAnswered();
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
    QTRY_VERIFY(answering());
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    f.click(IDOK);
    const qint64 after = QDateTime::currentSecsSinceEpoch();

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
    QVERIFY(f.counting()); // asking changed nothing
}

void tst_CountdownService::idleWindowSaysItIsNotCounting()
{
    TimerDlgFixture f(countdownSettings("5", settings::unit::Minutes, 0, "1"));
    QTRY_VERIFY(answering());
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
    QTRY_VERIFY(answering());
    f.click(IDOK);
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
    QCOMPARE(status.action, "shutdown");
    QCOMPARE(status.zero, 0);

    const Answer paused = call("Pause");
    QCOMPARE(paused.waiting, waiting); // what it paused
    QVERIFY(f.dialog().waitingText().isEmpty());
    QCOMPARE(f.dialog().windowTitle(), "Noctavo 2");
    QCOMPARE(f.shownText(IDOK), "Go");
    QCOMPARE(call("Status").waiting, QString());
    child.kill();
    child.waitForFinished();
}

void tst_CountdownService::onlyItsOwnUserIsAnswered_data()
{
    QTest::addColumn<uid_t>("owner");
    QTest::addColumn<QString>("error");

    QTest::newRow("the caller's own user") << getuid() << QString();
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
                              }},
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

QTEST_MAIN(tst_CountdownService)
#include "tst_countdownservice.moc"
