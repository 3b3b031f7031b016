#include "platform/ui/SleepWatch.h"
#include "support/ZoneForTest.h"
#include "ui/Resource.h"
#include "ui/StatusItem.h"
#include "ui/TimerDlgFixture.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QTest>

#include <memory>
#include <unistd.h>

using platform::IDCANCEL;
using platform::IDOK;
using platform::SleepWatch;
using namespace std::chrono;

namespace {

const QString ItemPath = QStringLiteral("/StatusNotifierItem");
const QString ItemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString MenuPath = QStringLiteral("/MenuBar");
const QString MenuInterface = QStringLiteral("com.canonical.dbusmenu");
// The item answers on this thread, so every call waits for it in the event loop.
constexpr int AnswerMs = 10000;

QString itemName()
{
    return QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(getpid());
}

QString sessionAddress()
{
    return TimerDlgFixture::testBed().sessionBus().address();
}

bool onTheBus()
{
    return QDBusConnection::connectToBus(sessionAddress(), "panel")
        .interface()
        ->isServiceRegistered(itemName());
}

// busctl on the private session bus, as a panel would ask; the answer's
// "data", or an error's text as a string.
QJsonValue busctl(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral("busctl"),
                  QStringList{"--address=" + sessionAddress(), "--json=short", "--"} + args);
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, AnswerMs))
        return QStringLiteral("no answer");
    if (process.exitCode() != 0)
        return QString::fromUtf8(process.readAllStandardError()).trimmed();
    const QByteArray out = process.readAllStandardOutput();
    if (out.trimmed().isEmpty())
        return QJsonValue::Null; // answered, with nothing
    return QJsonDocument::fromJson(out).object().value("data");
}

QJsonValue itemProperty(const QString &property)
{
    return busctl({"get-property", itemName(), ItemPath, ItemInterface, property});
}

QJsonValue callItem(const QString &method, const QString &signature, const QStringList &args)
{
    return busctl(QStringList{"call", itemName(), ItemPath, ItemInterface, method, signature} +
                  args);
}

QJsonValue callMenu(const QString &method, const QString &signature, const QStringList &args)
{
    return busctl(QStringList{"call", itemName(), MenuPath, MenuInterface, method, signature} +
                  args);
}

// A click on a menu item, as the panel tells it.
QJsonValue click(int id)
{
    return callMenu("Event", "isvu", {QString::number(id), "clicked", "s", "", "0"});
}

// The tooltip's title and text.
QStringList toolTip()
{
    const QJsonArray tip = itemProperty("ToolTip").toArray();
    return {tip.at(2).toString(), tip.at(3).toString()};
}

struct MenuItem
{
    int id;
    QString label;
    bool enabled;
};

// The menu as GetLayout gives it: the root's children.
QList<MenuItem> menu()
{
    const QJsonArray layout = callMenu("GetLayout", "iias", {"0", "-1", "0"}).toArray();
    QList<MenuItem> items;
    for (const QJsonValue &child : layout.at(1).toArray().at(2).toArray()) {
        const QJsonArray item = child.toObject().value("data").toArray();
        const QJsonObject properties = item.at(1).toObject();
        items.append({item.at(0).toInt(),
                      properties.value("label").toObject().value("data").toString(),
                      properties.value("enabled").toObject().value("data").toBool()});
    }
    return items;
}

// The time of zero as the window's own tooltip says it ("Zero at 23:30").
QString zeroOf(TimerDlgFixture &f)
{
    const QString tip = f.dialog().toolTip();
    return tip.startsWith("Zero at ") ? tip.mid(8) : "no zero in " + tip;
}

} // namespace

