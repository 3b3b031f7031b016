#include "platform/ui/WindowSystem.h"

#include <QGuiApplication>

namespace platform {

bool onWayland()
{
    // The plugin is "wayland" or one of its variants, such as "wayland-egl".
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace platform
