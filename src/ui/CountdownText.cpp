/*
 * Words a countdown's action and remaining time in the user's language. Both left() functions end
 * in the one taking a unit code, so the phrases are kept in one place.
 */
#include "ui/CountdownText.h"

#include "settings/SettingCodes.h"
#include "ui/PowerActionTexts.h"

#include <QCoreApplication>
#include <QLocale>

namespace countdowntext {

QString whatAndWhen(const std::optional<ModuleEntry> &action, const QDateTime &zero)
{
    if (!action)
        return QCoreApplication::translate("CTimerDlg", "Noctavo 2");
    // Only the time of day is shown, in the locale's short format; a zero on another day looks the
    // same.
    return textsOf(factsOf(*action).action)
        .keepingAwake.text()
        .arg(QLocale().toString(zero.time(), QLocale::ShortFormat));
}

QString left(int count, int unitCode)
{
    switch (unitCode) {
    case settings::unit::Seconds:
        // The count fills %n and picks the plural form.
        return QCoreApplication::translate("RunningCountdowns", "%n seconds left", nullptr, count);
    case settings::unit::Minutes:
        return QCoreApplication::translate("RunningCountdowns", "%n minutes left", nullptr, count);
    case settings::unit::Hours:
        return QCoreApplication::translate("RunningCountdowns", "%n hours left", nullptr, count);
    }
    return {};
}

QString left(std::chrono::seconds time)
{
    const auto count = time.count();
    // The largest unit that divides evenly wins: 7200 gives 2 hours, 5400 gives 90 minutes, and 90
    // stays 90 seconds.
    if (count >= 3600 && count % 3600 == 0)
        return left(int(count / 3600), settings::unit::Hours);
    if (count >= 60 && count % 60 == 0)
        return left(int(count / 60), settings::unit::Minutes);
    return left(int(count), settings::unit::Seconds);
}

} // namespace countdowntext
