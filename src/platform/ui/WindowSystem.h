#pragma once

namespace platform {

// Whether the toolkit draws on a Wayland compositor (after QApplication is made):
// there a window can neither stay on top nor be translucent.
bool onWayland();

} // namespace platform
