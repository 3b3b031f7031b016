// Linked into the reference build only (with --wrap): Go starts the countdown
// without asking the login manager anything beforehand.
#include "ui/EarlyWord.h"

extern "C" void __wrap__ZN9EarlyWord5checkE11ModuleEntry(EarlyWord *, ModuleEntry) {}
