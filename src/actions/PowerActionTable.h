#pragma once

#include "settings/SettingCodes.h"

#include <array>
#include <cstddef>

namespace actions {

// In the order of the module's entries, of the "ShutdownMode" codes and of
// the defaults dialog's choices.
enum class PowerAction
{
    Suspend,
    Hibernate,
    PowerOff,
    LogOff,
    Reboot,
};

// All that is known of one power action, wherever it is asked for.
struct PowerActionFacts
{
    PowerAction action;
    const char *verb;        // the login manager's method; none for log off
    const char *canMethod;   // what says whether it can happen; log off asks for our session
    const char *lock;        // the inhibitor lock that holds it; log off has the desktop's own
    const char *startSignal; // the login manager's sign that it began; none for log off
    int modeCode;            // as stored in "ShutdownMode"
    const char *optionName;  // on the command line, after "--"
    const char *logName;     // on standard error
    const char *plainEntry;  // the module's entry points
    const char *forcedEntry;
    bool ownRequest; // the program asks itself where the module leaves the entry out
};

// clang-format off
inline constexpr std::array<PowerActionFacts, 5> PowerActionTable{{
    {PowerAction::Suspend, "Suspend", "CanSuspend", "sleep", "PrepareForSleep", settings::mode::Suspend, "suspend", "suspend", "Suspend", "Suspend_Force", false},
    {PowerAction::Hibernate, "Hibernate", "CanHibernate", "sleep", "PrepareForSleep", settings::mode::Hibernate, "hibernate", "hibernate", "Hibernate", "Hibernate_Force", false},
    {PowerAction::PowerOff, "PowerOff", "CanPowerOff", "shutdown", "PrepareForShutdown", settings::mode::Shutdown, "shutdown", "power off", "Shutdown", "Shutdown_Force", false},
    {PowerAction::LogOff, nullptr, "GetSession", nullptr, nullptr, settings::mode::LogOff, "logoff", "log off", "LogOff", "LogOff_Force", true},
    {PowerAction::Reboot, "Reboot", "CanReboot", "shutdown", "PrepareForShutdown", settings::mode::Reboot, "reboot", "reboot", "Reboot", "Reboot_Force", true},
}};
// clang-format on

static_assert(
    [] {
        for (std::size_t i = 0; i < PowerActionTable.size(); ++i) {
            if (std::size_t(PowerActionTable[i].action) != i)
                return false;
        }
        return true;
    }(),
    "one row per action, in its order");

constexpr const PowerActionFacts &factsOf(PowerAction action)
{
    return PowerActionTable[std::size_t(action)];
}

// The action stored under that "ShutdownMode" code; null for any other code.
constexpr const PowerActionFacts *factsForMode(int modeCode)
{
    for (const PowerActionFacts &facts : PowerActionTable) {
        if (facts.modeCode == modeCode)
            return &facts;
    }
    return nullptr;
}

} // namespace actions
