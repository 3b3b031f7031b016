#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// A name or reason from outside is shown at most this long: a line.
inline constexpr std::size_t LineLength = 80;

// A text from outside (a bus, a module, the command line) made safe to print
// or show: every control character (C0, DEL, C1, newlines and escapes
// included), every format character (Unicode's Cf: bidi overrides and
// isolates, zero-width characters, the byte order mark ...) and the line and
// paragraph separators become one blank, so it stays one line in its own
// direction and cannot steer a terminal. What is not UTF-8 becomes U+FFFD;
// the rest passes as it is.
std::string printableLine(std::string_view text);

// printableLine() of at most maxChars characters: a longer text is cut on a
// character boundary and ends in "…". Reads no further than it keeps, so a
// text of megabytes costs no more than a short one.
std::string shortLine(std::string_view text, std::size_t maxChars = LineLength);

} // namespace platform
