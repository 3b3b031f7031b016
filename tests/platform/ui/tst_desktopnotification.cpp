#include "harness/PrivateBus.h"
#include "harness/StandIns.h"
#include "platform/ui/DesktopNotification.h"

#include <QElapsedTimer>
#include <QTest>

#include <memory>

using harness::Impostor;
using harness::MockCall;
using harness::PrivateBus;
using platform::DesktopNotification;

namespace {

// Just the summary varies, because that is how a shown notification appears in callsSeen().
DesktopNotification::Content warning(const QString &summary)
{
    return {summary, "body", "noctavo2", {{"cancel", "Cancel"}}, true};
}

} // namespace

// The notification client on a private session bus with a stand-in server:
// what it sends, what it takes back, and what of the server's answers and
// signals it believes, whatever order they come in.
class tst_DesktopNotification : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showsAndWithdraws();
    void withdrawnBeforeTheServerAnswersIsClosedOnceItDoes();
    void choiceReachesTheHandlerOnlyForTheOneShown();
    void closedByTheServerIsNotClosedAgain();
    void closingWaitsAMomentAtMostForAFrozenServer();
    void signalFromAnotherConnectionIsVoid_data();
    void signalFromAnotherConnectionIsVoid();

private:
    QStringList callsSeen() const;

    std::unique_ptr<PrivateBus> m_bus;
    // Declared after the bus it was built on, so it is destroyed first.
    std::unique_ptr<harness::StandInNotificationServer> m_server;
};

void tst_DesktopNotification::initTestCase()
{
    m_bus = std::make_unique<PrivateBus>(PrivateBus::Kind::Session);
    QString error;
    QVERIFY2(m_bus->start(&error), qPrintable(error));
    // Set before any notification exists, so that the client finds the private bus and not that of
    // the desktop.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus->address().toUtf8());
    m_server = std::make_unique<harness::StandInNotificationServer>(*m_bus);
    QVERIFY2(m_server->start(&error), qPrintable(error));
}

void tst_DesktopNotification::init()
{
    // Each test expects an empty list of calls and the number 1 for its first notification.
    m_server->reset();
}

void tst_DesktopNotification::cleanup()
{
    m_server->thaw();
}

// Notify by its summary, CloseNotification as a call.
QStringList tst_DesktopNotification::callsSeen() const
{
    return m_server->seen();
}

void tst_DesktopNotification::showsAndWithdraws()
{
    // The first may be closed before or after the second is sent, as its number comes.
    const auto sorted = [](QStringList calls) {
        calls.sort();
        return calls;
    };
    DesktopNotification notification;
    notification.show(warning("first"));
    // Waits until the first has arrived, so the second replaces one that the server already has.
    QTRY_COMPARE(callsSeen(), QStringList{"first"});
    notification.show(warning("second"));
    QTRY_COMPARE(sorted(callsSeen()), (QStringList{"CloseNotification(1)", "first", "second"}));
    // The server has the call by now, but its answer may still be on the way. The pause lets
    // number 2 arrive; the next test covers a withdrawal that comes earlier.
    QTest::qWait(50);
    notification.withdraw();
    QTRY_COMPARE(sorted(callsSeen()),
                 (QStringList{"CloseNotification(1)", "CloseNotification(2)", "first", "second"}));
}

void tst_DesktopNotification::withdrawnBeforeTheServerAnswersIsClosedOnceItDoes()
{
    DesktopNotification notification;
    QStringList chosen;
    notification.setButtonHandler([&](const QString &key) { chosen << key; });
    // Done while the server still answers, so that only show() meets a frozen one.
    notification.prepare();
    QTest::qWait(50);
    m_server->freeze();
    notification.show(warning("late"));
    QTest::qWait(50);
    notification.withdraw();
    m_server->thaw();

    // At the time of the withdrawal there was no number to close. The close follows when the
    // thawed server answers with 1.
    QTRY_COMPARE(callsSeen(), (QStringList{"late", "CloseNotification(1)"}));
    // A choice that comes after the withdrawal must not reach the handler, even with the right
    // number.
    m_server->invokeAction(1, "cancel");
    QTest::qWait(100);
    QCOMPARE(chosen, QStringList{});
}

