#pragma once

/* The program's contract with a power module, beyond the six entry points
   whose 1 says nothing: how the module's last request went. Any module may
   implement it, ours or one built elsewhere, so it is plain C with fixed
   sizes; later fields only ever go at the end, and the caller says in size
   how much it knows. Texts are UTF-8, NUL-terminated, cut at a character's
   edge where too long; they come from other programs. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum ShutdownRequestKind
{
    SHUTDOWN_REQUEST_ACCEPTED = 1,  /* the login manager took it */
    SHUTDOWN_REQUEST_REFUSED = 2,   /* it answered with an error: errorName, errorText */
    SHUTDOWN_REQUEST_HELD_BACK = 3, /* a plain request held by block inhibitors: nothing asked */
    SHUTDOWN_REQUEST_NO_BUS = 4,    /* no system bus to ask on */
    SHUTDOWN_REQUEST_NO_ANSWER = 5, /* no answer within the bound */
};

#define SHUTDOWN_REQUEST_MAX_BLOCKERS 8

struct ShutdownBlocker
{
    char who[128];
    char why[256];
};

struct ShutdownRequestResult
{
    uint32_t size; /* set by the caller: sizeof(struct ShutdownRequestResult) */
    uint32_t kind; /* enum ShutdownRequestKind */
    char errorName[128];
    char errorText[256];
    uint32_t blockerCount; /* all that held it; the first ones are listed */
    struct ShutdownBlocker blockers[SHUTDOWN_REQUEST_MAX_BLOCKERS];
};

/* Fills *result with how the last entry point called on this thread went, and
   forgets it. 1 when filled; 0 when there is nothing to tell, or size is too
   small for what the module fills. */
int LastRequestResult(struct ShutdownRequestResult *result);

#define SHUTDOWN_LAST_REQUEST_RESULT "LastRequestResult"
typedef int (*LastRequestResultFunction)(struct ShutdownRequestResult *);

#ifdef __cplusplus
}
#endif
