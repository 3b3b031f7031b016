#include "triggers/MachineCounters.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <ctime>
#include <thread>

using namespace triggers;
using namespace std::chrono_literals;

namespace {

// A process's own processor time, in clock ticks, from /proc/PID/stat.
uint64_t ticksOf(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // The name can itself hold blanks and parentheses, so fields are counted from the last closing
    // one.
    const QByteArray text = file.readAll();
    // After the name in parentheses: state, then utime and stime as the 12th and 13th.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // With the state at index 0, utime is at 11 and stime at 12. A shorter text gives 0, as does a
    // process that has gone.
    return fields.size() > 12 ? fields[11].toULongLong() + fields[12].toULongLong() : 0;
}

// The whole disk a folder is on, as /sys/block names it; empty for none
// (a tmpfs, an overlay, a network share).
std::string wholeDiskOf(const QString &folder)
{
    struct stat status
    {
    };
    if (stat(QFile::encodeName(folder).constData(), &status) != 0)
        return {};
    // .../block/sda/sda1 for a partition, .../block/vda for a whole disk.
    const QString device = QFileInfo(QStringLiteral("/sys/dev/block/%1:%2")
                                         .arg(major(status.st_dev))
                                         .arg(minor(status.st_dev)))
                               .canonicalFilePath();
    const qsizetype at = device.lastIndexOf(QLatin1String("/block/"));
    // A device number with no entry in /sys gives an empty path, which ends here too.
    if (at < 0)
        return {};
    // Skips the seven characters of "/block/" and keeps the first part: "sda/sda1" gives "sda".
    return device.mid(at + 7).section(QLatin1Char('/'), 0, 0).toStdString();
}

// Gives 0 for a disk that the sample does not name.
uint64_t bytesWritten(const QuietSample &sample, const std::string &disk)
{
    for (const NamedCounter &counter : sample.diskBytesWritten) {
        if (counter.name == disk)
            return counter.value;
    }
    return 0;
}

} // namespace

// The kernel's counters as the quiet watch reads them: their text, and the
// real ones under a load the test makes.
class tst_MachineCounters : public QObject
{
    Q_OBJECT

private slots:
    void readsProcessorTicksWithoutWaitingForTheDisk();
    void readsNetworkOfEachInterfaceButLoopback();
    void readsDiskWritesOfWholeDisksInBytes();
    void refusesTextThatIsNotTheKernels();
    void aBusyProcessShowsInTheRealCounters();
    void writingToDiskShowsInTheRealCounters();
    void readingsAreTimedOnTheClockThatStopsInSleep();
};

void tst_MachineCounters::readsProcessorTicksWithoutWaitingForTheDisk()
{
    const auto ticks = parseProcessorTicks("cpu  100 20 30 1000 400 5 6 7 0 0\n"
                                           "cpu0 50 10 15 500 200 2 3 3 0 0\n"
                                           "cpu1 50 10 15 500 200 3 3 4 0 0\n"
                                           "intr 12345 0 0\n"
                                           "ctxt 999\n");
    QVERIFY(ticks);
    // These make 168. The 1000 idle ticks and the 400 spent waiting for the disk count only in
    // all, which comes to 1568.
    QCOMPARE(ticks->busy, uint64_t(100 + 20 + 30 + 5 + 6 + 7));
    QCOMPARE(ticks->all, uint64_t(168 + 1000 + 400));
    // Only the numbered lines count as processors, not the first line, which sums them.
    QCOMPARE(ticks->processors, 2);
}

