#include "actions/PowerActions.h"
#include "harness/ConnectionsOpened.h"
#include "harness/PowerTestBed.h"
#include "harness/StandIns.h"
#include "support/MessageRecorder.h"
#include "ui/EarlyWord.h"

#include <QTest>
#include <QWidget>

#include <memory>
#include <optional>

using harness::ConnectionsOpened;
using harness::Desktop;
using harness::Logind;

Q_DECLARE_METATYPE(ModuleEntry)
Q_DECLARE_METATYPE(std::optional<Desktop>)

// How many connections the program and the real module open between them,
// counted by the private buses: a request at zero, and the early word at Go,
// open at most one to each bus, and look for the desktop's session manager
// once. Each extra connection costs a round of authentication and a name,
// which was most of the time from zero to the request.
class tst_RequestConnections : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void atZero_data();
    void atZero();
    void earlyWordAtGo();

private:
    harness::PowerTestBed m_bed;
};

void tst_RequestConnections::initTestCase()
{
    QString error;
    QVERIFY2(m_bed.start(&error), qPrintable(error));
}

void tst_RequestConnections::init()
{
    m_bed.loginManager().behaveLike(Logind::From248To256);
}

void tst_RequestConnections::atZero_data()
{
    QTest::addColumn<ModuleEntry>("entry");
    QTest::addColumn<std::optional<Desktop>>("desktop");
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("session");
    QTest::addColumn<QStringList>("logindRequests");
    QTest::addColumn<QStringList>("desktopCalls");

    const std::optional<Desktop> none;
    const auto ladder = [](const char *verb, bool forced) {
        return harness::requestsAmong(harness::ladderCalls(Logind::From248To256, verb, forced));
    };
    // The module's: the watch for the sign and the module's request share the system bus.
    QTest::newRow("plain shut down: the desktop looked for, the inhibitors listed")
        << ModuleEntry::Shutdown << none << 1 << 1 << ladder("PowerOff", false) << QStringList();
    QTest::newRow("plain shut down beside GNOME, which does not carry it")
        << ModuleEntry::Shutdown << std::optional(Desktop::Gnome) << 1 << 1
        << ladder("PowerOff", false) << QStringList();
    QTest::newRow("forced shut down: no desktop carries it")
        << ModuleEntry::Shutdown_Force << none << 1 << 0 << ladder("PowerOff", true)
        << QStringList();
    QTest::newRow("plain suspend")
        << ModuleEntry::Suspend << none << 1 << 0 << ladder("Suspend", false) << QStringList();
    // The program's own: log off has no sign to watch for.
    QTest::newRow("plain log off on GNOME: found once, then asked")
        << ModuleEntry::LogOff << std::optional(Desktop::Gnome) << 0 << 1 << QStringList()
        << QStringList{"Logout(1)"};
    QTest::newRow("plain log off, no desktop: the login manager ends the session")
        << ModuleEntry::LogOff << none << 1 << 1 << QStringList{"TerminateSession(\"auto\")"}
        << QStringList();
}

void tst_RequestConnections::atZero()
{
    QFETCH(ModuleEntry, entry);
    QFETCH(std::optional<Desktop>, desktop);
    QFETCH(int, system);
    QFETCH(int, session);
    QFETCH(QStringList, logindRequests);
    QFETCH(QStringList, desktopCalls);
    std::unique_ptr<harness::StandInSessionManager> manager;
    QString error;
    if (desktop) {
        manager = std::make_unique<harness::StandInSessionManager>(m_bed.sessionBus(), *desktop);
        QVERIFY2(manager->start(&error), qPrintable(error));
    }
    bindPowerActions();
    QVERIFY2(!missingEntry(entry), "the real module is not where the test looks");

    const ConnectionsOpened systemOpened(m_bed.systemBus());
    const ConnectionsOpened sessionOpened(m_bed.sessionBus());
    ZeroOutcome outcome;
    m_bed.call([&] {
        outcome = performPowerAction(entry);
        return 1;
    });

    QCOMPARE(int(outcome.kind), int(ZeroOutcome::Kind::Started));
    QCOMPARE(m_bed.loginManager().requestTexts(), logindRequests);
    if (manager)
        QCOMPARE(manager->callTexts(), desktopCalls);
    QCOMPARE(systemOpened.count(), system);
    QCOMPARE(sessionOpened.count(), session);
}

// The look at Go asks whether the action can happen and who holds it, all
// on one connection to each bus.
void tst_RequestConnections::earlyWordAtGo()
{
    m_bed.loginManager().listInhibitors("shutdown", "Backup", "copying", 1);
    MessageRecorder messages;
    QWidget window;
    EarlyWord word(&window);
    const ConnectionsOpened systemOpened(m_bed.systemBus());
    const ConnectionsOpened sessionOpened(m_bed.sessionBus());

    word.check(ModuleEntry::Shutdown);

    QTRY_COMPARE_WITH_TIMEOUT(messages.texts.size(), 1, 10000);
    QVERIFY2(messages.texts.first().contains("Backup"), qPrintable(messages.texts.first()));
    QCOMPARE(systemOpened.count(), 1);
    QCOMPARE(sessionOpened.count(), 1);
}

QTEST_MAIN(tst_RequestConnections)
#include "tst_requestconnections.moc"
