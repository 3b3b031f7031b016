#include "actions/PowerRequest.h"
#include "platform/core/Tone.h"
#include "power/RequestResult.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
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

// Cut at a character's edge, never inside a UTF-8 sequence.
template <std::size_t N> void copyText(char (&to)[N], const std::string &from)
{
    std::size_t length = std::min(from.size(), N - 1);
    if (length < from.size()) {
        while (length > 0 && (static_cast<unsigned char>(from[length]) & 0xC0) == 0x80)
            --length;
    }
    std::memcpy(to, from.data(), length);
    to[length] = '\0';
}

uint32_t kindCode(actions::RequestOutcome::Kind kind)
{
    using Kind = actions::RequestOutcome::Kind;
    switch (kind) {
    case Kind::Accepted:
        return SHUTDOWN_REQUEST_ACCEPTED;
    case Kind::Refused:
        return SHUTDOWN_REQUEST_REFUSED;
    case Kind::HeldBack:
        return SHUTDOWN_REQUEST_HELD_BACK;
    case Kind::NoBus:
        return SHUTDOWN_REQUEST_NO_BUS;
    case Kind::NoAnswer:
        return SHUTDOWN_REQUEST_NO_ANSWER;
    }
    return SHUTDOWN_REQUEST_REFUSED;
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
    const actions::RequestOutcome outcome = *std::exchange(lastOutcome, std::nullopt);
    const uint32_t size = result->size;
    std::memset(result, 0, sizeof(ShutdownRequestResult));
    result->size = size;
    result->kind = kindCode(outcome.kind);
    copyText(result->errorName, outcome.errorName);
    copyText(result->errorText, outcome.errorText);
    result->blockerCount = uint32_t(outcome.blockers.size() + outcome.unlistedBlockers);
    const std::size_t listed =
        std::min<std::size_t>(outcome.blockers.size(), SHUTDOWN_REQUEST_MAX_BLOCKERS);
    for (std::size_t i = 0; i < listed; ++i) {
        copyText(result->blockers[i].who, outcome.blockers[i].who);
        copyText(result->blockers[i].why, outcome.blockers[i].why);
    }
    return 1;
}