void tst_MachineCounters::readsNetworkOfEachInterfaceButLoopback()
{
    // The header lines must be passed over, and a name is split off at its colon whether or not a
    // blank follows: "eth0:112134334" and "wlp2s0: 5" both occur.
    const std::vector<NamedCounter> counters = parseNetworkBytes(
        "Inter-|   Receive                                                |  Transmit\n"
        " face |bytes    packets errs drop fifo frame compressed multicast|bytes    packets errs "
        "drop fifo colls carrier compressed\n"
        "    lo: 9000000      58    0    0    0     0          0         0  9000000      58    0 "
        "   0    0     0       0          0\n"
        "  eth0:112134334    2581    0    0    0     0          0         0   220837    2573    0 "
        "   0    0     0       0          0\n"
        "wlp2s0: 5 1 0 0 0 0 0 0 7 1 0 0 0 0 0 0\n");
    QCOMPARE(counters.size(), size_t(2));
    QCOMPARE(counters[0].name, std::string("eth0"));
    QCOMPARE(counters[0].value, uint64_t(112134334 + 220837));
    QCOMPARE(counters[1].name, std::string("wlp2s0"));
    // 5 bytes received, the first column, and 7 sent, the ninth.
    QCOMPARE(counters[1].value, uint64_t(12));
}

void tst_MachineCounters::readsDiskWritesOfWholeDisksInBytes()
{
    // Sectors written are the seventh number after the name. The lines differ in length, 17
    // numbers for nvme0n1 and 11 for sda, and both must be read.
    const std::vector<NamedCounter> counters = parseDiskBytesWritten(
        " 259       0 nvme0n1 258314 28588 7675850 142915 6637431 193287 356523840 1405906 0 "
        "621888 1916585 1694956 650 303382392 278159 1422225 89604\n"
        " 259       1 nvme0n1p1 10 0 80 1 20 0 160 1 0 1 2 0 0 0 0 0 0\n"
        "   8       0 sda 1 0 8 1 3 0 24 1 0 1 2\n",
        [](const std::string &name) { return name == "nvme0n1" || name == "sda"; });
    // The callback picks the whole disks, so the partition's 160 sectors are left out; they would
    // otherwise count beside its disk's.
    QCOMPARE(counters.size(), size_t(2));
    QCOMPARE(counters[0].name, std::string("nvme0n1"));
    QCOMPARE(counters[0].value, uint64_t(356523840) * 512);
    // 24 sectors of 512 bytes are 12288 bytes.
    QCOMPARE(counters[1].value, uint64_t(24) * 512);
}

void tst_MachineCounters::refusesTextThatIsNotTheKernels()
{
    QVERIFY(!parseProcessorTicks(""));
    // Too few columns refuse the line as a whole, rather than reading the missing ones as 0.
    QVERIFY(!parseProcessorTicks("cpu 1 2 3\n"));
    QVERIFY(parseNetworkBytes("eth0: 1 2 3\n").empty());
    QVERIFY(
        parseDiskBytesWritten("8 0 sda 1 2\n", [](const std::string &) { return true; }).empty());
}

