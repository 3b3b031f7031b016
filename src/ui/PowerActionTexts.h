#pragma once

#include "actions/PowerActionTable.h"
#include "ui/Phrase.h"

// What the window says of each power action, in one table: its verb as the
// action boxes name it, the early word's two findings, the last warning's
// summary, plain and forced, and the reason given for keeping awake. Each
// is translated in the context of the window part that shows it.
struct PowerActionTexts
{
    actions::PowerAction action;
    Phrase<WindowContext> verb;
    Phrase<EarlyWordContext> cannot;
    Phrase<EarlyWordContext> heldBack;
    CountedPhrase<LastWarningContext> soon;       // with %n seconds
    CountedPhrase<LastWarningContext> forcedSoon; // with %n seconds
    Phrase<WindowContext> keepingAwake; // with the time of zero: why the machine stays awake
};

const PowerActionTexts &textsOf(actions::PowerAction action);
