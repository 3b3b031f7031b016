#include "ui/TimeUnit.h"

namespace timeunit {

QString textForCode(int code)
{
    switch (code) {
    case 1:
        return Seconds;
    case 2:
        return Minutes;
    case 3:
        return Hours;
    default:
        return {};
    }
}

int periodMs(const QString &unitText)
{
    if (unitText == Seconds)
        return 1000;
    if (unitText == Minutes)
        return 60 * 1000;
    if (unitText == Hours)
        return 60 * 60 * 1000;
    return 0;
}

QString next(const QString &unitText)
{
    if (unitText == Minutes)
        return Hours;
    if (unitText == Hours)
        return Seconds;
    if (unitText == Seconds)
        return Minutes;
    return unitText;
}

} // namespace timeunit
