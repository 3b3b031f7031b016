#pragma once

#include "actions/PowerActionTable.h"

#include <QString>

// What the window says of each power action, in one table: its verb as the
// action boxes name it, the early word's two findings, and the last
// warning's summary, plain and forced (each keeps the translation context
// of the window part that shows it).
struct PowerActionTexts
{
    actions::PowerAction action;
    const char *verb;       // "CTimerDlg"
    const char *cannot;     // "EarlyWord"
    const char *heldBack;   // "EarlyWord"
    const char *soon;       // "LastWarning", with %n seconds
    const char *forcedSoon; // "LastWarning", with %n seconds
};

const PowerActionTexts &textsOf(actions::PowerAction action);
