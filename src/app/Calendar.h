#pragma once

#include <QString>

// systemd's calendar expressions, read by systemd-analyze itself.
namespace schedules {

struct CalendarReading
{
    enum class Outcome
    {
        Understood,
        NotUnderstood, // what systemd-analyze said is in problem
        CannotCheck    // it could not be run, or did not answer in time
    };

    Outcome outcome = Outcome::CannotCheck;
    QString normalized; // systemd's own form of the expression, whole however long
    QString next;       // when it next comes, as systemd-analyze says it ("never" if never)
    QString problem;    // short and printable

    // An expression whose times have all passed or never exist (Feb 30).
    bool neverComes() const { return next == QLatin1String("never"); }
};

// Runs `systemd-analyze calendar` (as an argument list, no shell), waiting
// a few seconds at most.
CalendarReading readCalendar(const QString &expression);

} // namespace schedules
