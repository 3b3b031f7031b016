#include "triggers/Waiter.h"

#include <QSignalSpy>
#include <QTest>

#include <atomic>

using namespace triggers;

namespace {

// Fires at its first start only; tells how it stands as often as asked.
class FiresOnce : public Trigger
{
public:
    FiresOnce(std::atomic<int> &starts, int tellings) : m_starts(starts), m_tellings(tellings) {}

    void start() override
    {
        m_fired = ++m_starts == 1 && !m_tellings;
        for (int i = 0; i < m_tellings; ++i)
            emit changed();
    }
    void stop() override { m_fired = false; }
    bool polled() const override { return false; }
    bool fired() const override { return m_fired; }
    Standing standing() const override { return {Standing::Kind::ProgramEnds, "firefox"}; }

private:
    std::atomic<int> &m_starts;
    int m_tellings;
    bool m_fired = false;
};

} // namespace

// The waiter between the window and its triggers' thread: what it hears
// belongs to the wait under way, and is said once.
class tst_Waiter : public QObject
{
    Q_OBJECT

private slots:
    void stoppedWaitIsNotHeard();
    void sameStandingIsSaidOnce();
};

// Stopped and started again before the window heard the first wait fire:
// that word is old, and the wait goes on.
void tst_Waiter::stoppedWaitIsNotHeard()
{
    std::atomic<int> starts{0};
    Waiter waiter(nullptr, [&](const Wish &) { return std::make_unique<FiresOnce>(starts, 0); });
    waiter.setWishes({Wish{Standing::Kind::ProgramEnds, "firefox"}});
    QSignalSpy fired(&waiter, &Waiter::fired);
    waiter.start();
    waiter.stop();
    waiter.start();
    // The first wait's word was sent before the second began.
    QTRY_COMPARE_WITH_TIMEOUT(starts.load(), 2, 10000);
    QTest::qWait(100);
    QCOMPARE(fired.size(), 0);
    QVERIFY(waiter.waiting());
}

// A trigger that tells the same standing again and again changes nothing
// the window shows after the first time.
void tst_Waiter::sameStandingIsSaidOnce()
{
    std::atomic<int> starts{0};
    Waiter waiter(nullptr, [&](const Wish &) { return std::make_unique<FiresOnce>(starts, 5); });
    waiter.setWishes({Wish{Standing::Kind::ProgramEnds, "firefox"}});
    QSignalSpy changed(&waiter, &Waiter::standingChanged);
    waiter.start();
    QTRY_VERIFY_WITH_TIMEOUT(waiter.standing().has_value(), 10000);
    QTest::qWait(100);
    // Once for the wait begun, once for how it stands.
    QCOMPARE(changed.size(), 2);
    QCOMPARE(waiter.standing()->subject, QStringLiteral("firefox"));
}

QTEST_GUILESS_MAIN(tst_Waiter)
#include "tst_waiter.moc"