// The countdown's item on the panel, against a stand-in watcher: when it is
// registered, what it says, what its menu and a click do, that only this
// user's callers count, and that it registers again with a watcher that comes back.
class tst_StatusItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void registeredAtGoSayingWhatAndWhen();
    void notShown_data();
    void notShown();
    void menuHasNothingThatActsAtOnce();
    void clickShowsAndRestoresTheWindow();
    void onThePanelWhenNeverPainted();
    void menuPausePausesAndShowsTheWindow();
    void menuPostponeAddsTenMinutes();
    void followsZeroWhenItMoves_data();
    void followsZeroWhenItMoves();
    void waitingSaysWhatItWaitsForAndCannotPostpone();
    void goneAtZeroAndClose_data();
    void goneAtZeroAndClose();
    void onlyThisUsersCallersCount_data();
    void onlyThisUsersCallersCount();
    void registersAgainWhenAWatcherComes();

private:
    std::unique_ptr<harness::StandInStatusWatcher> m_watcher;
};

void tst_StatusItem::initTestCase()
{
    m_watcher =
        std::make_unique<harness::StandInStatusWatcher>(TimerDlgFixture::testBed().sessionBus());
    QString error;
    QVERIFY2(m_watcher->start(&error), qPrintable(error));
}

void tst_StatusItem::init()
{
    m_watcher->clearCalls();
}

void tst_StatusItem::cleanup()
{
    QString error;
    if (!m_watcher->isRunning())
        QVERIFY2(m_watcher->start(&error), qPrintable(error));
}

void tst_StatusItem::registeredAtGoSayingWhatAndWhen()
{
    TimerDlgFixture f(countdownSettings("30", settings::unit::Minutes, settings::mode::Shutdown,
                                        "0", {{"WarnBefore", "0"}}));
    QTest::qWait(200);
    QVERIFY(m_watcher->registered().isEmpty()); // nothing before Go
    QVERIFY(!onTheBus());

    const QDateTime before = QDateTime::currentDateTime().addSecs(30 * 60);
    f.click(IDOK);
    const QDateTime after = QDateTime::currentDateTime().addSecs(30 * 60);
    const QString zero = zeroOf(f);
    const auto at = [](const QDateTime &time) {
        return QLocale().toString(time.time(), QLocale::ShortFormat);
    };
    QVERIFY2(zero == at(before) || zero == at(after), qPrintable(zero));
    QTRY_COMPARE(m_watcher->registered(), QStringList{itemName()});
    QVERIFY(onTheBus());
    const QString title = "Counting down to shut down at " + zero;
    QCOMPARE(itemProperty("Title").toString(), title);
    QCOMPARE(toolTip(), (QStringList{title, "30 minutes left"}));
    QCOMPARE(itemProperty("Status").toString(), "Active");
    QCOMPARE(itemProperty("Category").toString(), "ApplicationStatus");
    QCOMPARE(itemProperty("IconName").toString(), "noctavo2");
    QCOMPARE(itemProperty("Menu").toString(), MenuPath);
    QCOMPARE(itemProperty("ItemIsMenu").toBool(true), false);
    // Pixels for a panel without the installed icon: 32 × 32 among them, four bytes each.
    bool has32 = false;
    for (const QJsonValue &pixmap : itemProperty("IconPixmap").toArray()) {
        const QJsonArray p = pixmap.toArray();
        if (p.at(0).toInt() == 32 && p.at(1).toInt() == 32)
            has32 = p.at(2).toArray().size() == 32 * 32 * 4;
    }
    QVERIFY(has32);

    // Kept current by the ticks themselves.
    f.tick();
    QCOMPARE(toolTip().value(1), "29 minutes left");
    QTest::mouseClick(f.button(IDC_REBOOT), Qt::LeftButton);
    QCOMPARE(itemProperty("Title").toString(), "Counting down to reboot at " + zero);
}

void tst_StatusItem::notShown_data()
{
    QTest::addColumn<QString>("tray");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("go");

    QTest::newRow("window not counting") << "1" << settings::mode::Shutdown << false;
    QTest::newRow("Tray 0") << "0" << settings::mode::Shutdown << true;
}

