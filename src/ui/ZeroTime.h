#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>

namespace zerotime {

// When zero falls on the wall clock, for a zero on the clock since boot
// (which goes on while the machine sleeps).
QDateTime zeroTime(std::chrono::milliseconds zeroSinceBoot);

// "Zero at 23:30", in the user's language and time format.
QString zeroAtText(const QDateTime &zero);

} // namespace zerotime
