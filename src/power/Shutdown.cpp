#include "actions/ModuleAccount.h"
#include "actions/PowerRequest.h"
#include "platform/core/Tone.h"

#include <optional>
#include <utility>

// Each entry point beeps once, then asks for its action. There is no
// privilege to enable first here: logind and polkit decide who may ask.
// A refused request still returns 1 (callers rely on it); the reason is on
// standard error, and LastRequestResult tells a caller that asks.

namespace {

// Per thread: a request and the question after it are made on one.
thread_local std::optional<actions::RequestOutcome> lastOutcome;

int beepThenRequest(actions::PowerAction action, bool force)
{
    platform::messageBeep();
    lastOutcome = actions::requestPower(action, force);
    return 1;
}

} // namespace

#define NOCTAVO_EXPORT extern "C" __attribute__((visibility("default")))

NOCTAVO_EXPORT int Suspend()
{
    return beepThenRequest(actions::PowerAction::Suspend, false);
}

NOCTAVO_EXPORT int Suspend_Force()
{
    return beepThenRequest(actions::PowerAction::Suspend, true);
}

NOCTAVO_EXPORT int Hibernate()
{
    return beepThenRequest(actions::PowerAction::Hibernate, false);
}

NOCTAVO_EXPORT int Hibernate_Force()
{
    return beepThenRequest(actions::PowerAction::Hibernate, true);
}

NOCTAVO_EXPORT int Shutdown()
{
    return beepThenRequest(actions::PowerAction::PowerOff, false);
}

NOCTAVO_EXPORT int Shutdown_Force()
{
    return beepThenRequest(actions::PowerAction::PowerOff, true);
}

NOCTAVO_EXPORT int LastRequestResult(ShutdownRequestResult *result)
{
    if (!result || result->size < sizeof(ShutdownRequestResult) || !lastOutcome)
        return 0;
    actions::writeAccount(*std::exchange(lastOutcome, std::nullopt), *result);
    return 1;
}