void tst_StatusItem::notShown()
{
    QFETCH(QString, tray);
    QFETCH(int, mode);
    QFETCH(bool, go);

    TimerDlgFixture f(
        countdownSettings("30", settings::unit::Minutes, mode, "0", {{"Tray", tray}}));
    if (go)
        f.click(IDOK);
    QTest::qWait(300);
    QCOMPARE(f.counting(), go);
    QVERIFY(m_watcher->registered().isEmpty());
    QVERIFY(!onTheBus());
}

void tst_StatusItem::menuHasNothingThatActsAtOnce()
{
    TimerDlgFixture f(
        countdownSettings("30", settings::unit::Minutes, settings::mode::Shutdown, "1"));
    f.click(IDOK);
    QTRY_VERIFY(onTheBus());
    const QList<MenuItem> items = menu();
    QStringList labels;
    for (const MenuItem &item : items) {
        labels << item.label;
        QVERIFY2(item.enabled, qPrintable(item.label));
    }
    QCOMPARE(labels, (QStringList{"Show the window", "_Pause", "Postpone"}));
}

void tst_StatusItem::clickShowsAndRestoresTheWindow()
{
    TimerDlgFixture f(countdownSettings("30", settings::unit::Minutes, settings::mode::Shutdown,
                                        "0", {{"Minimize", "1"}}));
    f.click(IDOK);
    QVERIFY(f.dialog().isMinimized());
    QTRY_VERIFY(onTheBus());
    QCOMPARE(callItem("Activate", "ii", {"0", "0"}), QJsonValue(QJsonValue::Null));
    QTRY_VERIFY(!f.dialog().isMinimized());
    QVERIFY(f.counting()); // only shown

    f.dialog().showMinimized();
    click(1); // Show the window
    QTRY_VERIFY(!f.dialog().isMinimized());
    QVERIFY(f.counting());
}

