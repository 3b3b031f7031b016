/*
 * Reads a leading decimal integer with saturation, independent of locale, and formats one back.
 */
#include "platform/core/IntegerText.h"

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
} // namespace

LeadingInteger scanLeadingInteger(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // A lone sign, or one followed by a blank as in "- 5", counts as not found.
    if (i >= text.size() || !isDigit(text[i]))
        return {};
    // Past 32 bits the value saturates: a wrapped one could land in range.
    constexpr int64_t Largest = INT32_MAX, Smallest = INT32_MIN;
    // One larger for negatives, 2147483648, so that the smallest value is reached exactly.
    const int64_t limit = negative ? -Smallest : Largest;
    int64_t magnitude = 0;
    // Clamped at each digit, the product cannot overflow 64 bits: 9999999999 stops at 2147483647.
    for (; i < text.size() && isDigit(text[i]); ++i)
        magnitude = std::min(magnitude * 10 + (text[i] - '0'), limit);
    return {true, static_cast<int32_t>(negative ? -magnitude : magnitude)};
}

std::string intToText(int value)
{
    return std::to_string(value);
}

} // namespace platform
