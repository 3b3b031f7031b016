/*
 * Turns the text of three /proc files into running totals of processor ticks, network bytes and
 * disk bytes written. The parsers take that text as an argument, while readMachineCounters fetches
 * it, stamps the time and joins the results into one sample. Nothing is kept between calls: the
 * totals tell something as the difference between two samples, which QuietWatch takes.
 */
#include "triggers/MachineCounters.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace triggers {

namespace {

// The kernel counts disk sectors of 512 bytes, whatever the disk's own.
constexpr uint64_t SectorBytes = 512;

std::string fileText(const char *path)
{
    // A file that cannot be opened gives an empty string, and the parsers then find nothing in it.
    // Reading runs to the end of the stream, since files in /proc do not tell their size
    // beforehand.
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<uint64_t> numbersOf(std::istream &line)
{
    // Stops at the end or at the first field that is no number, so the callers check the count
    // before they index.
    std::vector<uint64_t> numbers;
    uint64_t number = 0;
    while (line >> number)
        numbers.push_back(number);
    return numbers;
}

// Partitions are not in /sys/block; a "/" in a name is "!" there.
bool inSysBlock(const std::string &name)
{
    // "cciss/c0d0" is looked up as "cciss!c0d0".
    std::string entry = name;
    std::replace(entry.begin(), entry.end(), '/', '!');
    return access(("/sys/block/" + entry).c_str(), F_OK) == 0;
}

} // namespace

std::optional<ProcessorTicks> parseProcessorTicks(std::string_view procStat)
{
    std::istringstream text{std::string(procStat)};
    std::optional<ProcessorTicks> ticks;
    for (std::string line; std::getline(text, line);) {
        std::istringstream fields(line);
        std::string name;
        fields >> name;
        if (name == "cpu") {
            // user nice system idle iowait irq softirq steal; guest time is
            // in user already. Waiting for the disk is not busy.
            const std::vector<uint64_t> n = numbersOf(fields);
            // Fewer than eight numbers void the whole reading, as the sums below index up to n[7].
            if (n.size() < 8)
                return std::nullopt;
            ticks = ProcessorTicks{};
            // "cpu 100 0 50 800 40 5 5 0" gives busy 160, and all 160 + 800 + 40 = 1000.
            ticks->busy = n[0] + n[1] + n[2] + n[5] + n[6] + n[7];
            ticks->all = ticks->busy + n[3] + n[4];
        } else if (ticks && name.starts_with("cpu")) {
            // The lines "cpu0", "cpu1" and so on are counted, once the line of totals has been
            // seen.
            ++ticks->processors;
        }
    }
    if (ticks)
        ticks->processors = std::max(ticks->processors, 1);
    return ticks;
}

std::vector<NamedCounter> parseNetworkBytes(std::string_view procNetDev)
{
    std::istringstream text{std::string(procNetDev)};
    std::vector<NamedCounter> counters;
    for (std::string line; std::getline(text, line);) {
        // Split at the colon and not at a space, since the first number may stand right behind it,
        // as in "eth0:123".
        const size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue; // the two heading lines
        std::istringstream nameField(line.substr(0, colon));
        std::string name;
        nameField >> name;
        std::istringstream fields(line.substr(colon + 1));
        const std::vector<uint64_t> n = numbersOf(fields);
        // Received bytes first, sent bytes ninth.
        if (name.empty() || name == "lo" || n.size() < 9)
            continue;
        counters.push_back({name, n[0] + n[8]});
    }
    return counters;
}

std::vector<NamedCounter>
parseDiskBytesWritten(std::string_view procDiskstats,
                      const std::function<bool(const std::string &name)> &isWholeDisk)
{
    std::istringstream text{std::string(procDiskstats)};
    std::vector<NamedCounter> counters;
    for (std::string line; std::getline(text, line);) {
        std::istringstream fields(line);
        uint64_t major = 0, minor = 0;
        std::string name;
        if (!(fields >> major >> minor >> name))
            continue;
        // Reads, merged, sectors read, time reading, writes, merged, sectors written.
        const std::vector<uint64_t> n = numbersOf(fields);
        if (n.size() < 7 || !isWholeDisk(name))
            continue;
        // 2048 sectors become 1,048,576 bytes.
        counters.push_back({name, n[6] * SectorBytes});
    }
    return counters;
}

QuietSample readMachineCounters()
{
    QuietSample sample;
    sample.at = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    // Without usable text both tick counts stay 0, and between two such samples QuietWatch finds
    // no processor load.
    if (const std::optional<ProcessorTicks> ticks = parseProcessorTicks(fileText("/proc/stat"))) {
        sample.processorBusy = ticks->busy;
        sample.processorAll = ticks->all;
        sample.processors = ticks->processors;
    }
    sample.networkBytes = parseNetworkBytes(fileText("/proc/net/dev"));
    sample.diskBytesWritten = parseDiskBytesWritten(fileText("/proc/diskstats"), inSysBlock);
    return sample;
}

} // namespace triggers
