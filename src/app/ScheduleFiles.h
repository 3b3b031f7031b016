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
    QString damage;   // why it cannot fire, if its files are damaged: then only its name is known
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

// Writes each file whole under a scratch name of this process's own and
// renames it into place (a link there is replaced, never written through),
// and none while one of that name is not ours. A failed write takes back the
// files it added.
Written write(const Schedule &schedule, const QString &description, const QString &programPath);

// Ours only: none for a name we did not make. Empty, unreadable or missing
// files of ours (what a failed write leaves) make a damaged schedule, still
// ours to list, remove and make again; a FIFO or another's file is not ours.
std::optional<Schedule> read(const QString &name);
QList<Schedule> list();
// Whether a timer of that name stands among the user's units (read() says
// whether it is ours).
bool timerExists(const QString &name);
// The link first, so that what is left of a failed removal never starts.
bool remove(const Schedule &schedule, QString *error);

} // namespace schedules
