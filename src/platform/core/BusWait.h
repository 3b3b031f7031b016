#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

struct sd_bus;
struct sd_bus_message;

namespace platform {

// Now on the monotonic clock, in microseconds: bus deadlines ignore clock changes.
uint64_t monotonicUsec();

// Runs the connection's work until done() holds, the deadline (monotonicUsec)
// passes, or the connection fails. Returns 0 when done, -ETIMEDOUT at the
// deadline, or the connection's negative errno.
int processUntil(sd_bus *bus, uint64_t deadlineUsec, const std::function<bool()> &done);

// Whether the bus says the message came from that connection (a unique name,
// or the bus itself): what only its owner may say is believed from no other.
bool isFrom(sd_bus_message *message, std::string_view connection);

} // namespace platform
