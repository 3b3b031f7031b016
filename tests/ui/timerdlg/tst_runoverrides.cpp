/*
 * Builds the countdown window from a fixed set of stored settings plus the choices of one run, and
 * checks that a given value shows while an absent one falls back to the store. The fixture takes
 * both and shows the window, so a run that asks for it is already counting when the test first
 * looks, with no click on IDOK. One case follows such a run through its ticks to the power call.
 * The last starts from an empty store and checks what the window wrote there.
 */
#include "ui/Resource.h"
#include "ui/TimerDlgFixture.h"

#include <QCoreApplication>
#include <QTest>

using platform::IDOK;

// The window started with one run's choices over the stored ones: what is
// given shows, what is not comes from the store, and the store keeps its own.
class tst_RunOverrides : public QObject
{
    Q_OBJECT

private slots:
    void windowStartsWith_data();
    void windowStartsWith();
    void goCountsTheGivenCountAndActsWithTheGivenChoice();
    void freshStoreGetsAutoStartWhateverStartsTheCount_data();
    void freshStoreGetsAutoStartWhateverStartsTheCount();
};

namespace {
// AutoStart is 0, so a window found counting was started by the run and not by the store. Mode 3
// with ForceClose 1 differs from the actions given below, which shows where a checked action came
// from.
const QMap<QString, QString> Stored{{"TimeValue", "60"}, {"TimeUnits", "2"}, {"ShutdownMode", "3"},
                                    {"ForceClose", "1"}, {"AutoStart", "0"}, {"Beep", "0"}};
}

void tst_RunOverrides::windowStartsWith_data()
{
    QTest::addColumn<RunOverrides>("run");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<bool>("forced");
    QTest::addColumn<bool>("counting");

    QTest::newRow("nothing given") << RunOverrides{} << "60"
                                   << " Minutes" << QStringList{"Shut Down?"} << true << false;
    // Empty braces leave a choice ungiven. Here only the count is set, so 90 appears with the
    // stored unit 2, which reads " Minutes".
    QTest::newRow("bare count keeps the stored unit")
        << RunOverrides{90, {}, {}, {}, false, {}, {}} << "90"
        << " Minutes" << QStringList{"Shut Down?"} << true << false;
    QTest::newRow("count with unit") << RunOverrides{45, 1, {}, {}, false, {}, {}} << "45"
                                     << " Seconds" << QStringList{"Shut Down?"} << true << false;
    // The 0 is a given choice, not an absent one: it has to clear the box that the stored
    // ForceClose of 1 would check.
    QTest::newRow("action and plain") << RunOverrides{{}, {}, 1, 0, false, {}, {}} << "60"
                                      << " Minutes" << QStringList{"Suspend?"} << false << false;
    QTest::newRow("go") << RunOverrides{2, 3, 5, 1, true, {}, {}} << "2"
                        << " Hours" << QStringList{"Reboot?"} << true << true;
}

void tst_RunOverrides::windowStartsWith()
{
    QFETCH(RunOverrides, run);
    QFETCH(QString, count);
    QFETCH(QString, unit);
    QFETCH(QStringList, checked);
    QFETCH(bool, forced);
    QFETCH(bool, counting);

    TimerDlgFixture f(Stored, run);
    QCOMPARE(f.countEdit()->text(), count);
    QCOMPARE(f.shownText(IDC_UNITS), unit);
    QCOMPARE(f.checkedActions(), checked);
    QCOMPARE(f.button(IDC_FORCE)->isChecked(), forced);
    QCOMPARE(f.counting(), counting);
    QCOMPARE(f.shownText(IDOK), counting ? "Pause" : "Go");
    // Only the stored values, whatever this run was given.
    const QMap<QString, QString> lines = f.settings().storedLines();
    // Only the keys in Stored are compared, so others that the window adds do not matter.
    for (auto it = Stored.begin(); it != Stored.end(); ++it)
        QCOMPARE(lines.value(it.key()), it.value());
}

void tst_RunOverrides::goCountsTheGivenCountAndActsWithTheGivenChoice()
{
    // Unit 1 is seconds, so two ticks take the count from 2 to 0. Action 2 without force must end
    // in "Hibernate"; the stored mode 3 with force would give "Shutdown_Force".
    TimerDlgFixture f(Stored, RunOverrides{2, 1, 2, 0, true, {}, {}});
    QCOMPARE(f.dialog().windowTitle(), "2 Seconds");
    f.tick();
    QVERIFY(f.powerCalls().isEmpty());
    f.tick();
    QCOMPARE(f.powerCalls(), QStringList{"Hibernate"});
    QTRY_VERIFY(f.closed());
}

void tst_RunOverrides::freshStoreGetsAutoStartWhateverStartsTheCount_data()
{
    QTest::addColumn<RunOverrides>("run");

    RunOverrides go;
    go.go = true;
    RunOverrides trigger;
    // This test's own process: it ends only after the test.
    trigger.triggers = {triggers::Wish{triggers::Standing::Kind::ProgramEnds,
                                       QString::number(QCoreApplication::applicationPid()),
                                       0,
                                       {}}};
    QTest::newRow("--go") << go;
    QTest::newRow("a trigger") << trigger;
}

// Read, so that a missing one gets its default, though this run starts anyway.
void tst_RunOverrides::freshStoreGetsAutoStartWhateverStartsTheCount()
{
    QFETCH(RunOverrides, run);

    TimerDlgFixture f({}, run);
    QCOMPARE(f.shownText(IDOK), "Pause");
    // A missing key would read as an empty string here, so "0" proves that the default was written
    // to the store.
    QCOMPARE(f.settings().storedLines().value("AutoStart"), "0");
}

QTEST_MAIN(tst_RunOverrides)
#include "tst_runoverrides.moc"
