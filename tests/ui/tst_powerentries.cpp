/*
 * Counts the window down from one second to zero and checks what the chosen mode and force setting
 * bring about at zero. A case builds its fixture from oneSecondOf(), clicks IDOK to start the
 * count and calls tick() once. The outcome is read from the recorded module calls, the login
 * manager's requests, the window's state and stderr.
 */
#include "StderrCapture.h"
#include "TimerDlgFixture.h"
#include "ui/Resource.h"

#include <QTest>

using platform::IDOK;

// With a power module that exports only Suspend: an entry the module lacks is
// never called.
class tst_PowerEntries : public QObject
{
    Q_OBJECT

private slots:
    void exportedEntryIsCalled();
    void missingEntryIsNeverCalledAndWindowStaysOpen_data();
    void missingEntryIsNeverCalledAndWindowStaysOpen();
    void logOffAndRebootAreTheProgramsOwnRequest_data();
    void logOffAndRebootAreTheProgramsOwnRequest();
};

namespace {
// One unit of one second, so a single tick reaches zero. AutoStart is not among the settings; the
// tests start the count by clicking IDOK.
QMap<QString, QString> oneSecondOf(const QString &mode, const QString &force)
{
    return {{"TimeValue", "1"}, {"TimeUnits", "1"}, {"ShutdownMode", mode}, {"ForceClose", force}, {"Beep", "0"}};
}
} // namespace

void tst_PowerEntries::exportedEntryIsCalled()
{
    TimerDlgFixture f(oneSecondOf("1", "0"));
    f.click(IDOK);
    f.tick();
    QCOMPARE(f.powerCalls(), QStringList{"Suspend"});
    QVERIFY(f.closed());
}

void tst_PowerEntries::missingEntryIsNeverCalledAndWindowStaysOpen_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("force");
    QTest::addColumn<QString>("entry");

    // Mode 1 appears only with force on: without force it is Suspend, the one exported entry,
    // which exportedEntryIsCalled() covers.
    QTest::newRow("Suspend_Force") << "1" << "1" << "Suspend_Force";
    QTest::newRow("Hibernate") << "2" << "0" << "Hibernate";
    QTest::newRow("Hibernate_Force") << "2" << "1" << "Hibernate_Force";
    QTest::newRow("Shutdown") << "3" << "0" << "Shutdown";
    QTest::newRow("Shutdown_Force") << "3" << "1" << "Shutdown_Force";
}

void tst_PowerEntries::missingEntryIsNeverCalledAndWindowStaysOpen()
{
    QFETCH(QString, mode);
    QFETCH(QString, force);
    QFETCH(QString, entry);

    TimerDlgFixture f(oneSecondOf(mode, force));
    f.click(IDOK);
    // Opened after the click, so that the exact comparison below is about what the tick writes.
    StderrCapture stderrText;
    f.tick();
    QVERIFY(f.powerCalls().isEmpty());
    QVERIFY(f.dialog().isVisible());
    QVERIFY(!f.counting());
    QCOMPARE(f.dialog().windowTitle(), "0 Seconds");
    QCOMPARE(stderrText.text(), "noctavo2: Shutdown.dll provides no " + entry + "; nothing was done\n");
}

void tst_PowerEntries::logOffAndRebootAreTheProgramsOwnRequest_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("force");
    QTest::addColumn<QString>("request");

    // No desktop session manager runs on the test bed: log off goes to logind.
    QTest::newRow("LogOff") << "4" << "0" << "TerminateSession(\"auto\")";
    QTest::newRow("LogOff_Force") << "4" << "1" << "TerminateSession(\"auto\")";
    QTest::newRow("Reboot") << "5" << "0" << "RebootWithFlags(1)";
    // A comma separates requests, and their order counts: this row expects RebootWithFlags(16)
    // first and RebootWithFlags(0) second. For log off, force changes nothing.
    QTest::newRow("Reboot_Force") << "5" << "1" << "RebootWithFlags(16),RebootWithFlags(0)";
}

// The module lacks them, so the program asks the login manager itself; the
// window closes as for the other actions, and the module is not called.
void tst_PowerEntries::logOffAndRebootAreTheProgramsOwnRequest()
{
    QFETCH(QString, mode);
    QFETCH(QString, force);
    QFETCH(QString, request);

    TimerDlgFixture f(oneSecondOf(mode, force));
    auto &loginManager = TimerDlgFixture::testBed().loginManager();
    // The login manager belongs to the test bed, not to the fixture, and must have its behaviour
    // set before the tick sends the request.
    loginManager.behaveLike(harness::Logind::From248To256);
    f.click(IDOK);
    StderrCapture stderrText;
    f.tick();
    QVERIFY(f.powerCalls().isEmpty());
    QVERIFY(f.closed());
    QCOMPARE(loginManager.requestTexts(), request.split(","));
    QCOMPARE(stderrText.text(), QString());
}

QTEST_MAIN(tst_PowerEntries)
#include "tst_powerentries.moc"
