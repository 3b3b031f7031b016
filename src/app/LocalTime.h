#pragma once

#include "app/Refusal.h"

#include <QDateTime>
#include <QString>

#include <variant>

// --at HH:MM: zero at the next moment the local clock shows that time, and
// the whole minutes until then. On the night the clock goes back, the first
// of the two moments that show it; on the night it skips the time, a refusal
// (tonight's is not quietly tomorrow's), unless tonight's has passed.
struct LocalZero
{
    QDateTime zeroAt;
    int minutes; // rounded up: zero falls within the last of them
};

std::variant<LocalZero, Refusal> zeroAtLocalTime(const QString &text, const QDateTime &now);
