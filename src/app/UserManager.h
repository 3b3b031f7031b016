#pragma once

#include <QString>

// The user's service manager on the session bus, told of a schedule's files.
namespace schedules {

struct ManagerReply
{
    enum class Outcome
    {
        Done,
        NoManager, // none runs: the files take effect at the next login
        NoAnswer,  // it did not answer in time (problem): another call would wait as long
        Failed     // problem says why
    };

    Outcome outcome = Outcome::NoManager;
    QString problem;
};

// Reload, then start the timer.
ManagerReply reloadAndStart(const QString &timer);
// Stop the timer, then reload (its files are gone by then).
ManagerReply stop(const QString &timer);
ManagerReply reload();

} // namespace schedules
