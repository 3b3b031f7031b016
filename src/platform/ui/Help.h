#pragma once

#include <functional>

namespace platform {

// Opens the help named after the program (the executable's base name): its
// pages in the desktop's help viewer ("help:" and the name) when they are
// installed and a viewer handles "help:" (it picks the user's language),
// otherwise the HTML copy installed with the program, in the user's language
// where it has one, in the desktop's web browser, as long as wanted() holds
// after each wait on the desktop. Returns false when nothing was opened.
bool launchHelp(const std::function<bool()> &wanted);

} // namespace platform
