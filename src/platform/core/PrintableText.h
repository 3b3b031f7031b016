#pragma once

#include <string>
#include <string_view>

namespace platform {

// A text from outside (a bus, a module) made safe to print or show: every
// control character, newlines and escapes included, becomes one blank, so it
// stays one line and cannot steer a terminal. UTF-8 sequences pass as they
// are, except the C1 controls (U+0080 to U+009F).
std::string printableLine(std::string_view text);

} // namespace platform
