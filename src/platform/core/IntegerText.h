#pragma once

#include <string>
#include <string_view>

namespace platform {

// The leading decimal integer of a text: optional blanks, an optional sign,
// then digits up to the first other character. A run beyond 32 bits gives
// the largest or smallest 32-bit value, by its sign.
struct LeadingInteger
{
    bool found = false; // false when no digit follows the blanks and sign
    int value = 0;      // 0 when not found
};

LeadingInteger scanLeadingInteger(std::string_view text);

// Decimal text of a value, as "%i" formats it.
std::string intToText(int value);

} // namespace platform
