#include "ui/PowerActions.h"

#include "platform/core/PowerRequest.h"

#include <cstdio>
#include <mutex>
#include <optional>

namespace {

constexpr std::array<const char *, 10> EntryNames{
    "Suspend", "Suspend_Force", "Hibernate", "Hibernate_Force", "Shutdown",
    "Shutdown_Force", "LogOff", "LogOff_Force", "Reboot", "Reboot_Force",
};

// The program's own request for the entries the module leaves out.
std::optional<platform::PowerAction> ownRequestFor(PowerEntry entry)
{
    const platform::PowerAction action = powerActionOf(entry);
    if (action == platform::PowerAction::LogOff || action == platform::PowerAction::Reboot)
        return action;
    return std::nullopt;
}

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

bool performPowerAction(PowerEntry entry)
{
    bindPowerActions();
    if (const platform::EntryPoint entryPoint = powerActions()[entry]) {
        entryPoint();
        return true;
    }
    if (const auto request = ownRequestFor(entry)) {
        platform::requestPower(*request, isForced(entry));
        return true;
    }
    std::fprintf(stderr, "noctavo2: %s provides no %s; nothing was done\n", PowerModuleFileName,
                 powerEntryName(entry));
    return false;
}
