// Linked into the reference build only (with --wrap): Go starts the countdown
// without asking the login manager anything beforehand.
#include "ui/ActionCheck.h"

extern "C" void __wrap__ZN11ActionCheck5checkE11ModuleEntry(ActionCheck *, ModuleEntry) {}