void tst_DesktopNotification::choiceReachesTheHandlerOnlyForTheOneShown()
{
    DesktopNotification notification;
    QStringList chosen;
    notification.setButtonHandler([&](const QString &key) { chosen << key; });
    notification.show(warning("shown"));
    QTRY_COMPARE(callsSeen(), QStringList{"shown"});
    QTest::qWait(50);

    m_server->invokeAction(7, "cancel"); // another program's
    m_server->invokeAction(1, "cancel");
    // Both signals come from one sender and keep their order, so once the second is heard the
    // first has been dealt with. The wait below would show a key delivered twice.
    QTRY_COMPARE(chosen, QStringList{"cancel"});
    QTest::qWait(50);
    QCOMPARE(chosen, QStringList{"cancel"});
}

void tst_DesktopNotification::closedByTheServerIsNotClosedAgain()
{
    DesktopNotification notification;
    notification.show(warning("dismissed"));
    QTRY_COMPARE(callsSeen(), QStringList{"dismissed"});
    QTest::qWait(50);
    // The number comes first, then the reason for closing.
    m_server->emitSignal("NotificationClosed", "uu", {1u, 2u}); // dismissed by the user
    QTest::qWait(50);
    notification.withdraw();
    QTest::qWait(100);
    QCOMPARE(callsSeen(), QStringList{"dismissed"});
}

void tst_DesktopNotification::closingWaitsAMomentAtMostForAFrozenServer()
{
    QElapsedTimer clock;
    {
        DesktopNotification notification;
        notification.show(warning("never answered"));
        QTRY_COMPARE(callsSeen(), QStringList{"never answered"});
        m_server->freeze();
        notification.show(warning("again"));
        QTest::qWait(50);
        // Last statement of the block, so what is measured is the destructor, run while the second
        // show() is still unanswered.
        clock.start();
    }
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
}

void tst_DesktopNotification::signalFromAnotherConnectionIsVoid_data()
{
    QTest::addColumn<Impostor::Delivery>("delivery");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QVariantList>("args");
    // Two ways of delivery times two signals give four rows. Sending to one connection matters by
    // itself, since such a signal arrives whatever the receiver subscribed to.
    for (const auto &[name, delivery] :
         {std::pair{"to this connection alone", Impostor::Delivery::Unicast},
          {"to all", Impostor::Delivery::Broadcast}}) {
        QTest::addRow("choice, %s", name)
            << delivery << "ActionInvoked" << QVariantList{1u, "postpone"};
        QTest::addRow("close, %s", name)
            << delivery << "NotificationClosed" << QVariantList{1u, 2u};
    }
}

// Any client can send ActionInvoked or NotificationClosed with the shown
// number: only the server that showed it is heard. A forged close would
// leave the notification on screen past its withdrawal.
void tst_DesktopNotification::signalFromAnotherConnectionIsVoid()
{
    QFETCH(Impostor::Delivery, delivery);
    QFETCH(QString, signal);
    QFETCH(QVariantList, args);
    const Impostor impostor(*m_bus, m_server->service());
    DesktopNotification notification;
    QStringList chosen;
    notification.setButtonHandler([&](const QString &key) { chosen << key; });
    notification.show(warning("shown"));
    QTRY_COMPARE(callsSeen(), QStringList{"shown"});
    m_server->invokeAction(1, "cancel"); // once heard, its number is known
    QTRY_COMPARE(chosen, QStringList{"cancel"});

    impostor.emitSignal(delivery, signal, args);
    QTest::qWait(100);
    QCOMPARE(chosen, QStringList{"cancel"});
    // Had the forged close been believed, number 1 would be forgotten, and neither this choice nor
    // the close after withdraw() would come through. The key is none of the buttons in warning();
    // the handler gets it as sent.
    m_server->invokeAction(1, "postpone");
    QTRY_COMPARE(chosen, (QStringList{"cancel", "postpone"}));
    notification.withdraw();
    QTRY_COMPARE(callsSeen(), (QStringList{"shown", "CloseNotification(1)"}));
}

QTEST_MAIN(tst_DesktopNotification)
#include "tst_desktopnotification.moc"
