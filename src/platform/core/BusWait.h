#pragma once

#include <cstdint>
#include <functional>

struct sd_bus;

namespace platform {

// Now on the monotonic clock, in microseconds: bus deadlines ignore clock changes.
uint64_t monotonicUsec();

// Runs the connection's work until done() holds, the deadline (monotonicUsec)
// passes, or the connection fails. Returns 0 when done, -ETIMEDOUT at the
// deadline, or the connection's negative errno.
int processUntil(sd_bus *bus, uint64_t deadlineUsec, const std::function<bool()> &done);

} // namespace platform
