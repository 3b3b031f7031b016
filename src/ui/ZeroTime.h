#pragma once

#include <QDateTime>
#include <QString>

namespace zerotime {

// A time of day as the user reads it: "23:30", in their language and time
// format. Every time of day the program shows is written so.
QString timeOfDay(const QDateTime &at);

// "Zero at 23:30".
QString zeroAtText(const QDateTime &zero);

} // namespace zerotime
