#pragma once

namespace platform {

// Asks the desktop to open the help named after the program ("help:" and the
// executable's base name, which the desktop's help viewer looks up; it says
// so itself when there is none). Returns false when no opener could be started.
bool launchHelp();

} // namespace platform
