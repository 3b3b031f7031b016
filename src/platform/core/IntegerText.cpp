#include "platform/core/IntegerText.h"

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
    if (i >= text.size() || !isDigit(text[i]))
        return {};
    uint32_t magnitude = 0;
    for (; i < text.size() && isDigit(text[i]); ++i)
        magnitude = magnitude * 10u + uint32_t(text[i] - '0');
    if (negative)
        magnitude = 0u - magnitude;
    return {true, static_cast<int32_t>(magnitude)};
}

std::string intToText(int value)
{
    return std::to_string(value);
}

} // namespace platform
