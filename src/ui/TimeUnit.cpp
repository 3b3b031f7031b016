#include "ui/TimeUnit.h"

#include <QHash>

namespace timeunit {

namespace {
QHash<QString, int> &testPeriods()
{
    static QHash<QString, int> periods;
    return periods;
}
} // namespace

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
    if (const int shortened = testPeriods().value(unitText))
        return shortened;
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

int postponeCount(const QString &unitText)
{
    if (unitText == Seconds)
        return 600;
    if (unitText == Minutes)
        return 10;
    if (unitText == Hours)
        return 1;
    return 0;
}

void setPeriodForTests(const QString &unitText, int periodMs)
{
    if (periodMs > 0)
        testPeriods().insert(unitText, periodMs);
    else
        testPeriods().remove(unitText);
}

} // namespace timeunit
