#pragma once

#include "actions/PowerActions.h"

#include <QString>

// The message shown when the action at zero did not happen (nothing could be
// called, or it did not start): the action and the reason, in the user's
// language.
QString notStartedMessage(const ZeroOutcome &outcome);
