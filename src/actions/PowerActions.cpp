#include "actions/PowerActions.h"

#include "actions/ModuleAccount.h"
#include "actions/RequestBuses.h"
#include "actions/StartSign.h"
#include "platform/core/BusConnection.h"
#include "platform/core/BusWait.h"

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
platform::LibraryHandle loadPowerModule(ModuleSearch &search)
{
    if (std::string folder = platform::programFolder(); !folder.empty()) {
        folder.pop_back(); // its trailing slash
        search.lookedIn.push_back(folder);
        search.lookedIn.push_back(folder + "/" + NOCTAVO_MODULE_DIR_FROM_PROGRAM);
    }
    for (const std::string &folder : platform::absoluteSearchFolders())
        search.lookedIn.push_back(folder);
    for (const std::string &folder : search.lookedIn) {
        const std::string candidate = folder + "/" + PowerModuleFileName;
        if (access(candidate.c_str(), F_OK) == 0) {
            search.found = candidate;
            const platform::LibraryHandle module = platform::loadCompleteLibrary(candidate);
            search.loaded = module;
            return module;
        }
    }
    return nullptr;
}

// The module's account of the request just made; nothing when it gives none.
std::optional<actions::RequestOutcome> accountOfLastRequest()
{
    const LastRequestResultFunction ask = powerActions().lastRequestResult;
    ShutdownRequestResult result{};
    result.size = sizeof result;
    if (!ask || ask(&result) != 1)
        return std::nullopt;
    return actions::readAccount(result);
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
        PowerActions &table = powerActions();
        const platform::LibraryHandle module = loadPowerModule(table.module);
        for (size_t i = 0; i < ModuleEntryCount; ++i)
            table.entries[i] = platform::findEntryPoint(module, nameOf(ModuleEntry(i)));
        table.lastRequestResult = reinterpret_cast<LastRequestResultFunction>(
            platform::findSymbol(module, SHUTDOWN_LAST_REQUEST_RESULT));
    });
}

std::optional<MissingEntry> missingEntry(ModuleEntry entry)
{
    bindPowerActions();
    const PowerActions &table = powerActions();
    if (table[entry] || factsOf(entry).ownRequest)
        return std::nullopt;
    MissingEntry missing;
    missing.kind = table.module.found.empty() ? MissingEntry::Kind::NoModule
                   : !table.module.loaded     ? MissingEntry::Kind::UnusableModule
                                              : MissingEntry::Kind::NoSuchEntry;
    missing.module = table.module;
    return missing;
}

ZeroOutcome performPowerAction(ModuleEntry entry)
{
    ZeroOutcome outcome;
    outcome.entry = entry;
    if (const std::optional<MissingEntry> missing = missingEntry(entry)) {
        std::fprintf(stderr, "noctavo2: %s provides no %s; nothing was done\n", PowerModuleFileName,
                     nameOf(entry));
        outcome.missing = *missing;
        return outcome;
    }
    const platform::EntryPoint entryPoint = powerActions()[entry];
    const actions::PowerAction action = factsOf(entry).action;
    const uint64_t deadline =
        platform::monotonicUsec() + platform::bus::usecFromMs(actionStartTimeoutMs());
    actions::StartSignWatch watch(action, SubscribeTimeoutMs);
    outcome.kind = ZeroOutcome::Kind::NotStarted;
    if (entryPoint) {
        entryPoint(); // returns 1 whatever happened
        outcome.request = accountOfLastRequest();
    } else {
        outcome.request = actions::requestPower(action, isForced(entry));
    }
    if (outcome.request && !outcome.request->accepted())
        return outcome;
    if (!watch.watching() || watch.waitForStart(deadline)) {
        outcome.kind = ZeroOutcome::Kind::Started;
        return outcome;
    }
    actions::RequestBuses buses;
    actions::blockingInhibitors(action, outcome.blockers, QueryTimeoutMs, buses);
    if (outcome.blockers.empty())
        outcome.availability = actions::availabilityOf(action, QueryTimeoutMs, buses);
    return outcome;
}

void reportLeftInFlight(ModuleEntry entry)
{
    std::fprintf(stderr,
                 "noctavo2: the window closed while %s was under way; its request had already been "
                 "sent\n",
                 nameOf(entry));
}
