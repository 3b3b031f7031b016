#pragma once

#include "triggers/QuietWatch.h"
#include "triggers/Trigger.h"

#include <memory>

namespace triggers {

// A trigger as it is asked for (on the command line, or in the window's
// Start When dialog), before it waits.
struct Wish
{
    Standing::Kind kind = Standing::Kind::ProgramEnds;
    QString target;        // ProgramEnds: a pid or a program's name
    qint64 durationMs = 0; // Idle, Quiet: how long it must hold
    QuietLimits quiet;     // Quiet: what a quiet machine does at most

    bool operator==(const Wish &) const = default;
};

std::unique_ptr<Trigger> makeTrigger(const Wish &wish);

} // namespace triggers