// A window the window manager never draws has its item all the same, as it
// answers --status: the panel is where its countdown is found.
void tst_StatusItem::onThePanelWhenNeverPainted()
{
    TimerDlgFixture::testBed();
    ScratchSettings scratch;
    scratch.writeSettings({{"AutoStart", "1"},
                           {"TimeValue", "30"},
                           {"TimeUnits", "2"},
                           {"ShutdownMode", QString::number(settings::mode::Shutdown)},
                           {"WarnBefore", "0"},
                           {"KeepAwake", "0"}});
    CTimerDlg dlg;
    dlg.create();
    QVERIFY(!dlg.isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(m_watcher->registered(), QStringList{itemName()}, 5000);
    QCOMPARE(toolTip().value(1), "30 minutes left");
}

// The item goes with the pause; the window shows, so Go is at hand.
void tst_StatusItem::menuPausePausesAndShowsTheWindow()
{
    TimerDlgFixture f(countdownSettings("30", settings::unit::Minutes, settings::mode::Shutdown,
                                        "0", {{"Minimize", "1"}}));
    f.click(IDOK);
    QTRY_VERIFY(onTheBus());
    click(2);
    QTRY_VERIFY(!f.counting());
    QCOMPARE(f.shownText(IDOK), "Go");
    QVERIFY(!f.dialog().isMinimized());
    QTRY_VERIFY(!onTheBus());

    // Go again: on the panel again.
    m_watcher->clearCalls();
    f.click(IDOK);
    QTRY_COMPARE(m_watcher->registered(), QStringList{itemName()});
}

void tst_StatusItem::menuPostponeAddsTenMinutes()
{
    TimerDlgFixture f(
        countdownSettings("30", settings::unit::Minutes, settings::mode::Shutdown, "0"));
    f.click(IDOK);
    QTRY_VERIFY(onTheBus());
    click(3);
    QTRY_COMPARE(f.dialog().windowTitle(), "40 Minutes");
    QVERIFY(f.counting());
    QTRY_COMPARE(toolTip().value(1), "40 minutes left");
    QCOMPARE(itemProperty("Title").toString(), "Counting down to shut down at " + zeroOf(f));
}

// What is left and when zero falls come from the countdown itself, however
// its zero moved: a sleep, a clock set under --at, a new time zone.
enum class Move
{
    Sleep,
    ClockSetAtAt,
    ZoneWest,
};
Q_DECLARE_METATYPE(Move)

void tst_StatusItem::followsZeroWhenItMoves_data()
{
    QTest::addColumn<Move>("how");
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("hourEarlier"); // the time of zero, as the new zone's clock says it

    QTest::newRow("asleep 10 minutes") << Move::Sleep << "20 minutes left" << false;
    QTest::newRow("--at, the clock set 10 minutes later")
        << Move::ClockSetAtAt << "20 minutes left" << false;
    QTest::newRow("a time zone an hour west") << Move::ZoneWest << "30 minutes left" << true;
}

void tst_StatusItem::followsZeroWhenItMoves()
{
    QFETCH(Move, how);
    QFETCH(QString, left);
    QFETCH(bool, hourEarlier);

    const ZoneForTest utc;
    RunOverrides run;
    if (how == Move::ClockSetAtAt) {
        run.count = 30;
        run.go = true;
        run.zeroAt = SleepWatch::wallNow().addSecs(30 * 60);
    }
    TimerDlgFixture f(countdownSettings("30", settings::unit::Minutes, settings::mode::Shutdown,
                                        "0", {{"WarnBefore", "0"}}),
                      run);
    if (!run.go)
        f.click(IDOK);
    QTRY_VERIFY(onTheBus());
    QTRY_COMPARE(toolTip().value(1), "30 minutes left");
    const QString zeroBefore = zeroOf(f);

    if (how == Move::Sleep) {
        SleepWatch::pretendSlept(minutes(10));
    } else if (how == Move::ClockSetAtAt) {
        SleepWatch::pretendClockSet(minutes(10));
    } else {
        ZoneForTest::set("WST+1");
    }

    QTRY_COMPARE(toolTip().value(1), left);
    QVERIFY(f.counting());
    const QString zero = zeroOf(f);
    QCOMPARE(zero != zeroBefore, hourEarlier);
    QTRY_COMPARE(itemProperty("Title").toString(), "Counting down to shut down at " + zero);
    QCOMPARE(toolTip().value(0), "Counting down to shut down at " + zero);
    f.click(IDOK);
    QTRY_VERIFY(!onTheBus());
}

void tst_StatusItem::waitingSaysWhatItWaitsForAndCannotPostpone()
{
    QProcess child;
    child.start(QStringLiteral("sleep"), {QStringLiteral("300")});
    QVERIFY(child.waitForStarted());
    const QString pid = QString::number(child.processId());
    RunOverrides run;
    run.count = 5;
    run.triggers = {triggers::Wish{triggers::Standing::Kind::ProgramEnds, pid, 0, {}}};
    TimerDlgFixture f(
        countdownSettings("5", settings::unit::Minutes, settings::mode::Shutdown, "0"), run);
    QTRY_VERIFY(onTheBus());
    const QString waiting = "Waiting: process " + pid + " ends";
    QTRY_COMPARE(toolTip().value(0), waiting);
    QCOMPARE(itemProperty("Title").toString(), waiting);
    const QList<MenuItem> items = menu();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0].enabled, true);
    QCOMPARE(items[2].enabled, false);

    click(3); // Postpone, disabled: nothing
    QTest::qWait(300);
    QCOMPARE(f.dialog().windowTitle(), waiting);

    click(2); // Pause stops the waiting
    QTRY_VERIFY(f.dialog().waitingText().isEmpty());
    QTRY_VERIFY(!onTheBus());
    child.kill();
    child.waitForFinished();
}

