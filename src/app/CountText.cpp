#include "app/CountText.h"

#include "settings/Settings.h"

#include <QCoreApplication>

namespace {

constexpr int MaxCount = settings::MaxTimeValue;

QString countsAccepted()
{
    return QCoreApplication::translate(
        "CommandLine",
        "a whole number from 0 to 3000, with s, m or h for its unit (45s, 10m, 2h, 1h30m)");
}

} // namespace

// A bare number, or parts from hours down to seconds, each unit at most once,
// counted in the smallest unit given. A minus sign is read only to say that a
// count cannot be negative.
std::variant<Count, Refusal> readCount(const QString &text)
{
    static const QRegularExpression pattern =
        whole("(-?)(?:([0-9]+)|(?:([0-9]+)h)?(?:([0-9]+)m)?(?:([0-9]+)s)?)");
    struct Unit
    {
        int group;
        qint64 seconds;
        int unitCode;
        const char *letter;
    };
    // The bare number, then the units from hours down.
    static constexpr Unit Units[] = {
        {2, 1, 0, ""},
        {3, settings::unit::HourSeconds, settings::unit::Hours, "h"},
        {4, settings::unit::MinuteSeconds, settings::unit::Minutes, "m"},
        {5, 1, settings::unit::Seconds, "s"}};

    const QRegularExpressionMatch match = pattern.match(text);
    const Unit *smallest = nullptr;
    qint64 seconds = 0;
    bool partBeyond = false;
    for (const Unit &unit : Units) {
        if (!match.hasCaptured(unit.group))
            continue;
        bool fits = false;
        const qulonglong value = match.captured(unit.group).toULongLong(&fits);
        // Too many digits for any integer is as far out of range as 3001.
        if (!fits || value > qulonglong(MaxCount))
            partBeyond = true;
        else
            seconds += qint64(value) * unit.seconds;
        smallest = &unit;
    }
    if (!smallest)
        return Refusal{QCoreApplication::translate("CommandLine", "count '%1' not understood")
                           .arg(echoed(text)),
                       countsAccepted()};
    if (!match.captured(1).isEmpty())
        return Refusal{QCoreApplication::translate("CommandLine", "count '%1' cannot be negative")
                           .arg(echoed(text)),
                       countsAccepted()};
    const QString range = QCoreApplication::translate("CommandLine", "0 to 3000");
    if (partBeyond)
        return Refusal{QCoreApplication::translate("CommandLine", "count '%1' is beyond 3000")
                           .arg(echoed(text)),
                       range};
    // Exact: each larger unit is a whole number of the smaller ones.
    const qint64 value = seconds / smallest->seconds;
    if (value > MaxCount)
        return Refusal{
            QCoreApplication::translate("CommandLine", "count '%1' comes to %2, beyond 3000")
                .arg(echoed(text), QString::number(value) + QLatin1String(smallest->letter)),
            range};
    return Count{int(value), smallest->unitCode};
}
