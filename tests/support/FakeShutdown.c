/* A power module that records calls instead of acting on them. */
#include <stdio.h>
#include <stdlib.h>

static int record(const char *name)
{
    const char *path = getenv("FAKE_SHUTDOWN_LOG");
    FILE *log = path ? fopen(path, "a") : NULL;
    if (log) {
        fprintf(log, "%s\n", name);
        fclose(log);
    }
    return 1;
}

#define ENTRY(name) \
    __attribute__((visibility("default"))) int name(void) { return record(#name); }

ENTRY(Suspend)
#ifdef ALL_ENTRIES
ENTRY(Suspend_Force)
ENTRY(Hibernate)
ENTRY(Hibernate_Force)
ENTRY(Shutdown)
ENTRY(Shutdown_Force)
ENTRY(LogOff)
ENTRY(LogOff_Force)
ENTRY(Reboot)
ENTRY(Reboot_Force)
#endif
