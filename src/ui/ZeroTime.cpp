/*
 * Writes a moment's time in the short format of the user's locale, alone or within a translated
 * phrase.
 */
#include "ui/ZeroTime.h"

#include <QCoreApplication>
#include <QLocale>

namespace zerotime {

QString timeOfDay(const QDateTime &at)
{
    return QLocale().toString(at.time(), QLocale::ShortFormat);
}

QString zeroAtText(const QDateTime &zero)
{
    return QCoreApplication::translate("CTimerDlg", "Zero at %1").arg(timeOfDay(zero));
}

} // namespace zerotime
