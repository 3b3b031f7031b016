#pragma once

#include "settings/SettingCodes.h"

#include <QString>

#include <string_view>

// The unit of the count, carried by the unit button's text. The texts are in
// the user's language and mark an access key; a text is compared as it shows.
namespace timeunit {

// As written, each with the one leading space the caption needs after the
// count; the same key in all three, so that one key steps through them.
inline constexpr const char *SecondsText = QT_TRANSLATE_NOOP("CTimerDlg", " &Seconds");
inline constexpr const char *MinutesText = QT_TRANSLATE_NOOP("CTimerDlg", " Minute&s");
inline constexpr const char *HoursText = QT_TRANSLATE_NOOP("CTimerDlg", " Hour&s");

// The button text for a stored unit code (settings::unit); empty for any other code.
QString textForCode(int code);
// The unit's name outside the window ("seconds", "minutes", "hours"); empty
// for a text that names no unit.
const char *nameOf(const QString &unitText);
// The stored unit code of such a name; 0 for any other text.
int codeForName(std::string_view name);
// One tick's length for a unit text; 0 for a text that names no unit.
int periodMs(const QString &unitText);
// The next unit of the cycle Minutes, Hours, Seconds; other texts stay.
QString next(const QString &unitText);
// What Postpone adds to the count: ten minutes, and in Hours its least step.
int postponeCount(const QString &unitText);
// The same in minutes of real time, as the warning tells it (10, or 60 in Hours).
int postponeMinutes(const QString &unitText);

// Tests run the ticks of a unit (a stored code) shorter; a period of 0 gives
// it back its own.
void setPeriodForTests(int code, int periodMs);

} // namespace timeunit
