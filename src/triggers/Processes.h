#pragma once

#include <QString>

#include <optional>
#include <sys/types.h>
#include <unistd.h>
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

// Where processes are read, and whose count as "this user's": the kernel's
// table and the caller, or a folder laid out as /proc is (tests).
struct Table
{
    QString root = QStringLiteral("/proc");
    uid_t user = ::getuid();

    bool isKernels() const { return root == QLatin1String("/proc"); }
};

// The text as a pid when it is one (digits only, above 0).
std::optional<pid_t> pidIn(const QString &text);
// That process, if it is there now.
std::optional<Process> find(pid_t pid, const Table &table = {});
// This user's processes by that name: their command name, or the file
// name their command line starts with.
std::vector<Process> named(const QString &name, const Table &table = {});

// Whether that pid, or a process of this user by that name, runs now.
bool running(const QString &target, const Table &table = {});
// Whether the process seen is still the one there.
bool alive(const Process &process, const Table &table = {});

} // namespace triggers::processes
