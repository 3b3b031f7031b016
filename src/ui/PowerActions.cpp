#include "ui/PowerActions.h"

#include "platform/core/ActionStart.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

constexpr std::array<const char *, 10> EntryNames{
    "Suspend", "Suspend_Force", "Hibernate", "Hibernate_Force", "Shutdown",
    "Shutdown_Force", "LogOff", "LogOff_Force", "Reboot", "Reboot_Force",
};

// The module leaves these out: the program asks for them itself.
bool hasOwnRequest(PowerEntry entry)
{
    const platform::PowerAction action = powerActionOf(entry);
    return action == platform::PowerAction::LogOff || action == platform::PowerAction::Reboot;
}

// A password prompt may stand between the call and the sign: logind asks
// polkit before it answers, and the module waits up to 60 s for that answer
// (a module that does not wait leaves all of it to us). Counted from the
// call, 75 s covers the prompt and logind's own delay inhibitors (5 s by
// default) before it announces the action.
constexpr int ActionStartTimeoutMs = 75000;
// The bus's part: a subscription and the questions after a failure.
constexpr int SubscribeTimeoutMs = 5000;
constexpr int QueryTimeoutMs = 2000;

} // namespace

bool isForced(PowerEntry entry)
{
    return int(entry) % 2 == 1;
}

platform::PowerAction powerActionOf(PowerEntry entry)
{
    switch (entry) {
    case PowerEntry::Suspend:
    case PowerEntry::Suspend_Force:
        return platform::PowerAction::Suspend;
    case PowerEntry::Hibernate:
    case PowerEntry::Hibernate_Force:
        return platform::PowerAction::Hibernate;
    case PowerEntry::Shutdown:
    case PowerEntry::Shutdown_Force:
        return platform::PowerAction::PowerOff;
    case PowerEntry::LogOff:
    case PowerEntry::LogOff_Force:
        return platform::PowerAction::LogOff;
    case PowerEntry::Reboot:
    case PowerEntry::Reboot_Force:
        return platform::PowerAction::Reboot;
    }
    return platform::PowerAction::PowerOff;
}

int actionStartTimeoutMs()
{
    if (const char *set = std::getenv("NOCTAVO2_START_TIMEOUT_MS"); set && *set)
        return std::atoi(set);
    return ActionStartTimeoutMs;
}

PowerActions &powerActions()
{
    static PowerActions table;
    return table;
}

const char *powerEntryName(PowerEntry entry)
{
    return EntryNames[size_t(entry)];
}

void bindPowerActions()
{
    static std::once_flag bound;
    std::call_once(bound, [] {
        const platform::LibraryHandle module = platform::loadLibrary(PowerModuleFileName);
        for (size_t i = 0; i < EntryNames.size(); ++i)
            powerActions().entries[i] = platform::findEntryPoint(module, EntryNames[i]);
    });
}

PowerOutcome performPowerAction(PowerEntry entry)
{
    bindPowerActions();
    PowerOutcome outcome;
    outcome.entry = entry;
    const platform::EntryPoint entryPoint = powerActions()[entry];
    if (!entryPoint && !hasOwnRequest(entry)) {
        std::fprintf(stderr, "noctavo2: %s provides no %s; nothing was done\n", PowerModuleFileName,
                     powerEntryName(entry));
        return outcome;
    }
    const platform::PowerAction action = powerActionOf(entry);
    const uint64_t deadline =
        platform::ActionStartWatch::nowUsec() + uint64_t(actionStartTimeoutMs()) * 1000;
    platform::ActionStartWatch watch(action, SubscribeTimeoutMs);
    outcome.kind = PowerOutcome::Kind::NotStarted;
    if (entryPoint)
        entryPoint(); // returns 1 whatever happened
    else if (!platform::requestPower(action, isForced(entry), &outcome.refusal))
        return outcome;
    if (!watch.watching() || watch.waitForStart(deadline)) {
        outcome.kind = PowerOutcome::Kind::Started;
        return outcome;
    }
    platform::blockingInhibitors(action, outcome.blockers, QueryTimeoutMs);
    if (outcome.blockers.empty())
        outcome.canAnswer = platform::canPerform(action, QueryTimeoutMs);
    return outcome;
}

void reportLeftInFlight(PowerEntry entry)
{
    std::fprintf(stderr,
                 "noctavo2: the window closed while %s was under way; its request had already been "
                 "sent\n",
                 powerEntryName(entry));
}