void tst_MachineCounters::aBusyProcessShowsInTheRealCounters()
{
    QProcess busy;
    busy.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
    QVERIFY(busy.waitForStarted(5000));
    // The machine is sampled just before the loop's ticks, here and after the sleep, so the two
    // spans are nearly but not exactly the same.
    const QuietSample before = readMachineCounters();
    const uint64_t busyBefore = ticksOf(busy.processId());
    std::this_thread::sleep_for(2s);
    const QuietSample after = readMachineCounters();
    const uint64_t busyAfter = ticksOf(busy.processId());
    busy.kill();
    busy.waitForFinished(5000);

    const double elapsed = double((after.at - before.at).count()) / 1000;
    const double ticksPerSecond = double(sysconf(_SC_CLK_TCK));
    QCOMPARE(after.processors, int(sysconf(_SC_NPROCESSORS_ONLN)));
    // Busy and idle together are the wall time of every processor.
    const double all = double(after.processorAll - before.processorAll);
    const double expected = elapsed * ticksPerSecond * after.processors;
    // With 100 ticks a second and 4 processors, two seconds make 800 ticks, and anything between
    // 640 and 960 passes.
    QVERIFY2(all > 0.8 * expected && all < 1.2 * expected,
             qPrintable(QStringLiteral("%1 ticks against %2").arg(all).arg(expected)));
    // Even a loaded machine gives the loop a good share of two seconds; the
    // machine was at least as busy as the loop. A tick either side.
    const uint64_t loop = busyAfter - busyBefore;
    // A fifth of a second's worth: 20 ticks at 100 a second, a tenth of what one processor offers
    // in two seconds.
    QVERIFY2(loop >= uint64_t(ticksPerSecond / 5), qPrintable(QString::number(loop)));
    QVERIFY2(after.processorBusy - before.processorBusy + 2 >= loop,
             qPrintable(QStringLiteral("%1 against the loop's %2")
                            .arg(after.processorBusy - before.processorBusy)
                            .arg(loop)));

    // A limit below the loop's share: not quiet, for the processor.
    QuietLimits limits;
    // Half the loop's share of all ticks: 200 of 800 is 25 percent, so the limit becomes 12.5.
    limits.processorPercent = 50.0 * double(loop) / all;
    QuietWatch watch(limits, 1s);
    watch.add(before);
    const QuietState state = watch.add(after);
    QCOMPARE(state.keptBy, Loud::Processor);
    // Twice the limit is the loop's own share, which the whole machine must reach; the factor 0.9
    // allows for the ticks the two spans differ by.
    QVERIFY(state.rate >= *limits.processorPercent * 2 * 0.9);
}

void tst_MachineCounters::writingToDiskShowsInTheRealCounters()
{
    QTemporaryDir folder(QStringLiteral("quiet-disk-XXXXXX")); // in the build, not a tmpfs
    QVERIFY(folder.isValid());
    const std::string disk = wholeDiskOf(folder.path());
    if (disk.empty())
        QSKIP("the build folder is on no disk (a tmpfs, an overlay, a network share)");
    const QuietSample before = readMachineCounters();
    constexpr qint64 Size = 32 * 1024 * 1024;
    QFile file(folder.filePath(QStringLiteral("written")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray block(1024 * 1024, 'q');
    for (qint64 done = 0; done < Size; done += block.size())
        QCOMPARE(file.write(block), qint64(block.size()));
    // flush hands Qt's buffer to the kernel and fsync makes the kernel write it out. Without both,
    // the second sample could be taken before the data counts as written.
    QVERIFY(file.flush());
    QCOMPARE(fsync(file.handle()), 0);
    const QuietSample after = readMachineCounters();
    file.close();

    const uint64_t written = bytesWritten(after, disk) - bytesWritten(before, disk);
    // At least 33554432 bytes; other programs may write to the same disk meanwhile, so there is no
    // upper bound.
    QVERIFY2(written >= uint64_t(Size),
             qPrintable(QStringLiteral("%1 bytes on %2").arg(written).arg(disk.c_str())));
    // Only the disk can keep it from quiet here, whatever else the machine does.
    QuietLimits limits;
    // The disk's limit stays as QuietLimits starts it, while the other two are set too high to be
    // passed.
    limits.processorPercent = 100;
    limits.networkBytesPerSecond = 100e9;
    QuietWatch watch(limits, 1s);
    watch.add(before);
    QCOMPARE(watch.add(after).keptBy, Loud::Disk);
}

// A sleep must not count as quiet time: the readings are timed on the
// monotonic clock, which stands still while the machine sleeps, not on the
// wall clock or the one that counts the sleep too.
void tst_MachineCounters::readingsAreTimedOnTheClockThatStopsInSleep()
{
    const auto monotonicMs = [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
    };
    const qint64 before = monotonicMs();
    const QuietSample sample = readMachineCounters();
    const qint64 after = monotonicMs();
    const qint64 at = sample.at.count();
    QVERIFY2(at >= before - 1 && at <= after + 1,
             qPrintable(QStringLiteral("%1 not in %2..%3").arg(at).arg(before).arg(after)));
}

QTEST_GUILESS_MAIN(tst_MachineCounters)
#include "tst_machinecounters.moc"
