#pragma once

#include <QFont>
#include <QRect>

namespace platform {

// Converts dialog units to pixels for a font: a horizontal unit is a quarter
// of the font's average character width, a vertical one an eighth of its height.
class DialogUnits
{
public:
    explicit DialogUnits(const QFont &font);

    int toPixelsX(int units) const;
    int toPixelsY(int units) const;
    QRect toPixels(int x, int y, int cx, int cy) const;

private:
    int m_charWidth;
    int m_charHeight;
};

} // namespace platform
