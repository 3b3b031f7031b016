#pragma once

#include "app/ScheduleRequest.h"
#include "ui/RunOverrides.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// --status and --cancel: asked of the countdowns running, with no window.
enum class RemoteCommand
{
    Status,
    Cancel
};

// What the command line asks for: either a run of the window with these
// overrides, a schedule's work or a question for the countdowns running
// without a window, or an exit without a window (help, version, a bad argument).
struct CommandLine
{
    RunOverrides run;
    std::optional<ScheduleRequest> schedule;
    std::optional<RemoteCommand> remote;
    std::optional<int> exitCode; // set: print, exit, open no window
    QString standardOutput;
    QString standardError; // one line naming the argument and what is accepted
};

inline constexpr int ExitBadArguments = 2;

// The one line of a refusal: the problem, then what is accepted.
QString refusalLine(const QString &problem, const QString &accepted);

// arguments as main() gets them, program name first; now is the local time
// that "--at" counts from.
CommandLine parseCommandLine(const QStringList &arguments, const QDateTime &now);
