/* A power module that records calls instead of acting on them. With
   FAKE_SHUTDOWN_DELAY_MS set, each call takes that long, like a login
   manager that is slow to answer. Built with TELLS_RESULT, it also gives an
   account of each request as FAKE_SHUTDOWN_RESULT says, as a module built
   elsewhere might fill it. */
#include <stddef.h>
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

#ifdef TELLS_RESULT
#include "actions/RequestResult.h"

#include <string.h>

__attribute__((visibility("default"))) int LastRequestResult(struct ShutdownRequestResult *result)
{
    const char *told = getenv("FAKE_SHUTDOWN_RESULT");
    if (!told || result->size < sizeof *result)
        return 0;
    memset(result->errorName, 0,
           sizeof *result - offsetof(struct ShutdownRequestResult, errorName));
    if (strcmp(told, "accepted") == 0) {
        result->kind = SHUTDOWN_REQUEST_ACCEPTED;
    } else if (strcmp(told, "refused, texts unterminated") == 0) {
        result->kind = SHUTDOWN_REQUEST_REFUSED;
        memset(result->errorName, 'x', sizeof result->errorName);
        memset(result->errorText, 'y', sizeof result->errorText);
    } else if (strcmp(told, "held by more than fit") == 0) {
        result->kind = SHUTDOWN_REQUEST_HELD_BACK;
        result->blockerCount = 1000;
        for (int i = 0; i < SHUTDOWN_REQUEST_MAX_BLOCKERS; ++i)
            snprintf(result->blockers[i].who, sizeof result->blockers[i].who, "Holder %d", i);
    } else if (strcmp(told, "no bus") == 0) {
        result->kind = SHUTDOWN_REQUEST_NO_BUS;
    } else {
        result->kind = 99; /* one this program does not know */
    }
    return 1;
}
#endif
