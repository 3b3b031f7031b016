/*
 * Plays made-up machine load through QuietWatch and checks when it fires and which limit it names.
 * The two table-driven tests describe load as stretches, which firstFiring() turns into growing
 * counters on the sample's own clock, so minutes of waiting take no real time. The last two tests
 * build their samples by hand, for counters that restart and for readings that give no rate. A
 * watch remembers earlier readings, so each run makes a new one and feeds it in clock order.
 */
#include "triggers/QuietWatch.h"

#include <QTest>

#include <optional>
#include <vector>

using namespace triggers;
using std::chrono::milliseconds;
using std::chrono::seconds;

namespace {

// A stretch of a trace: what the machine does, steadily, for so long,
// read every so many seconds.
struct Stretch
{
    // Keep this a multiple of readEvery: firstFiring() steps by whole readings, so 5 s read every
    // 2 s would play 6 s.
    int seconds;
    // A share of all processors together: one busy thread is 25 on four processors but 6.25 on
    // sixteen.
    double processorPercent;
    double networkBytesPerSecond;
    double diskBytesPerSecond;
    bool sound = false;
    int readEvery = 1;
};
using Trace = std::vector<Stretch>;

// Same order as the load fields of Stretch: processor percent, then network and disk bytes a
// second. Each is under its default limit.
constexpr double Quiet[] = {2, 1'500, 20'000};

Stretch quiet(int seconds)
{
    return {seconds, Quiet[0], Quiet[1], Quiet[2]};
}

// Over the network limit of 50'000 and the disk limit of 1'000'000 at once. The row for a running
// download expects Loud::Network, so the network has to be named ahead of the disk.
Stretch download(int seconds)
{
    return {seconds, 4, 2'000'000, 2'000'000};
}

// The trace in readings of counters as the kernel keeps them (100 ticks a
// second for each processor), the first at 0 s, then on; to the second
// that the watch first fires, or -1.
int firstFiring(QuietWatch &watch, const Trace &trace, int processors, QuietState *last)
{
    QuietSample sample;
    sample.processors = processors;
    // The totals start far above zero, so a watch that took them for rates, instead of the growth
    // between readings, would find the machine loud.
    sample.networkBytes = {{"eth0", 7'000'000}};
    sample.diskBytesWritten = {{"nvme0n1", 90'000'000}};
    watch.add(sample);
    for (const Stretch &stretch : trace) {
        for (int done = 0; done < stretch.seconds; done += stretch.readEvery) {
            const int step = stretch.readEvery;
            const uint64_t ticks = uint64_t(processors) * 100 * uint64_t(step);
            sample.at += seconds(step);
            sample.processorAll += ticks;
            // 6.25 % on sixteen processors is 100 of the 1'600 ticks in a second, which is one
            // processor fully busy.
            sample.processorBusy += uint64_t(stretch.processorPercent * double(ticks) / 100);
            sample.networkBytes[0].value += uint64_t(stretch.networkBytesPerSecond * step);
            sample.diskBytesWritten[0].value += uint64_t(stretch.diskBytesPerSecond * step);
            // Set afresh rather than added up: unlike the counters, it speaks only for the time
            // since the reading before.
            sample.soundPlayed = stretch.sound;
            *last = watch.add(sample);
            // Stopping here leaves the firing state in last; a trace that runs out leaves the
            // state of its final reading there.
            if (last->fired)
                return int(std::chrono::duration_cast<seconds>(sample.at).count());
        }
    }
    return -1;
}

} // namespace

// QFETCH and addColumn need these types known to Qt. The macro specialises a Qt template, so it
// has to stay outside any namespace and ahead of the first use.
Q_DECLARE_METATYPE(Trace)
Q_DECLARE_METATYPE(QuietLimits)
Q_DECLARE_METATYPE(Loud)
Q_DECLARE_METATYPE(Stretch)
Q_DECLARE_METATYPE(std::optional<double>)

