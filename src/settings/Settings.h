#pragma once

#include "settings/SettingCodes.h"

#include <QString>

#include <initializer_list>
#include <utility>

// The per-user store of small integer settings, kept as text under the
// application's vendor and name. A read leaves a present entry as it is and
// stores the default text where the entry is missing or empty, so the file
// shows every setting the program has used.

// The leading integer of the stored text, or of the default text when the
// entry is missing or empty; only then is the default text stored.
int ReadSetting(QString section, QString entry, QString defaultText);
void WriteSetting(QString section, QString entry, QString value);
QString IntToText(int value);

namespace settings {

// A key with the default text every reader passes; this table is the one
// source of the defaults.
struct Setting
{
    const char *key;
    const char *defaultText;
};

inline constexpr const char *Section = "Settings";

inline constexpr Setting TimeValue{"TimeValue", "60"};
// What a count may be, wherever one is entered: the window, the defaults, the command line.
inline constexpr int MinTimeValue = 0;
inline constexpr int MaxTimeValue = 3000;
// A settings::unit code.
inline constexpr Setting TimeUnits{"TimeUnits", "2"};
// A settings::mode code.
inline constexpr Setting ShutdownMode{"ShutdownMode", "3"};
inline constexpr Setting ForceClose{"ForceClose", "1"};
inline constexpr Setting AutoStart{"AutoStart", "0"};
// Read through its two uses below, each at the moment it is heard.
inline constexpr Setting Beep{"Beep", "1"};
inline constexpr Setting Minimize{"Minimize", "0"};
inline constexpr Setting Transparency{"Transparency", "170"};
// Seconds before zero of the last warning; 0 = none. Not in the Default Settings dialog.
inline constexpr Setting WarnBefore{"WarnBefore", "60"};
// 1: the machine does not suspend on idle while a countdown with an action
// runs; 0 = off. Not in the Default Settings dialog.
inline constexpr Setting KeepAwake{"KeepAwake", "1"};
// 1: a status item on the desktop's panel while a countdown counts or
// waits; 0 = none. Not in the Default Settings dialog.
inline constexpr Setting Tray{"Tray", "1"};
// Seconds before zero of the reminders, comma-separated; empty = none. Not
// in the Default Settings dialog.
inline constexpr Setting RemindBefore{"RemindBefore", "1800,300"};

int read(const Setting &setting);
// The stored text as it is; the default only where the entry is missing
// (and then stored), so an empty entry stays empty.
QString readText(const Setting &setting);
void write(const Setting &setting, int value);
// All of them in one save: after any interruption the store holds either
// all the new values or all the old ones, and two saves at once never mix.
// False when they could not be saved.
bool writeAll(std::initializer_list<std::pair<Setting, int>> values);

// The two uses of "Beep": a tone on every tick of the countdown, only when it
// is 1; and the last warning's beep, unless it is 0.
bool beepOnTicks();
bool beepAtLastWarning();

} // namespace settings
