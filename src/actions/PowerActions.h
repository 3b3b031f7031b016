#pragma once

#include "actions/PowerActionTable.h"
#include "actions/PowerRequest.h"
#include "actions/RequestResult.h"
#include "platform/core/Library.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The entry points of the power-action module, bound by name: each action's
// plain one, then its forced one, in the order of the actions. An entry the
// module does not export stays empty and is never called.
enum class ModuleEntry
{
    Suspend,
    Suspend_Force,
    Hibernate,
    Hibernate_Force,
    Shutdown,
    Shutdown_Force,
    LogOff,
    LogOff_Force,
    Reboot,
    Reboot_Force,
};

inline constexpr std::size_t ModuleEntryCount = 2 * actions::PowerActionTable.size();

constexpr ModuleEntry entryOf(actions::PowerAction action, bool forced)
{
    return ModuleEntry(2 * std::size_t(action) + (forced ? 1 : 0));
}

constexpr const actions::PowerActionFacts &factsOf(ModuleEntry entry)
{
    return actions::PowerActionTable[std::size_t(entry) / 2];
}

constexpr bool isForced(ModuleEntry entry)
{
    return std::size_t(entry) % 2;
}

// The name the entry is exported under.
constexpr const char *nameOf(ModuleEntry entry)
{
    return isForced(entry) ? factsOf(entry).forcedEntry : factsOf(entry).plainEntry;
}

static_assert(entryOf(actions::PowerAction::Reboot, true) == ModuleEntry::Reboot_Force &&
              std::size_t(ModuleEntry::Reboot_Force) + 1 == ModuleEntryCount);

inline constexpr const char *PowerModuleFileName = "Shutdown.dll";

// Where the module was looked for, and what was found.
struct ModuleSearch
{
    std::vector<std::string> lookedIn; // the folders, in the order tried
    std::string found;                 // the first file of that name, empty when none
    bool loaded = false;               // false also when that file is no whole library
};

// The module's entry points as bound, one per ModuleEntry, and its account
// of the last request where it gives one (a module swapped in may not).
struct PowerActions
{
    std::array<platform::EntryPoint, ModuleEntryCount> entries{};
    LastRequestResultFunction lastRequestResult = nullptr;
    ModuleSearch module;

    platform::EntryPoint operator[](ModuleEntry entry) const { return entries[std::size_t(entry)]; }
};

// The process-wide table; bindPowerActions() loads the module and fills it,
// once, from whichever thread calls it first.
PowerActions &powerActions();
void bindPowerActions();

// Why an entry cannot be called, for one the program makes no request of its own for.
struct MissingEntry
{
    enum class Kind
    {
        NoModule,       // no file of that name where it was looked for
        UnusableModule, // module.found is no library that loads
        NoSuchEntry,    // the module does not export it
    };
    Kind kind = Kind::NoModule;
    ModuleSearch module;
};

// Binds the module first if that has not been done yet; nothing when the
// entry can be called.
std::optional<MissingEntry> missingEntry(ModuleEntry entry);

// What came of the action at zero.
struct ZeroOutcome
{
    enum class Kind
    {
        Started,       // the login manager began it, or there was no way to tell
        NothingCalled, // see missing
        NotStarted,
    };
    Kind kind = Kind::NothingCalled;
    ModuleEntry entry{};
    MissingEntry missing; // NothingCalled: why
    // How the request went, where the program knows: its own request, or
    // the module's account. Anything but accepted is told at once.
    std::optional<actions::RequestOutcome> request;
    // Asked after waiting in vain for an accepted (or untold) request to
    // begin: the block inhibitors holding the action, else whether it can happen.
    std::vector<actions::Inhibitor> blockers;
    actions::Availability availability = actions::Availability::NoAnswer;
};

// Carries out the action at zero (binding the module first if that has not
// been done yet): the bound entry point, or, for log off and reboot, which
// the module does not provide, the program's own request. A request known
// not to be accepted ends it at once; otherwise it waits, bounded, for the
// login manager's sign that the action has begun. Where no sign can come
// (log off, whose acceptance is the sign, or no system bus to watch, as when
// a module that gives no account was called without one), the request counts
// as started. Says on standard error when nothing could be called. Blocks:
// call it off the window's thread.
ZeroOutcome performPowerAction(ModuleEntry entry);

// How long performPowerAction() waits for the sign, from the call on:
// $NOCTAVO2_START_TIMEOUT_MS where set.
int actionStartTimeoutMs();

// Says on standard error that the window closed with the request in flight.
void reportLeftInFlight(ModuleEntry entry);
