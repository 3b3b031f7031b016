#pragma once

#include "app/CommandLine.h"

// --status and --cancel: asks every countdown this user runs, on the session
// bus (none but those the bus shows to be this program, run by this user), and
// prints a line for each. Returns the exit status: 0 when one was counting or
// waiting, 1 when none was (or no session bus).
int askRunningCountdowns(RemoteCommand command);
