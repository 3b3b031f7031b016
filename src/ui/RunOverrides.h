#pragma once

#include "triggers/Wish.h"

#include <QDateTime>

#include <optional>
#include <vector>

// Choices given for one run (on the command line). What is not given comes
// from the store; none of these is ever written to it.
struct RunOverrides
{
    std::optional<int> count;
    std::optional<int> unitCode; // a "TimeUnits" code
    std::optional<int> modeCode; // a "ShutdownMode" code
    std::optional<int> force;    // 0 or 1, as "ForceClose"
    bool go = false;             // start at once, as "AutoStart"
    // --at: zero is then, on the wall clock, whatever the clock does meanwhile.
    std::optional<QDateTime> zeroAt;
    // What the window waits for, in turn, before it counts.
    std::vector<triggers::Wish> triggers;

    bool operator==(const RunOverrides &) const = default;
};