void tst_StatusItem::goneAtZeroAndClose_data()
{
    QTest::addColumn<bool>("close");
    QTest::newRow("zero") << false;
    QTest::newRow("close") << true;
}

void tst_StatusItem::goneAtZeroAndClose()
{
    QFETCH(bool, close);

    // No action: the window stays open at zero.
    TimerDlgFixture f(countdownSettings("2", settings::unit::Minutes, 0, "0"));
    f.click(IDOK);
    QTRY_VERIFY(onTheBus());
    if (close) {
        f.click(IDCANCEL);
    } else {
        f.tick();
        f.tick();
        QCOMPARE(f.dialog().windowTitle(), "0 Minutes");
    }
    QTRY_VERIFY(!onTheBus());
}

void tst_StatusItem::onlyThisUsersCallersCount_data()
{
    QTest::addColumn<uid_t>("owner");
    QTest::addColumn<QString>("event"); // the menu event's kind
    QTest::addColumn<bool>("counts");

    QTest::newRow("this user's click") << getuid() << "clicked" << true;
    QTest::newRow("another user's click") << uid_t(getuid() + 1) << "clicked" << false;
    QTest::newRow("this user's hover") << getuid() << "hovered" << false;
}

// The owner is the user the item believes it runs for: asked by this test's
// user, the bus names the caller's, and only a match counts.
void tst_StatusItem::onlyThisUsersCallersCount()
{
    QFETCH(uid_t, owner);
    QFETCH(QString, event);
    QFETCH(bool, counts);

    TimerDlgFixture::testBed();
    int shown = 0, paused = 0, postponed = 0;
    StatusItem item(nullptr, QIcon(), {[&] { ++shown; }, [&] { ++paused; }, [&] { ++postponed; }},
                    owner);
    item.show({"Counting", "5 minutes left", true});
    QTRY_VERIFY(onTheBus());

    const QJsonValue activated = callItem("Activate", "ii", {"0", "0"});
    if (owner == getuid())
        QCOMPARE(activated, QJsonValue(QJsonValue::Null));
    else // refused: the caller is told so
        QVERIFY2(activated.toString().contains("Access denied"), qPrintable(activated.toString()));
    for (const int id : {2, 3})
        callMenu("Event", "isvu", {QString::number(id), event, "s", "", "0"});
    // As EventGroup sends them too.
    callMenu("EventGroup", "a(isvu)", {"1", "3", event, "s", "", "0"});
    const int expected = counts ? 1 : 0;
    QTRY_COMPARE(postponed, 2 * expected);
    QTest::qWait(300); // a refusal is no call; give a wrong one the time to come
    QCOMPARE(shown, owner == getuid() ? 1 : 0); // Activate is no menu event
    QCOMPARE(paused, expected);
    QCOMPARE(postponed, 2 * expected);

    // Hidden, it acts on nothing, whoever asks.
    item.hide();
    QTRY_VERIFY(!onTheBus());
}

void tst_StatusItem::registersAgainWhenAWatcherComes()
{
    m_watcher->stop();
    TimerDlgFixture f(
        countdownSettings("30", settings::unit::Minutes, settings::mode::Shutdown, "0"));
    f.click(IDOK);
    // No watcher: counting goes on, and nothing waits for one.
    QTRY_VERIFY(onTheBus());
    f.tick();
    QCOMPARE(f.dialog().windowTitle(), "29 Minutes");

    QString error;
    QVERIFY2(m_watcher->start(&error), qPrintable(error));
    QTRY_COMPARE(m_watcher->registered(), QStringList{itemName()});

    // A panel restarting: its watcher goes and comes back.
    m_watcher->stop();
    QVERIFY2(m_watcher->start(&error), qPrintable(error));
    QTRY_COMPARE(m_watcher->registered(), QStringList{itemName()});
}

QTEST_MAIN(tst_StatusItem)
#include "tst_statusitem.moc"
