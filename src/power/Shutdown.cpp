#include "platform/core/PowerRequest.h"
#include "platform/core/Tone.h"

// Each entry point beeps once, then asks for its action. There is no
// privilege to enable first here: logind and polkit decide who may ask.
// A refused request still returns 1 (callers rely on it); the reason is on
// standard error.

namespace {

int beepThenRequest(platform::PowerAction action, bool force)
{
    platform::messageBeep();
    platform::requestPower(action, force);
    return 1;
}

} // namespace

#define NOCTAVO_EXPORT extern "C" __attribute__((visibility("default")))

NOCTAVO_EXPORT int Suspend()
{
    return beepThenRequest(platform::PowerAction::Suspend, false);
}

NOCTAVO_EXPORT int Suspend_Force()
{
    return beepThenRequest(platform::PowerAction::Suspend, true);
}

NOCTAVO_EXPORT int Hibernate()
{
    return beepThenRequest(platform::PowerAction::Hibernate, false);
}

NOCTAVO_EXPORT int Hibernate_Force()
{
    return beepThenRequest(platform::PowerAction::Hibernate, true);
}

NOCTAVO_EXPORT int Shutdown()
{
    return beepThenRequest(platform::PowerAction::PowerOff, false);
}

NOCTAVO_EXPORT int Shutdown_Force()
{
    return beepThenRequest(platform::PowerAction::PowerOff, true);
}
