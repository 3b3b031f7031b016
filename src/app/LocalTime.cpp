#include "app/LocalTime.h"

#include "settings/SettingCodes.h"

#include <QCoreApplication>
#include <QList>

#include <algorithm>

namespace {

// The moments at which the local clock shows time on day: none where the
// clock skips it, two where it goes back over it.
QList<QDateTime> momentsShowing(QDate day, QTime time)
{
    QList<QDateTime> moments;
    const QDateTime face(day, time, Qt::UTC);
    for (const QDateTime &edge : {day.startOfDay(), day.addDays(1).startOfDay()}) {
        const QDateTime moment = face.addSecs(-edge.offsetFromUtc()).toLocalTime();
        if (moment.date() == day && moment.time() == time && !moments.contains(moment))
            moments << moment;
    }
    std::sort(moments.begin(), moments.end());
    return moments;
}

// The next moment the local clock shows time, or the day on which it does
// not: tonight's skipped time is not quietly tomorrow's, once passed it is.
std::variant<QDateTime, QDate> nextShowing(const QDateTime &from, QTime time)
{
    const QList<QDateTime> today = momentsShowing(from.date(), time);
    for (const QDateTime &moment : today) {
        if (moment > from)
            return moment;
    }
    if (today.isEmpty() && from.time() < time)
        return from.date();
    const QDate tomorrow = from.date().addDays(1);
    const QList<QDateTime> next = momentsShowing(tomorrow, time);
    if (next.isEmpty())
        return tomorrow;
    return next.first();
}

} // namespace

std::variant<LocalZero, Refusal> zeroAtLocalTime(const QString &text, const QDateTime &now)
{
    static const QRegularExpression pattern = whole("([01]?[0-9]|2[0-3]):([0-5][0-9])");
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return Refusal{QCoreApplication::translate("CommandLine", "--at '%1' not understood")
                           .arg(echoed(text)),
                       QCoreApplication::translate("CommandLine", "HH:MM, from 00:00 to 23:59")};
    const QDateTime from = now.toLocalTime();
    const std::variant<QDateTime, QDate> target =
        nextShowing(from, QTime(match.captured(1).toInt(), match.captured(2).toInt()));
    if (const QDate *day = std::get_if<QDate>(&target))
        return Refusal{QCoreApplication::translate(
                           "CommandLine", "--at %1 does not occur on %2: the clock skips it")
                           .arg(echoed(text), day->toString(Qt::ISODate)),
                       QCoreApplication::translate("CommandLine", "a local time that occurs")};
    // At most a day and an hour away: always within the 3000 minutes.
    const QDateTime zeroAt = std::get<QDateTime>(target);
    constexpr qint64 MinuteMs = settings::unit::lengthMs(settings::unit::Minutes);
    return LocalZero{zeroAt, int((from.msecsTo(zeroAt) + MinuteMs - 1) / MinuteMs)};
}
