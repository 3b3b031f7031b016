#pragma once

#include "platform/core/Library.h"
#include "platform/core/PowerRequest.h"
#include "power/RequestResult.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The entry points of the power-action module, bound by name. An entry the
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

// What an entry is: the name it is exported under, what it asks the system
// for, and whether the program makes that request itself when the module
// leaves the entry out (log off and reboot, which it does not provide).
struct ModuleEntryRow
{
    const char *name;
    platform::PowerAction action;
    bool forced;
    bool ownRequest;
};

// In the order of ModuleEntry.
inline constexpr std::array<ModuleEntryRow, 10> ModuleEntries{{
    {"Suspend", platform::PowerAction::Suspend, false, false},
    {"Suspend_Force", platform::PowerAction::Suspend, true, false},
    {"Hibernate", platform::PowerAction::Hibernate, false, false},
    {"Hibernate_Force", platform::PowerAction::Hibernate, true, false},
    {"Shutdown", platform::PowerAction::PowerOff, false, false},
    {"Shutdown_Force", platform::PowerAction::PowerOff, true, false},
    {"LogOff", platform::PowerAction::LogOff, false, true},
    {"LogOff_Force", platform::PowerAction::LogOff, true, true},
    {"Reboot", platform::PowerAction::Reboot, false, true},
    {"Reboot_Force", platform::PowerAction::Reboot, true, true},
}};

constexpr const ModuleEntryRow &rowOf(ModuleEntry entry)
{
    return ModuleEntries[std::size_t(entry)];
}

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
    std::array<platform::EntryPoint, ModuleEntries.size()> entries{};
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
struct PowerOutcome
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
    std::optional<platform::RequestOutcome> request;
    // Asked after waiting in vain for an accepted (or untold) request to
    // begin: the block inhibitors holding the action, else logind's Can* answer.
    std::vector<platform::Inhibitor> blockers;
    std::string canAnswer;
};

// Carries out the action at zero (binding the module first if that has not
// been done yet): the bound entry point, or, for log off and reboot, which
// the module does not provide, the program's own request. A request known
// not to be accepted ends it at once; otherwise it waits, bounded, for the
// login manager's sign that the action has begun (log off has none: its
// acceptance is the sign). Where there is no sign to wait for (no system
// bus), a request accepted or untold counts as started. Says on standard
// error when nothing could be called. Blocks: call it off the window's thread.
PowerOutcome performPowerAction(ModuleEntry entry);

// How long performPowerAction() waits for the sign, from the call on:
// $NOCTAVO2_START_TIMEOUT_MS where set.
int actionStartTimeoutMs();

// Says on standard error that the window closed with the request in flight.
void reportLeftInFlight(ModuleEntry entry);
