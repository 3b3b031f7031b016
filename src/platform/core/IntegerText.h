#pragma once

#include <string>
#include <string_view>

namespace platform {

// The leading decimal integer of a text: optional blanks, an optional sign,
// then digits up to the first other character. The digits accumulate in
// 32 bits without an overflow check, so a long run wraps.
struct LeadingInteger
{
    bool found = false; // false when no digit follows the blanks and sign
    int value = 0;      // 0 when not found
};

LeadingInteger scanLeadingInteger(std::string_view text);

// Decimal text of a value, as "%i" formats it.
std::string intToText(int value);

} // namespace platform
