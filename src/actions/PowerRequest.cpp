#include "actions/PowerRequest.h"

#include "actions/LoginManager.h"
#include "actions/RequestBuses.h"
#include "actions/SessionManagers.h"
#include "platform/core/BusConnection.h"
#include "platform/core/PrintableText.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

namespace actions {

namespace bus = platform::bus;

namespace {

constexpr uint64_t SessionQueryTimeoutUsec = 5 * 1000000ull;

// The desktop's session manager ends the session as after its own log-out
// choice, minus the confirmation, and lets its programs save first; logind
// where it offers no such request, and for whatever is forced but its log off.
bus::Reply ask(const PowerActionFacts &facts, bool force, RequestBuses &buses)
{
    if (std::optional<bus::Reply> reply = sessions::request(facts.action, force, buses))
        return *reply;
    return facts.action == PowerAction::LogOff
               ? login1::terminateSession(buses.system())
               : login1::shutDownOrSleep(buses.system(), facts, force);
}

// The desktop's log-out inhibitors where its session manager would carry the
// plain action, and logind's block inhibitors of the action's lock.
bool listBlockers(const PowerActionFacts &facts, std::vector<Inhibitor> &found,
                  uint64_t desktopTimeoutUsec, uint64_t logindTimeoutUsec, RequestBuses &buses,
                  bus::Reply *failure = nullptr)
{
    const bool desktopAnswered = sessions::blockers(facts.action, found, desktopTimeoutUsec, buses);
    if (!facts.lock)
        return desktopAnswered;
    return login1::blockers(buses.system(logindTimeoutUsec), facts, found, failure);
}

RequestOutcome outcomeOf(const bus::Reply &reply)
{
    RequestOutcome outcome;
    if (reply.accepted())
        return outcome;
    outcome.kind = reply.noBus        ? RequestOutcome::Kind::NoBus
                   : reply.timedOut() ? RequestOutcome::Kind::NoAnswer
                                      : RequestOutcome::Kind::Refused;
    outcome.errorName = reply.name;
    outcome.errorText = reply.text;
    return outcome;
}

// Plain means what it says also where logind would let polkit override a
// block inhibitor: nothing is asked for while one holds the action. Listing
// shares the request's own bound; a login manager that did not answer it is
// not asked again, and one that cannot list leaves the decision to the request.
RequestOutcome heldBy(const PowerActionFacts &facts, RequestBuses &buses)
{
    RequestOutcome outcome;
    if (bus::Reply failure;
        !listBlockers(facts, outcome.blockers, SessionQueryTimeoutUsec, 0, buses, &failure))
        return failure.timedOut() ? outcomeOf(failure) : RequestOutcome{};
    if (!outcome.blockers.empty())
        outcome.kind = RequestOutcome::Kind::HeldBack;
    return outcome;
}

// Standard error's words for a blocker, as it names itself.
std::string describe(const Inhibitor &blocker)
{
    if (blocker.wholeSession)
        return "the desktop session";
    const std::string who = platform::shortLine(blocker.who.empty() ? "someone" : blocker.who);
    return blocker.why.empty() ? who : who + " (" + platform::shortLine(blocker.why) + ")";
}

std::string reasonLine(const RequestOutcome &outcome)
{
    if (outcome.kind == RequestOutcome::Kind::HeldBack) {
        const std::vector<Inhibitor> &blockers = outcome.blockers;
        std::string reason = "held by ";
        const size_t named = std::min(blockers.size(), NamedBlockers);
        for (size_t i = 0; i < named; ++i)
            reason += (i ? "; " : "") + describe(blockers[i]);
        if (const size_t more = blockers.size() - named + outcome.unlistedBlockers)
            reason += "; and " + std::to_string(more) + " more";
        return reason;
    }
    return outcome.errorName + (outcome.errorName.empty() ? "" : ": ") + outcome.errorText;
}

} // namespace

RequestOutcome::Refusal RequestOutcome::refusal() const
{
    return login1::refusalOf({errorName, errorText});
}

RequestOutcome requestPower(PowerAction action, bool force)
{
    const PowerActionFacts &facts = factsOf(action);
    RequestBuses buses;
    RequestOutcome outcome = force ? RequestOutcome{} : heldBy(facts, buses);
    if (outcome.accepted())
        outcome = outcomeOf(ask(facts, force, buses));
    if (!outcome.accepted()) // the error's name and text come from the bus
        std::fprintf(stderr, "%s: %s%s failed: %s\n", program_invocation_short_name, facts.logName,
                     force ? " (forced)" : "",
                     platform::printableLine(reasonLine(outcome)).c_str());
    return outcome;
}

Availability availabilityOf(PowerAction action, int timeoutMs, RequestBuses &buses)
{
    const uint64_t timeoutUsec = bus::usecFromMs(timeoutMs);
    if (action == PowerAction::LogOff && sessions::carries(action, false, timeoutUsec, buses))
        return Availability::Yes;
    return login1::availability(buses.system(timeoutUsec), factsOf(action));
}

bool blockingInhibitors(PowerAction action, std::vector<Inhibitor> &found, int timeoutMs,
                        RequestBuses &buses)
{
    found.clear();
    const uint64_t timeoutUsec = bus::usecFromMs(timeoutMs);
    return listBlockers(factsOf(action), found, timeoutUsec, timeoutUsec, buses);
}

} // namespace actions
