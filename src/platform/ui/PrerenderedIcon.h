#pragma once

#include <QIcon>
#include <QString>

namespace platform {

// The icon of a scalable drawing (an SVG resource), served from renderings of
// it made at build time where they exist: "<name>-<size>.rgba" beside
// "<name>.svg", the pixels as Qt's SVG engine draws them, premultiplied RGBA
// bytes row by row. Any other size, or a mode other than the normal one,
// is drawn from the SVG as a plain icon of it would be, so what is shown
// is the same pixels either way; the SVG engine is loaded only then.
QIcon prerenderedIcon(const QString &drawing);

} // namespace platform
