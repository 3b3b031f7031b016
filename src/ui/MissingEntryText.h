#pragma once

#include "actions/PowerActions.h"

#include <QString>

// Why the module cannot do the entry, as a clause in the user's language:
// "Shutdown.dll was not found (looked in …)", "Shutdown.dll has no
// Hibernate_Force". Both the early word and the message at zero use it.
QString missingEntryText(const MissingEntry &missing, ModuleEntry entry);
