/*
 * Converts a zero on the since-boot clock to wall-clock time and words it for display.
 */
#include "ui/ZeroTime.h"

#include "platform/ui/SleepWatch.h"

#include <QCoreApplication>
#include <QLocale>

using namespace std::chrono;

namespace zerotime {

QDateTime zeroTime(milliseconds zeroSinceBoot)
{
    // Adds the time left to now; a zero already passed gives an earlier moment.
    return QDateTime::currentDateTime().addMSecs(
        (zeroSinceBoot - platform::SleepWatch::sinceBoot()).count());
}

QString zeroAtText(const QDateTime &zero)
{
    return QCoreApplication::translate("CTimerDlg", "Zero at %1")
        .arg(QLocale().toString(zero.time(), QLocale::ShortFormat));
}

} // namespace zerotime
