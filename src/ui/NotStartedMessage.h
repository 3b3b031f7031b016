#pragma once

#include "ui/PowerActions.h"

#include <QString>

// The message shown when the action at zero did not happen: the action and
// the reason, in the user's language.
QString notStartedMessage(const PowerOutcome &outcome);
