#pragma once

#include <QString>

// The unit of the count, carried by the unit button's text.
namespace timeunit {

inline const QString Seconds = QStringLiteral(" Seconds");
inline const QString Minutes = QStringLiteral(" Minutes");
inline const QString Hours = QStringLiteral(" Hours");

// The button text for a stored unit code (1 to 3); empty for any other code.
QString textForCode(int code);
// One tick's length for a unit text; 0 for a text that names no unit.
int periodMs(const QString &unitText);
// The next unit of the cycle Minutes, Hours, Seconds; other texts stay.
QString next(const QString &unitText);
// What Postpone adds to the count: ten minutes, and in Hours its least step.
int postponeCount(const QString &unitText);

// Tests run a unit's ticks shorter; a period of 0 gives it back its own.
void setPeriodForTests(const QString &unitText, int periodMs);

} // namespace timeunit
