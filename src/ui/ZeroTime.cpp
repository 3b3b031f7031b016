#include "ui/ZeroTime.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

using namespace std::chrono;

namespace zerotime {

QDateTime zeroTime(int count, milliseconds period, steady_clock::time_point periodStarted)
{
    const steady_clock::time_point zero = periodStarted + period * std::max(count, 1);
    return QDateTime::currentDateTime().addMSecs(
        duration_cast<milliseconds>(zero - steady_clock::now()).count());
}

QString zeroAtText(const QDateTime &zero)
{
    return QCoreApplication::translate("CTimerDlg", "Zero at %1")
        .arg(QLocale().toString(zero.time(), QLocale::ShortFormat));
}

} // namespace zerotime
