#pragma once

namespace platform {

// Opens the help named after the program (the executable's base name): its
// pages in the desktop's help viewer ("help:" and the name) when they are
// installed and a viewer handles "help:", otherwise the HTML copy installed
// with the program in the desktop's web browser. Returns false when neither
// can be opened.
bool launchHelp();

} // namespace platform
