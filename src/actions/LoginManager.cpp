/*
 * Puts power requests and questions to logind on a system bus connection the caller supplies, and
 * turns the replies into the program's own terms. The method names and the lock to look for come
 * from the PowerActionFacts row, so log off is the one action that needs a branch. Queries that
 * need a reply's body read it from the connection after the call was accepted.
 */
#include "actions/LoginManager.h"

#include "platform/core/PrintableText.h"

#include <systemd/sd-bus.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace actions::login1 {

namespace bus = platform::bus;

namespace {

// logind's flags for the *WithFlags methods.
constexpr uint64_t CheckInhibitorsEvenForRoot = 0x01;
constexpr uint64_t SkipInhibitors = 0x10; // logind 257 and later

// logind's own errors.
constexpr const char *SleepVerbNotSupported = "org.freedesktop.login1.SleepVerbNotSupported";
constexpr const char *OperationInProgress = "org.freedesktop.login1.OperationInProgress";

// Looks for lock as a whole entry of a colon-separated list. With "shutdown:sleep" and "sleep",
// the first pass compares characters 0 to 7, the second starts at 9, finds no further colon, ends
// at the length, 14, and matches.
bool covers(const std::string &what, const char *lock)
{
    size_t start = 0;
    while (start <= what.size()) {
        const size_t end = std::min(what.find(':', start), what.size());
        if (what.compare(start, end - start, lock) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

// This program's own locks, which it lets go of before its request.
bool ours(const char *who, uint32_t uid, uint32_t pid)
{
    // The second test also takes in other processes of the same user that hold locks under this
    // program's name.
    return pid == uint32_t(getpid()) ||
           (uid == uint32_t(getuid()) && std::strcmp(who, bus::OwnName) == 0);
}

} // namespace

// Needs a row with a verb: log off has none, and a null verb cannot be made into a string.
bus::Reply shutDownOrSleep(bus::Connection &system, const PowerActionFacts &facts, bool force)
{
    const std::string withFlags = std::string(facts.verb) + "WithFlags";
    const bus::Method flagged = bus::login1(withFlags.c_str());
    bus::Reply reply =
        system.call(flagged, "t", force ? SkipInhibitors : CheckInhibitorsEvenForRoot);
    if (force && reply.is(SD_BUS_ERROR_INVALID_ARGS)) // logind 248 to 256 cannot skip inhibitors
        reply = system.call(flagged, "t", uint64_t(0));
    // Tests the latest reply, so it serves the first call as well as the retry without flags.
    if (reply.is(SD_BUS_ERROR_UNKNOWN_METHOD)) // before logind 248
        reply = system.call(bus::login1(facts.verb), "b", 1);
    return reply;
}

bus::Reply terminateSession(bus::Connection &system)
{
    return system.call(bus::login1("TerminateSession"), "s", "auto");
}

// Needs a row with a lock, which log off lacks. Entries are added to found, and what it already
// holds stays.
bool blockers(bus::Connection &system, const PowerActionFacts &facts, std::vector<Inhibitor> &found,
              bus::Reply *failure)
{
    if (const bus::Reply listed = system.call(bus::login1("ListInhibitors"), "");
        !listed.accepted()) {
        if (failure)
            *failure = listed;
        return false;
    }
    sd_bus_message *reply = system.reply();
    if (sd_bus_message_enter_container(reply, 'a', "(ssssuu)") < 0)
        return false;
    const char *what, *who, *why, *mode;
    uint32_t uid, pid;
    int r;
    while ((r = sd_bus_message_read(reply, "(ssssuu)", &what, &who, &why, &mode, &uid, &pid)) > 0) {
        // Only "block" counts, as a "delay" lock merely postpones the action.
        if (std::strcmp(mode, "block") == 0 && covers(what, facts.lock) && !ours(who, uid, pid))
            found.push_back({platform::shortLine(who), platform::shortLine(why)}); // cut as read
    }
    // Zero means the end of the array was reached; a negative value is a read error, and found may
    // by then hold some entries.
    return r == 0;
}

Availability availability(bus::Connection &system, const PowerActionFacts &facts)
{
    if (facts.action == PowerAction::LogOff) {
        const bus::Reply reply = system.call(bus::login1(facts.canMethod), "s", "auto");
        if (reply.accepted())
            return Availability::Yes;
        // A named error other than a timeout counts as an answer: there is no such session.
        return reply.name.empty() || reply.timedOut() ? Availability::NoAnswer
                                                      : Availability::NotHere;
    }
    if (!system.call(bus::login1(facts.canMethod), "").accepted())
        return Availability::NoAnswer;
    const std::string answer = system.readString();
    if (answer.empty())
        return Availability::NoAnswer;
    if (answer == "yes")
        return Availability::Yes;
    if (answer == "challenge")
        return Availability::NeedsPassword;
    if (answer == "no")
        return Availability::No;
    if (answer == "na")
        return Availability::NotHere;
    return Availability::Unrecognised;
}

// The first match wins, so a reply that is both unowned() and absent() comes out as Unreachable.
RequestOutcome::Refusal refusalOf(const bus::Reply &reply)
{
    using Refusal = RequestOutcome::Refusal;
    if (reply.unowned())
        return Refusal::Unreachable;
    if (reply.absent() || reply.is(SD_BUS_ERROR_INVALID_ARGS))
        return Refusal::NotUnderstood;
    if (reply.is(SD_BUS_ERROR_ACCESS_DENIED))
        return Refusal::NotAllowed;
    if (reply.is(SD_BUS_ERROR_INTERACTIVE_AUTHORIZATION_REQUIRED))
        return Refusal::NeedsPassword;
    if (reply.is(SD_BUS_ERROR_NOT_SUPPORTED) || reply.is(SleepVerbNotSupported))
        return Refusal::NotSupported;
    if (reply.is(OperationInProgress))
        return Refusal::Busy;
    return Refusal::Other;
}

} // namespace actions::login1
