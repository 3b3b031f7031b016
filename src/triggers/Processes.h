#pragma once

#include <QString>

#include <optional>
#include <sys/types.h>
#include <vector>

// The processes a trigger waits on, read from /proc.
namespace triggers::processes {

// A process as it was when seen: its start, in ticks since boot, tells it
// from a later one given the same pid.
struct Process
{
    pid_t pid = 0;
    unsigned long long startTicks = 0;

    bool operator==(const Process &) const = default;
};

// The text as a pid when it is one (digits only, above 0).
std::optional<pid_t> pidIn(const QString &text);
// That process, if it is there now.
std::optional<Process> find(pid_t pid);
// This user's processes by that name: their command name, or the file
// name their command line starts with.
std::vector<Process> named(const QString &name);

// Whether that pid, or a process of this user by that name, runs now.
bool running(const QString &target);
// Whether the process seen is still the one there.
bool alive(const Process &process);

} // namespace triggers::processes
