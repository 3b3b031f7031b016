#include "TriggerRun.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

using triggers::Standing;
using triggers::Wish;

namespace {

constexpr qint64 IdleNeededMs = 2000;
constexpr int FiresWithinMs = 6000;

void moveThePointer(int x)
{
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(x), QStringLiteral("100")});
}

} // namespace

// --after-idle on an X server with no desktop services: its screen saver
// extension counts, and input from xdotool starts the count again.
class tst_IdleUnderX : public QObject
{
    Q_OBJECT

private slots:
    void inputHoldsItBackThenItFires();
};

void tst_IdleUnderX::inputHoldsItBackThenItFires()
{
    TriggerRun run(Wish{Standing::Kind::Idle, {}, IdleNeededMs, {}});
    QTRY_VERIFY(run.waiter.standing());
    QVERIFY2(run.waiter.standing()->heldMs >= 0, "the X server's idle time was not read");
    // Twice the idle time needed, with input every half second: never idle long enough.
    QElapsedTimer busy;
    busy.start();
    for (int x = 10; busy.elapsed() < 2 * IdleNeededMs; x += 10) {
        moveThePointer(x);
        QTest::qWait(500);
    }
    QVERIFY2(!run.fired(), "fired while the pointer moved");
    QTRY_VERIFY_WITH_TIMEOUT(run.fired(), FiresWithinMs);
}

QTEST_GUILESS_MAIN(tst_IdleUnderX)
#include "tst_idleunderx.moc"