// Traces of real jobs ending, or not, through the watch: when it must fire.
class tst_QuietWatch : public QObject
{
    Q_OBJECT

private slots:
    void firesOnlyAfterTheJobHasEndedForTheWholeWait_data();
    void firesOnlyAfterTheJobHasEndedForTheWholeWait();
    void namesTheLimitItIsOver_data();
    void namesTheLimitItIsOver();
    void aDeviceCountingFromZeroAgainIsNoBurst();
    void saysHowLongItHasBeenQuietAndNothingBeforeTwoReadings();
};

void tst_QuietWatch::firesOnlyAfterTheJobHasEndedForTheWholeWait_data()
{
    // Each row below must stream its values in this order and with exactly these types, or Qt
    // stops the test.
    QTest::addColumn<Trace>("trace");
    QTest::addColumn<QuietLimits>("limits");
    QTest::addColumn<int>("processors");
    QTest::addColumn<int>("waitSeconds");
    QTest::addColumn<int>("firesAt"); // -1: never
    QTest::addColumn<Loud>("keptBy"); // at the end of a trace that never fires

    const QuietLimits defaults;
    QuietLimits noSound;
    noSound.sound = false;
    QuietLimits tenPercent;
    tenPercent.processorPercent = 10;

    QTest::newRow("a download that ends")
        << Trace{download(60), quiet(300)} << defaults << 4 << 120 << 180 << Loud::None;
    // The 90 s stall is short of the 120 s wait, so time counts only from the second download's
    // end: 60 + 90 + 60 + 120 = 330.
    QTest::newRow("a download that stalls for less than the wait, and resumes")
        << Trace{download(60), {90, 1, 0, 0}, download(60), quiet(300)} << defaults << 4 << 120
        << 330 << Loud::None;
    QTest::newRow("a download still running")
        << Trace{download(600)} << defaults << 4 << 120 << -1 << Loud::Network;
    QTest::newRow("music playing on a quiet machine")
        << Trace{{600, Quiet[0], Quiet[1], Quiet[2], true}} << defaults << 4 << 120 << -1
        << Loud::Sound;
    QTest::newRow("music streamed: traffic below the limit, sound playing")
        << Trace{{600, 3, 40'000, 0, true}} << defaults << 4 << 120 << -1 << Loud::Sound;
    QTest::newRow("music playing, sound not counted")
        << Trace{{600, Quiet[0], Quiet[1], Quiet[2], true}} << noSound << 4 << 120 << 120
        << Loud::None;
    QTest::newRow("music that stops")
        << Trace{{100, Quiet[0], Quiet[1], Quiet[2], true}, quiet(300)} << defaults << 4 << 120
        << 220 << Loud::None;
    QTest::newRow("a render on every processor")
        << Trace{{600, 100, 0, 50'000}} << defaults << 8 << 120 << -1 << Loud::Processor;
    QTest::newRow("a render that ends")
        << Trace{{200, 100, 0, 50'000}, quiet(300)} << defaults << 8 << 120 << 320 << Loud::None;
    QTest::newRow("one busy thread of four processors")
        << Trace{{600, 25, 0, 0}} << defaults << 4 << 120 << -1 << Loud::Processor;
    // One thread is under the 10 % share here, so a second limit catches it: half of one
    // processor, 3.125 % of sixteen.
    QTest::newRow("one busy thread of sixteen processors: 6 %, still busy")
        << Trace{{600, 6.25, 0, 0}} << defaults << 16 << 120 << -1 << Loud::OneProcessor;
    // A share that is given replaces both default processor limits, so 6.25 % passes as quiet and
    // the wait ends at 120.
    QTest::newRow("the same below a limit of 10 % given")
        << Trace{{600, 6.25, 0, 0}} << tenPercent << 16 << 120 << 120 << Loud::None;
    QTest::newRow("disk writing") << Trace{{600, 3, 0, 5'000'000}} << defaults << 4 << 120 << -1
                                  << Loud::Disk;
    QTest::newRow("disk writing that ends")
        << Trace{{200, 3, 0, 5'000'000}, quiet(300)} << defaults << 4 << 120 << 320 << Loud::None;

    // A one-second blip after half a minute of quiet is let pass; more is not.
    Trace blipEachMinute;
    // The blips fall at 46 s and 106 s, after 45 s and 59 s of quiet. Both are let pass and their
    // seconds count towards the wait, so it still fires at 120.
    for (int minute = 0; minute < 5; ++minute)
        blipEachMinute.insert(blipEachMinute.end(), {quiet(45), download(1), quiet(14)});
    QTest::newRow("a one-second blip each minute")
        << blipEachMinute << defaults << 4 << 120 << 120 << Loud::None;
    Trace blipEachFiveSeconds;
    for (int i = 0; i < 100; ++i)
        blipEachFiveSeconds.insert(blipEachFiveSeconds.end(), {quiet(4), download(1)});
    // Only 4 s of quiet come before each blip, so each one starts the wait over. The trace ends on
    // a download second, which is why the network is named last.
    QTest::newRow("a blip every five seconds")
        << blipEachFiveSeconds << defaults << 4 << 120 << -1 << Loud::Network;
    // The blip comes after only 20 s of quiet, so the wait runs from its end: 21 + 120 = 141.
    QTest::newRow("a blip before half a minute of quiet starts it over")
        << Trace{quiet(20), download(1), quiet(300)} << defaults << 4 << 120 << 141 << Loud::None;
    // The first second over, after 50 s of quiet, could pass as a blip. The second one cancels
    // that, and the wait runs from 52 s: 52 + 120 = 172.
    QTest::newRow("two seconds over in a row start it over")
        << Trace{quiet(50), download(2), quiet(300)} << defaults << 4 << 120 << 172 << Loud::None;
    // One reading at 65 s covers 5 s and 10 MB. It is a single reading over the limit, like a
    // blip, but stands for more than a second, so the wait restarts: 65 + 120 = 185.
    QTest::newRow("a reading five seconds late, over the limit, is no blip")
        << Trace{quiet(60), {5, 4, 2'000'000, 0, false, 5}, quiet(300)} << defaults << 4 << 120
        << 185 << Loud::None;
    QTest::newRow("a second over the limit ends a quiet wait of a few seconds")
        << Trace{quiet(5), download(1), quiet(30)} << defaults << 4 << 10 << 16 << Loud::None;
}

void tst_QuietWatch::firesOnlyAfterTheJobHasEndedForTheWholeWait()
{
    QFETCH(Trace, trace);
    QFETCH(QuietLimits, limits);
    QFETCH(int, processors);
    QFETCH(int, waitSeconds);
    QFETCH(int, firesAt);
    QFETCH(Loud, keptBy);

    QuietWatch watch(limits, seconds(waitSeconds));
    QuietState last;
    QCOMPARE(firstFiring(watch, trace, processors, &last), firesAt);
    QCOMPARE(last.keptBy, keptBy);
    // At firing the watch must also report the whole wait as quiet, including any blip it let
    // pass.
    if (firesAt >= 0)
        QVERIFY(last.quietFor >= seconds(waitSeconds));
}

void tst_QuietWatch::namesTheLimitItIsOver_data()
{
    QTest::addColumn<Stretch>("stretch");
    QTest::addColumn<std::optional<double>>("processorLimit");
    QTest::addColumn<int>("processors");
    QTest::addColumn<Loud>("keptBy");
    QTest::addColumn<double>("limit");

    const std::optional<double> none;
    // On four processors half of one would be 12.5 %, so the 10 % share is the lower limit and the
    // one to name.
    QTest::newRow("over 10 % of four")
        << Stretch{10, 30, 0, 0} << none << 4 << Loud::Processor << 10.0;
    // Over both: the share is what the user knows of.
    QTest::newRow("over 10 % of sixteen")
        << Stretch{10, 30, 0, 0} << none << 16 << Loud::Processor << 10.0;
    QTest::newRow("under 10 %, over half of one of sixteen")
        << Stretch{10, 6, 0, 0} << none << 16 << Loud::OneProcessor << 3.125;
    QTest::newRow("a share given is the only limit")
        << Stretch{10, 6, 0, 0} << std::optional(5.0) << 16 << Loud::Processor << 5.0;
    QTest::newRow("the network's")
        << Stretch{10, 1, 80'000, 0} << none << 4 << Loud::Network << 50'000.0;
    QTest::newRow("the disk's") << Stretch{10, 1, 0, 3'000'000} << none << 4 << Loud::Disk
                                << 1'000'000.0;
}

void tst_QuietWatch::namesTheLimitItIsOver()
{
    QFETCH(Stretch, stretch);
    QFETCH(std::optional<double>, processorLimit);
    QFETCH(int, processors);
    QFETCH(Loud, keptBy);
    QFETCH(double, limit);

    QuietLimits limits;
    limits.processorPercent = processorLimit;
    QuietWatch watch(limits, seconds(60));
    QuietState last;
    // Ten seconds cannot fill a wait of sixty, so -1 is certain here, and the limit named at the
    // last reading is what the row tests.
    QCOMPARE(firstFiring(watch, Trace{stretch}, processors, &last), -1);
    QCOMPARE(last.keptBy, keptBy);
    QCOMPARE(last.limit, limit);
}

void tst_QuietWatch::aDeviceCountingFromZeroAgainIsNoBurst()
{
    QuietWatch watch({}, seconds(1));
    QuietSample before;
    before.processorAll = 400;
    before.networkBytes = {{"eth0", 9'000'000'000}, {"tun0", 5'000'000}};
    before.diskBytesWritten = {{"sda", 4'000'000'000}};
    watch.add(before);

    // The tunnel went down and came up again; a new interface appeared.
    QuietSample after = before;
    after.at = seconds(1);
    after.processorAll = 800;
    // tun0 falls from 5'000'000 to 2'000, which must not turn into a huge rate, and wg0 has no
    // earlier value to compare with. eth0 grows by 1'000 only.
    after.networkBytes = {{"eth0", 9'000'001'000}, {"tun0", 2'000}, {"wg0", 3'000}};
    const QuietState state = watch.add(after);
    QCOMPARE(state.keptBy, Loud::None);

    QuietSample burst = after;
    burst.at = seconds(2);
    burst.processorAll = 1200;
    // Index 2 is wg0. Its first reading now serves as the base, so 3'000 to 63'000 in one second
    // is a rate of 60'000, over the limit.
    burst.networkBytes[2].value += 60'000;
    const QuietState loud = watch.add(burst);
    QCOMPARE(loud.keptBy, Loud::Network);
    QCOMPARE(loud.rate, 60'000.0);
}

void tst_QuietWatch::saysHowLongItHasBeenQuietAndNothingBeforeTwoReadings()
{
    QuietWatch watch({}, seconds(0));
    QuietSample sample;
    // One reading gives no rates: nothing is quiet yet, even for no time at all.
    QuietState state = watch.add(sample);
    QVERIFY(!state.fired);
    QCOMPARE(state.quietFor, milliseconds(0));
    // A reading on the same clock as the one before gives none either.
    QVERIFY(!watch.add(sample).fired);
    // The processor ticks stay at zero throughout this test, so the watch has to cope with an
    // interval in which none passed.
    sample.at = milliseconds(1'000);
    state = watch.add(sample);
    QCOMPARE(state.quietFor, milliseconds(1'000));
    QVERIFY(state.fired);

    QuietWatch longer({}, seconds(3));
    sample.at = {};
    longer.add(sample);
    sample.at = milliseconds(1'000);
    QVERIFY(!longer.add(sample).fired);
    // The 2.5 s gap counts in full: quiet time is measured by the sample clock, not by the number
    // of readings, and is not cut off at the 3 s wait.
    sample.at = milliseconds(3'500);
    state = longer.add(sample);
    QCOMPARE(state.quietFor, milliseconds(3'500));
    QVERIFY(state.fired);
}

QTEST_GUILESS_MAIN(tst_QuietWatch)
#include "tst_quietwatch.moc"
