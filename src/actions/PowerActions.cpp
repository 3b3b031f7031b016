#include "actions/PowerActions.h"

#include "platform/core/ActionStart.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A password prompt may stand between the call and the sign: logind asks
// polkit before it answers, and the module waits up to 60 s for that answer
// (a module that does not wait leaves all of it to us). Counted from the
// call, 75 s covers the prompt and logind's own delay inhibitors (5 s by
// default) before it announces the action.
constexpr int ActionStartTimeoutMs = 75000;
// The bus's part: a subscription and the questions after a failure.
constexpr int SubscribeTimeoutMs = 5000;
constexpr int QueryTimeoutMs = 2000;

// The one rule for finding the module: the program's own folder, then its
// installed module folder, then the absolute folders of the loader's search
// (LD_LIBRARY_PATH, the system's), each by full path; the first file found
// is the one, and a file that is no whole library is not loaded. The current
// folder is never searched: the loader takes an empty or relative part of
// LD_LIBRARY_PATH for it, and so the program carries no RUNPATH and leaves
// the loader no search of its own.
platform::LibraryHandle loadPowerModule()
{
    std::vector<std::string> candidates;
    if (const std::string folder = platform::programFolder(); !folder.empty()) {
        candidates.push_back(folder + PowerModuleFileName);
        candidates.push_back(folder + NOCTAVO_MODULE_DIR_FROM_PROGRAM + "/" + PowerModuleFileName);
    }
    for (const std::string &folder : platform::absoluteSearchFolders())
        candidates.push_back(folder + "/" + PowerModuleFileName);
    for (const std::string &candidate : candidates) {
        if (access(candidate.c_str(), F_OK) == 0)
            return platform::loadCompleteLibrary(candidate);
    }
    return nullptr;
}

} // namespace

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

void bindPowerActions()
{
    static std::once_flag bound;
    std::call_once(bound, [] {
        const platform::LibraryHandle module = loadPowerModule();
        for (size_t i = 0; i < ModuleEntries.size(); ++i)
            powerActions().entries[i] = platform::findEntryPoint(module, ModuleEntries[i].name);
    });
}

PowerOutcome performPowerAction(ModuleEntry entry)
{
    bindPowerActions();
    PowerOutcome outcome;
    outcome.entry = entry;
    const ModuleEntryRow &row = rowOf(entry);
    const platform::EntryPoint entryPoint = powerActions()[entry];
    if (!entryPoint && !row.ownRequest) {
        std::fprintf(stderr, "noctavo2: %s provides no %s; nothing was done\n", PowerModuleFileName,
                     row.name);
        return outcome;
    }
    const platform::PowerAction action = row.action;
    const uint64_t deadline = platform::monotonicUsec() + uint64_t(actionStartTimeoutMs()) * 1000;
    platform::ActionStartWatch watch(action, SubscribeTimeoutMs);
    outcome.kind = PowerOutcome::Kind::NotStarted;
    if (entryPoint)
        entryPoint(); // returns 1 whatever happened
    else if (!platform::requestPower(action, row.forced, &outcome.refusal))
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

void reportLeftInFlight(ModuleEntry entry)
{
    std::fprintf(stderr,
                 "noctavo2: the window closed while %s was under way; its request had already been "
                 "sent\n",
                 rowOf(entry).name);
}
