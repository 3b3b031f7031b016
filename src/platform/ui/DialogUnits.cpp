#include "platform/ui/DialogUnits.h"

#include <QFontMetrics>

namespace platform {

namespace {
// a * b / c, rounded half away from zero.
int mulDiv(int a, int b, int c)
{
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}
} // namespace

DialogUnits::DialogUnits(const QFont &font)
{
    const QFontMetrics metrics(font);
    // The mean width of the Latin letters, rounded, as dialog layouts expect.
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_charWidth = (letters / 26 + 1) / 2;
    m_charHeight = metrics.height();
}

int DialogUnits::toPixelsX(int units) const
{
    return mulDiv(units, m_charWidth, 4);
}

int DialogUnits::toPixelsY(int units) const
{
    return mulDiv(units, m_charHeight, 8);
}

QRect DialogUnits::toPixels(int x, int y, int cx, int cy) const
{
    return {toPixelsX(x), toPixelsY(y), toPixelsX(cx), toPixelsY(cy)};
}

} // namespace platform
