#include "ui/WaitingText.h"

#include "settings/SettingCodes.h"
#include "triggers/Processes.h"
#include "ui/OutsideText.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace {

QString programEnds(const QString &target)
{
    if (triggers::processes::pidIn(target))
        return QCoreApplication::translate("WaitingText", "Waiting: process %1 ends").arg(target);
    // A name as the user typed it, shown as other programs' text is.
    return QCoreApplication::translate("WaitingText", "Waiting: %1 ends")
        .arg(outsideText(target.toStdString()));
}

// How long it has held of how long it must: in minutes when the duration is
// a whole number of them and long enough that a minute is a small step,
// else in seconds (a wait of a minute would show 0 all through).
QString heldOfNeeded(const triggers::Standing &standing, const char *inMinutes,
                     const char *inSeconds)
{
    constexpr qint64 MinuteMs = settings::unit::lengthMs(settings::unit::Minutes);
    constexpr qint64 InMinutesFromMs = 5 * MinuteMs;
    const qint64 held = qMin(standing.heldMs, standing.neededMs);
    if (standing.neededMs % MinuteMs == 0 && standing.neededMs >= InMinutesFromMs)
        return QCoreApplication::translate("WaitingText", inMinutes)
            .arg(held / MinuteMs)
            .arg(standing.neededMs / MinuteMs);
    return QCoreApplication::translate("WaitingText", inSeconds)
        .arg(held / 1000)
        .arg(standing.neededMs / 1000);
}

QString idle(const triggers::Standing &standing)
{
    // A negative held time stands for "not known" and has to be caught here, because heldOfNeeded
    // would print it as a number.
    if (standing.heldMs < 0)
        return QCoreApplication::translate("WaitingText",
                                           "Waiting: idle (the desktop does not tell how long)");
    // The macro marks both texts for extraction; heldOfNeeded hands translate() a variable, which
    // the extraction tool cannot read.
    return heldOfNeeded(standing, QT_TRANSLATE_NOOP("WaitingText", "Waiting: idle %1 of %2 min"),
                        QT_TRANSLATE_NOOP("WaitingText", "Waiting: idle %1 of %2 s"));
}

// "1.2 MB/s", "820 KB/s", "15 B/s": in thousands, as the limits are given.
QString rateText(double bytesPerSecond)
{
    struct Unit
    {
        double bytes;
        const char *name;
        int decimals;
    };
    // Largest first, because the loop takes the first unit that fits: 1200000 is below 1e9 but
    // reaches 1e6, giving 1.2 MB/s.
    static constexpr Unit Units[] = {{1e9, "GB/s", 1}, {1e6, "MB/s", 1}, {1e3, "KB/s", 0}};
    for (const Unit &unit : Units) {
        if (bytesPerSecond >= unit.bytes)
            return QLocale().toString(bytesPerSecond / unit.bytes, 'f', unit.decimals) +
                   QLatin1Char(' ') + QLatin1String(unit.name);
    }
    return QLocale().toString(bytesPerSecond, 'f', 0) + QStringLiteral(" B/s");
}

// A share of the processor over a limit: to a tenth where whole percents
// would show it at or under the limit.
QString percentOver(double level, double limit)
{
    return QLocale().toString(level, 'f', std::round(level) <= limit ? 1 : 0);
}

// What keeps the machine from being quiet, or how long it has been quiet.
QString quiet(const triggers::Standing &standing)
{
    if (standing.subject == QLatin1String("cpu"))
        return QCoreApplication::translate("WaitingText",
                                           "Waiting: quiet (processor %1 %, over %2 %)")
            .arg(percentOver(standing.level, standing.limit),
                 QLocale().toString(standing.limit, 'g', 3));
    if (standing.subject == QLatin1String("core"))
        return QCoreApplication::translate("WaitingText",
                                           "Waiting: quiet (processor %1 %, over half a core)")
            .arg(percentOver(standing.level, standing.limit));
    if (standing.subject == QLatin1String("net"))
        return QCoreApplication::translate("WaitingText", "Waiting: quiet (network %1)")
            .arg(rateText(standing.level));
    if (standing.subject == QLatin1String("disk"))
        return QCoreApplication::translate("WaitingText", "Waiting: quiet (disk writes %1)")
            .arg(rateText(standing.level));
    if (standing.subject == QLatin1String("sound"))
        return QCoreApplication::translate("WaitingText", "Waiting: quiet (sound playing)");
    return heldOfNeeded(standing, QT_TRANSLATE_NOOP("WaitingText", "Waiting: quiet %1 of %2 min"),
                        QT_TRANSLATE_NOOP("WaitingText", "Waiting: quiet %1 of %2 s"));
}

} // namespace

QString waitingText(const std::optional<triggers::Standing> &standing)
{
    // No standing yet means the trigger has not reported, so there is no kind to switch on.
    if (!standing)
        return QCoreApplication::translate("WaitingText", "Waiting…");
    switch (standing->kind) {
    case triggers::Standing::Kind::ProgramEnds:
        return programEnds(standing->subject);
    case triggers::Standing::Kind::Idle:
        return idle(*standing);
    case triggers::Standing::Kind::Quiet:
        return quiet(*standing);
    }
    return QCoreApplication::translate("WaitingText", "Waiting…");
}
