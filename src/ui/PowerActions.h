#pragma once

#include "platform/core/Library.h"
#include "platform/core/PowerRequest.h"

#include <array>
#include <cstddef>

// The entry points of the power-action module, bound by name. An entry the
// module does not export stays empty and is never called.
enum class PowerEntry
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

inline constexpr const char *PowerModuleFileName = "Shutdown.dll";

struct PowerActions
{
    std::array<platform::EntryPoint, 10> entries{};

    platform::EntryPoint operator[](PowerEntry entry) const { return entries[std::size_t(entry)]; }
};

// The process-wide table; bindPowerActions() loads the module and fills it,
// once, from whichever thread calls it first.
PowerActions &powerActions();
void bindPowerActions();

const char *powerEntryName(PowerEntry entry);
// What the entry asks the system for, and whether forced.
platform::PowerAction powerActionOf(PowerEntry entry);
bool isForced(PowerEntry entry);

// Carries out the action at zero (binding the module first if that has not
// been done yet): the bound entry point, or, for log off and
// reboot, which the module does not provide, the program's own request.
// Returns false when nothing could be called (the entry is empty and the
// program has no request of its own for it); says so on standard error.
bool performPowerAction(PowerEntry entry);
