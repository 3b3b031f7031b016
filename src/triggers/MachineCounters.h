#pragma once

#include "triggers/QuietWatch.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace triggers {

// The kernel's counters that tell whether the machine is quiet, read from
// the text of /proc/stat, /proc/net/dev and /proc/diskstats.
struct ProcessorTicks
{
    uint64_t busy = 0;
    uint64_t all = 0;
    int processors = 0;
};
std::optional<ProcessorTicks> parseProcessorTicks(std::string_view procStat);
// Received and sent, each interface but the loopback.
std::vector<NamedCounter> parseNetworkBytes(std::string_view procNetDev);
// Written, each device that isWholeDisk accepts: a partition's writes are
// its disk's too.
std::vector<NamedCounter>
parseDiskBytesWritten(std::string_view procDiskstats,
                      const std::function<bool(const std::string &name)> &isWholeDisk);

// The counters now, with the monotonic clock. Sound is not among them.
QuietSample readMachineCounters();

} // namespace triggers
