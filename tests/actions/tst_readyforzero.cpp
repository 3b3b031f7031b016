#include "actions/PowerActions.h"
#include "ui/Resource.h"
#include "ui/TimerDlgFixture.h"

#include <QTest>

#include <dlfcn.h>

using platform::IDOK;

// What the action at zero needs is ready before zero without delaying the
// start: the power module is loaded after the window's first paint (whatever
// needs it sooner binds it then), the sound library during the last period.
// Both are process-wide and done once: each case runs in a process of its own.
class tst_ReadyForZero : public QObject
{
    Q_OBJECT

private slots:
    void boundOnlyAfterTheFirstPaint();
    void zeroBeforeTheFirstPaintStillActs();
    void soundLibraryLoadedForTheLastPeriod();
};

namespace {
bool suspendBound()
{
    return powerActions()[ModuleEntry::Suspend] != nullptr;
}

bool soundLibraryLoaded()
{
    void *library = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (library)
        dlclose(library);
    return library != nullptr;
}
} // namespace

void tst_ReadyForZero::boundOnlyAfterTheFirstPaint()
{
    TimerDlgFixture f;
    QVERIFY2(!suspendBound(), "the module was bound before the window could be painted");
    QVERIFY(QTest::qWaitForWindowExposed(&f.dialog()));
    QTRY_VERIFY(suspendBound());
    QVERIFY(f.powerCalls().isEmpty());
}

void tst_ReadyForZero::zeroBeforeTheFirstPaintStillActs()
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

// The module beeps before its request: the sound library is loaded while
// the last period runs, not at zero. No beep or warning here loads it sooner.
void tst_ReadyForZero::soundLibraryLoadedForTheLastPeriod()
{
    TimerDlgFixture f({{"TimeValue", "3"},
                       {"TimeUnits", "1"},
                       {"ShutdownMode", "1"},
                       {"ForceClose", "0"},
                       {"Beep", "0"},
                       {"WarnBefore", "0"}});
    f.click(IDOK);
    f.tick();
    QCOMPARE(f.dialog().windowTitle(), "2 Seconds");
    QTest::qWait(50);
    QVERIFY2(!soundLibraryLoaded(), "loaded with two periods to go");
    f.tick();
    QTRY_VERIFY(soundLibraryLoaded());
    QVERIFY(f.powerCalls().isEmpty());
}

QTEST_MAIN(tst_ReadyForZero)
#include "tst_readyforzero.moc"
