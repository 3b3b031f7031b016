#include "TimerDlgFixture.h"
#include "ui/PowerActions.h"
#include "ui/Resource.h"

#include <QTest>

// The power module is loaded after the window's first paint, and whatever
// needs it sooner binds it then. The binding is process-wide and done once:
// each case is meant to start in a process of its own (tests/ui/CMakeLists.txt).
class tst_ModuleBinding : public QObject
{
    Q_OBJECT

private slots:
    void boundOnlyAfterTheFirstPaint();
    void zeroBeforeTheFirstPaintStillActs();
};

namespace {
bool suspendBound()
{
    return powerActions()[PowerEntry::Suspend] != nullptr;
}
} // namespace

void tst_ModuleBinding::boundOnlyAfterTheFirstPaint()
{
    TimerDlgFixture f;
    QVERIFY2(!suspendBound(), "the module was bound before the window could be painted");
    QVERIFY(QTest::qWaitForWindowExposed(&f.dialog()));
    QTRY_VERIFY(suspendBound());
    QVERIFY(f.powerCalls().isEmpty());
}

void tst_ModuleBinding::zeroBeforeTheFirstPaintStillActs()
{
    // Auto-started at 0: the first tick is the zero, with no event handled before it.
    TimerDlgFixture f({{"TimeValue", "0"},
                       {"TimeUnits", "1"},
                       {"ShutdownMode", "1"},
                       {"ForceClose", "0"},
                       {"AutoStart", "1"},
                       {"Beep", "0"}});
    QVERIFY(f.counting());
    f.tick();
    QCOMPARE(f.powerCalls(), QStringList{"Suspend"});
    QVERIFY(f.closed());
}

QTEST_MAIN(tst_ModuleBinding)
#include "tst_modulebinding.moc"
