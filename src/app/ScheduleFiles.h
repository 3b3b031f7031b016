#pragma once

#include "actions/PowerActionTable.h"

#include <QList>
#include <QString>

#include <optional>

// A schedule is its files among the user's units: a timer, its service and
// the timer's link in timers.target.wants/, each marked as ours.
namespace schedules {

struct Schedule
{
    QString name; // the units' name, without ".timer" or ".service"
    const actions::PowerActionFacts *action = nullptr;
    std::optional<int> force;
    QString calendar; // systemd's normalised form
};

// $XDG_CONFIG_HOME/systemd/user, else ~/.config/systemd/user.
QString unitFolder();

// The same action at the same times always gets the same name.
QString nameFor(const actions::PowerActionFacts &action, std::optional<int> force,
                const QString &calendar);

// The options the service gives the program before its count.
QStringList actionOptions(const Schedule &schedule);

// systemd's own quoting: a value with its specifiers kept literal, and one
// argument of ExecStart.
QString unitValue(const QString &text);
QString execArgument(const QString &argument);
// systemd starts no program by a path with a quote, a backslash or a control
// character in it, however quoted.
bool startableByPath(const QString &path);
QString execPath(const QString &path);

QString timerText(const Schedule &schedule, const QString &description);
QString serviceText(const Schedule &schedule, const QString &description,
                    const QString &programPath);

struct Written
{
    bool done = false;
    QString foreign; // a file of that name that is not ours, left as it was
    QString error;   // what failed otherwise
};

// Writes each file atomically, and none while one of that name is not ours.
Written write(const Schedule &schedule, const QString &description, const QString &programPath);

// Ours only: none for a name we did not make.
std::optional<Schedule> read(const QString &name);
QList<Schedule> list();
// The link first, so that what is left of a failed removal never starts.
bool remove(const Schedule &schedule, QString *error);

} // namespace schedules
