#pragma once

#include <QString>

#include <functional>

namespace platform {

struct HelpOutcome
{
    bool opened = false;
    // When nothing could show the guide: its HTML copy in the user's
    // language, for the user to open by hand; empty when there is none.
    QString guide;
};

// Opens the help named after the program (the executable's base name): its
// pages in the desktop's help viewer ("help:" and the name) when they are
// installed (or in the program's own data folder, a build tree's) and a
// viewer handles "help:" (it picks the user's language), otherwise the HTML
// copy installed with the program, in the user's language where it has one,
// in the desktop's web browser, as long as wanted() holds after each wait on
// the desktop.
HelpOutcome launchHelp(const std::function<bool()> &wanted);

} // namespace platform
