// Linked into the reference build only (with --wrap): the window never offers
// its answers to --status and --cancel, so takes no name on the session bus.
#include "ui/CountdownService.h"

extern "C" void __wrap__ZN16CountdownService5startEv(CountdownService *) {}
