/*
 * Reads a limit in two steps: leadingNumber splits off a plain decimal, then the caller decides
 * whether what follows is a unit it knows. Text that fails either step, or is over the top limit,
 * gives an empty result and not a nearest value.
 */
#include "triggers/QuietLimitText.h"

#include <charconv>

namespace triggers {

namespace {

constexpr double MostBytesPerSecond = 100e9;
// Enough for any limit that means something, and no overflow on the way.
constexpr size_t MostDigits = 12;

// The leading decimal number, and what follows it.
std::optional<std::pair<double, std::string_view>> leadingNumber(std::string_view text)
{
    // "1.5MB/s" splits into 1.5 and "MB/s". A second point ends the number, so "2.5.1" leaves
    // ".1", which matches no unit. Signs, exponents and leading spaces are not taken either.
    size_t end = 0;
    bool point = false;
    while (end < text.size() &&
           ((text[end] >= '0' && text[end] <= '9') || (text[end] == '.' && !point))) {
        point = point || text[end] == '.';
        ++end;
    }
    const std::string_view number = text.substr(0, end);
    if (number.empty() || number.size() > MostDigits || number.front() == '.' ||
        number.back() == '.')
        return std::nullopt;
    double value = 0;
    const auto [rest, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || rest != number.data() + number.size())
        return std::nullopt;
    return std::pair{value, text.substr(end)};
}

} // namespace

std::optional<double> readPercent(std::string_view text)
{
    const auto read = leadingNumber(text);
    // "100%" passes and "100.5" does not; "5 %" fails for its space.
    if (!read || !(read->second.empty() || read->second == "%") || read->first > 100)
        return std::nullopt;
    return read->first;
}

std::optional<double> readByteRate(std::string_view text)
{
    struct Unit
    {
        std::string_view name;
        double bytes;
    };
    // Names must match whole and in this case: the first entry lets a bare number count as bytes.
    static constexpr Unit Units[] = {
        {"", 1},
        {"B/s", 1},
        {"KB/s", 1e3},
        {"kB/s", 1e3},
        {"MB/s", 1e6},
        {"GB/s", 1e9},
        {"KiB/s", 1024.0},
        {"MiB/s", 1024.0 * 1024},
        {"GiB/s", 1024.0 * 1024 * 1024},
    };
    const auto read = leadingNumber(text);
    if (!read)
        return std::nullopt;
    for (const Unit &unit : Units) {
        if (read->second == unit.name) {
            // "1.5MB/s" gives 1,500,000. The check comes after the unit is applied, so "100GB/s"
            // just passes and "101GB/s" is refused.
            const double bytes = read->first * unit.bytes;
            if (bytes > MostBytesPerSecond)
                return std::nullopt;
            return bytes;
        }
    }
    return std::nullopt;
}

} // namespace triggers
