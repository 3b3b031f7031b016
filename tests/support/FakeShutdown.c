/* A power module that records calls instead of acting on them. With
   FAKE_SHUTDOWN_DELAY_MS set, each call takes that long, like a login
   manager that is slow to answer. */
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static void delay(void)
{
    const char *ms = getenv("FAKE_SHUTDOWN_DELAY_MS");
    if (ms) {
        const long n = atol(ms);
        const struct timespec pause = {n / 1000, (n % 1000) * 1000000L};
        nanosleep(&pause, NULL);
    }
}

static int record(const char *name)
{
    delay();
    const char *path = getenv("FAKE_SHUTDOWN_LOG");
    FILE *log = path ? fopen(path, "a") : NULL;
    if (log) {
        fprintf(log, "%s\n", name);
        fclose(log);
    }
    return 1;
}

#define ENTRY(name)                                                                                \
    __attribute__((visibility("default"))) int name(void)                                          \
    {                                                                                              \
        return record(#name);                                                                      \
    }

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
