#pragma once

#include <memory>
#include <optional>

// How long nobody has touched keyboard or mouse, as the desktop tells.
namespace triggers {

class IdleTime
{
public:
    virtual ~IdleTime() = default;
    // Empty when this source cannot tell now; asks for at most a bounded moment.
    virtual std::optional<long long> idleMs() = 0;
};

// The desktop's own counts first (GNOME's idle monitor, then the screen
// saver service of KDE and others), then the X server's screen saver
// extension, then the login manager's idle hint: the first that answers.
// Each is asked on the calling thread, which must not be the window's.
std::unique_ptr<IdleTime> desktopIdleTime();

} // namespace triggers
