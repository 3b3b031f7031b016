#pragma once

#include "actions/PowerActionTable.h"

#include <QString>

// What the window says of each power action, in one table: its verb as the
// action boxes name it, the early word's two findings, and the last
// warning's summary, plain and forced, and the reason given for keeping awake (each keeps the
// translation context of the window part that shows it).
struct PowerActionTexts
{
    actions::PowerAction action;
    const char *verb;         // "CTimerDlg"
    const char *cannot;       // "EarlyWord"
    const char *heldBack;     // "EarlyWord"
    const char *soon;         // "LastWarning", with %n seconds
    const char *forcedSoon;   // "LastWarning", with %n seconds
    const char *keepingAwake; // "CTimerDlg", with the time of zero: why the machine stays awake
};

const PowerActionTexts &textsOf(actions::PowerAction action);
