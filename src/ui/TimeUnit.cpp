/*
 * Turns the unit button's shown text into facts about the unit, and back. One table holds a row
 * per unit; a shown text is matched to its row by search, a stored code by subtraction. A text
 * that matches no row gives a neutral answer (0, empty, or the text itself) instead of an error.
 */
#include "ui/TimeUnit.h"

#include "platform/ui/AccessKey.h"

#include <QCoreApplication>

#include <iterator>
#include <string_view>

namespace timeunit {

namespace {

struct Unit
{
    const char *text;
    int periodMs;
    int postponeCount;
    const char *name;
};

// In stored-code order.
constexpr Unit Units[] = {
    {SecondsText, int(settings::unit::lengthMs(settings::unit::Seconds)), 600, "seconds"},
    {MinutesText, int(settings::unit::lengthMs(settings::unit::Minutes)), 10, "minutes"},
    {HoursText, int(settings::unit::lengthMs(settings::unit::Hours)), 1, "hours"},
};
constexpr int UnitCount = int(std::size(Units));
// Codes 1 to 3 are rows 0 to 2; a code added or renumbered must keep this, as rows are reached by
// code minus Seconds.
static_assert(settings::unit::Seconds == 1 && settings::unit::Hours == UnitCount);

// By row; 0 leaves the unit its own length.
int testPeriods[UnitCount] = {};

QString textOf(const Unit &unit)
{
    // The context must match the one the texts are marked with in the header, or no translation is
    // found.
    return QCoreApplication::translate("CTimerDlg", unit.text);
}

// The unit a text names, or -1.
int indexOf(const QString &unitText)
{
    for (int i = 0; i < UnitCount; ++i) {
        if (platform::sameShownText(unitText, textOf(Units[i])))
            return i;
    }
    return -1;
}

} // namespace

QString textForCode(int code)
{
    return code >= settings::unit::Seconds && code <= settings::unit::Hours
               ? textOf(Units[code - settings::unit::Seconds])
               : QString();
}

const char *nameOf(const QString &unitText)
{
    const int index = indexOf(unitText);
    return index < 0 ? "" : Units[index].name;
}

int codeForName(std::string_view name)
{
    for (int i = 0; i < UnitCount; ++i) {
        if (name == Units[i].name)
            return settings::unit::Seconds + i;
    }
    return 0;
}

int periodMs(const QString &unitText)
{
    const int index = indexOf(unitText);
    if (index < 0)
        return 0;
    return testPeriods[index] > 0 ? testPeriods[index] : Units[index].periodMs;
}

QString next(const QString &unitText)
{
    const int index = indexOf(unitText);
    // After Hours, (2 + 1) % 3 is 0: Seconds.
    return index < 0 ? unitText : textOf(Units[(index + 1) % UnitCount]);
}

int postponeCount(const QString &unitText)
{
    const int index = indexOf(unitText);
    return index < 0 ? 0 : Units[index].postponeCount;
}

int postponeMinutes(const QString &unitText)
{
    const int index = indexOf(unitText);
    // From the table's own period, so a test's shorter ticks don't change it: 600 * 1 / 60 is 10
    // for Seconds, 1 * 3600 / 60 is 60 for Hours.
    return index < 0 ? 0
                     : Units[index].postponeCount * (Units[index].periodMs / 1000) /
                           settings::unit::MinuteSeconds;
}

void setPeriodForTests(int code, int periodMs)
{
    // A negative period counts as 0; other codes are ignored.
    if (code >= settings::unit::Seconds && code <= settings::unit::Hours)
        testPeriods[code - settings::unit::Seconds] = qMax(periodMs, 0);
}

} // namespace timeunit
