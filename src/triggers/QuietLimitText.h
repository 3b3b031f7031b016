#pragma once

#include <optional>
#include <string_view>

namespace triggers {

// The limits of a quiet machine as a person writes them, each a plain
// decimal number ("10", "2.5") with its unit.

// "10%" or "10": a share of all processors together, 0 to 100.
std::optional<double> readPercent(std::string_view text);

// "50KB/s", "1.5MB/s", "0": bytes a second, up to 100 GB/s. K, M and G are
// powers of 1000, Ki, Mi and Gi of 1024; a lower-case b (bits) is refused,
// and so is a unit without "/s".
std::optional<double> readByteRate(std::string_view text);

} // namespace triggers
