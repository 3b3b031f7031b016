#include "platform/core/PrintableText.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace platform {

namespace {

constexpr std::string_view Ellipsis = "\u2026";
constexpr std::string_view Replacement = "\uFFFD";

struct Range
{
    char32_t first;
    char32_t last;
};

// Unicode's format characters (general category Cf), in order.
constexpr Range FormatCharacters[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
    {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

bool isFormat(char32_t c)
{
    const auto after = std::upper_bound(std::begin(FormatCharacters), std::end(FormatCharacters), c,
                                        [](char32_t v, const Range &r) { return v < r.first; });
    return after != std::begin(FormatCharacters) && c <= std::prev(after)->last;
}

bool becomesBlank(char32_t c)
{
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    const bool separator = c == 0x2028 || c == 0x2029;
    return control || separator || isFormat(c);
}

// One character of UTF-8 at the start of text: its length, and its code
// point, or none for a malformed start (its length then covers the bytes
// that began a sequence before it broke off, at least one).
struct Decoded
{
    std::size_t length;
    bool valid;
    char32_t codePoint;
};

Decoded decode(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {1, true, lead};
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF; // the second byte's range, tighter after some leads
    char32_t c;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // not overlong
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;  // not overlong
        high = lead == 0xF4 ? 0x8F : 0xBF; // not beyond U+10FFFF
    } else {
        return {1, false, 0};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const bool fits = i < text.size() && byte(i) >= (i == 1 ? low : 0x80) &&
                          byte(i) <= (i == 1 ? high : 0xBF);
        if (!fits)
            return {i, false, 0};
        c = (c << 6) | (byte(i) & 0x3F);
    }
    return {length, true, c};
}

std::string clean(std::string_view text, std::size_t maxChars)
{
    std::string line;
    std::size_t chars = 0;
    std::size_t cutAt = 0; // the line's length before its last character
    while (!text.empty()) {
        if (chars == maxChars) { // one more: the last one kept gives way to the ellipsis
            line.resize(cutAt);
            if (maxChars > 0)
                line += Ellipsis;
            break;
        }
        const Decoded d = decode(text);
        cutAt = line.size();
        if (!d.valid)
            line += Replacement;
        else if (becomesBlank(d.codePoint))
            line += ' ';
        else
            line.append(text.substr(0, d.length));
        text.remove_prefix(d.length);
        ++chars;
    }
    return line;
}

} // namespace

std::string printableLine(std::string_view text)
{
    return clean(text, SIZE_MAX);
}

std::string shortLine(std::string_view text, std::size_t maxChars)
{
    return clean(text, maxChars);
}

} // namespace platform
