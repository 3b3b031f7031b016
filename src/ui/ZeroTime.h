#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>

namespace zerotime {

// When zero falls on the wall clock: the count's periods from the start of
// the current one (a count of 0 ends at the next tick, as the countdown does).
QDateTime zeroTime(int count, std::chrono::milliseconds period,
                   std::chrono::steady_clock::time_point periodStarted);

// "Zero at 23:30", in the user's language and time format.
QString zeroAtText(const QDateTime &zero);

} // namespace zerotime
