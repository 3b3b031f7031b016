#include "triggers/Quiet.h"
#include "triggers/Waiter.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

using namespace triggers;
using namespace std::chrono_literals;

namespace {

// A download going on: 2 MB each reading, on the monotonic clock, until told
// it has ended. It notes any reading taken on the window's thread.
struct Download
{
    std::atomic_bool ended{false};
    std::atomic_bool readOnWindowThread{false};
    std::atomic_int readings{0};

    Quiet::Counters counters(QThread *window)
    {
        return [this, window, bytes = uint64_t(0)]() mutable {
            readOnWindowThread = readOnWindowThread || QThread::currentThread() == window;
            ++readings;
            if (!ended)
                bytes += 2'000'000;
            QuietSample sample = readMachineCounters();
            sample.processorBusy = 0; // the test machine's own load is not the point
            sample.diskBytesWritten.clear();
            sample.networkBytes = {{"eth0", bytes}};
            return sample;
        };
    }
};

// Readings every second of a fake clock, quiet or loud as the test says.
struct Trace
{
    std::chrono::milliseconds at{};
    uint64_t bytes = 0;

    Quiet::Counters counters()
    {
        return [this] {
            QuietSample sample;
            sample.at = at;
            sample.processorAll = uint64_t(at.count());
            sample.networkBytes = {{"eth0", bytes}};
            return sample;
        };
    }
    void step(uint64_t sent)
    {
        at += 1s;
        bytes += sent;
    }
};

QuietLimits noSound()
{
    QuietLimits limits;
    limits.sound = false;
    return limits;
}

} // namespace

// The quiet trigger as the waiter runs it: off the window's thread, saying
// what keeps the machine from being quiet.
class tst_QuietTrigger : public QObject
{
    Q_OBJECT

private slots:
    void waitsOffTheWindowsThreadAndFiresOnceQuietForTheTime();
    void standsByWhatKeepsItFromQuiet();
    void pauseForgetsTheQuietTimeSoFar();
};

void tst_QuietTrigger::waitsOffTheWindowsThreadAndFiresOnceQuietForTheTime()
{
    Download download;
    QThread *const window = QThread::currentThread();
    std::atomic<QThread *> madeOn{nullptr};
    Waiter waiter(nullptr, [&](const Wish &wish) {
        madeOn = QThread::currentThread();
        return std::make_unique<Quiet>(wish.durationMs, wish.quiet, download.counters(window));
    });
    waiter.setWishes({Wish{Standing::Kind::Quiet, {}, 2000, noSound()}});
    QSignalSpy fired(&waiter, &Waiter::fired);
    waiter.start();

    // While it downloads, the window hears that the network keeps it waiting.
    QTRY_VERIFY_WITH_TIMEOUT(
        waiter.standing() && waiter.standing()->subject == QLatin1String("net"), 10000);
    QCOMPARE(waiter.standing()->level > 50'000, true);
    QVERIFY(fired.isEmpty());
    download.ended = true;
    const int readingsAtEnd = download.readings;
    QTRY_COMPARE_WITH_TIMEOUT(fired.size(), 1, 15000);
    // About a reading a second: two seconds of quiet take two or more.
    QVERIFY2(download.readings - readingsAtEnd >= 2,
             qPrintable(QString::number(download.readings)));
    QVERIFY(!download.readOnWindowThread);
    // Made where it is waited on, never on the window's thread.
    QVERIFY(madeOn.load());
    QVERIFY(madeOn.load() != window);
}

void tst_QuietTrigger::standsByWhatKeepsItFromQuiet()
{
    Trace trace;
    Quiet quiet(5000, noSound(), trace.counters());
    quiet.start();
    trace.step(3'000'000);
    quiet.poll();
    Standing standing = quiet.standing();
    QCOMPARE(standing.kind, Standing::Kind::Quiet);
    QCOMPARE(standing.subject, QStringLiteral("net"));
    QCOMPARE(standing.level, 3'000'000.0);
    QCOMPARE(standing.heldMs, 0);
    QCOMPARE(standing.neededMs, 5000);

    for (int i = 0; i < 3; ++i) {
        trace.step(100);
        quiet.poll();
    }
    standing = quiet.standing();
    QCOMPARE(standing.subject, QString());
    QCOMPARE(standing.heldMs, 3000);
    QVERIFY(!quiet.fired());
    trace.step(100);
    quiet.poll();
    trace.step(100);
    quiet.poll();
    QVERIFY(quiet.fired());
}

void tst_QuietTrigger::pauseForgetsTheQuietTimeSoFar()
{
    Trace trace;
    Quiet quiet(3000, noSound(), trace.counters());
    quiet.start();
    for (int i = 0; i < 2; ++i) {
        trace.step(0);
        quiet.poll();
    }
    QCOMPARE(quiet.standing().heldMs, 2000);
    quiet.stop();
    quiet.poll(); // a stopped trigger reads nothing
    QCOMPARE(quiet.standing().heldMs, 0);

    quiet.start();
    trace.step(0);
    quiet.poll();
    QCOMPARE(quiet.standing().heldMs, 1000);
    QVERIFY(!quiet.fired());
}

QTEST_GUILESS_MAIN(tst_QuietTrigger)
#include "tst_quiettrigger.moc"
