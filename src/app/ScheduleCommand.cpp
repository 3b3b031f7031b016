/*
 * Makes, lists and removes schedules kept as systemd user timers, and returns an exit code with
 * the text for each output stream instead of printing. runSchedule picks one of three paths.
 * Making checks the calendar time and the program path before it writes, and turns to the user
 * service manager only once the files are there; removing stops the timer first and then deletes
 * the files. Once files have changed, trouble with the manager is told as a message and not
 * returned as a failure.
 */
#include "app/ScheduleCommand.h"

#include "app/Calendar.h"
#include "app/CommandLine.h"
#include "app/ScheduleFiles.h"
#include "app/UserManager.h"
#include "platform/core/PrintableText.h"
#include "ui/OutsideText.h"
#include "ui/PowerActionTexts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

using namespace schedules;

// What the files or other programs say, kept to one line that cannot steer a terminal.
QString printable(const QString &text)
{
    return QString::fromStdString(platform::printableLine(text.toStdString()));
}

QString timerOf(const Schedule &schedule)
{
    // This is the unit name that the service manager is given. removeOne takes the same suffix off
    // a name typed by the user.
    return schedule.name + QLatin1String(".timer");
}

QString actionText(const Schedule &schedule)
{
    const QString verb = textsOf(schedule.action->action).verb.text();
    // This asks whether force is set at all, not whether it is true. Unset gives the bare verb,
    // true adds "forced" and false adds "plain".
    if (!schedule.force)
        return verb;
    return (*schedule.force ? QCoreApplication::translate("Schedules", "%1, forced")
                            : QCoreApplication::translate("Schedules", "%1, plain"))
        .arg(verb);
}

// One schedule on one line, the next time from systemd-analyze; a long
// calendar is cut here only, never in its timer.
QString line(const Schedule &schedule, const QString &next)
{
    // Comes first so that the action and calendar of a damaged schedule are not read. The newline
    // is added outside printable(), which keeps its text to one line.
    if (!schedule.damage.isEmpty())
        return printable(QCoreApplication::translate(
                             "Schedules", "%1: cannot be read (%2); --unschedule %1 removes it")
                             .arg(schedule.name, schedule.damage)) +
               QLatin1Char('\n');
    // An empty next time is shown as "?", so a schedule stays in the list even when its next run
    // could not be worked out.
    return printable(QCoreApplication::translate("Schedules", "%1: %2 at %3, next %4")
                         .arg(schedule.name, actionText(schedule),
                              outsideText(schedule.calendar.toStdString()),
                              next.isEmpty() ? QStringLiteral("?") : next)) +
           QLatin1Char('\n');
}

// Installed: the program that PATH finds by its name. A schedule made from
// elsewhere (a build tree) starts that file.
bool installed(const QString &programPath)
{
    // Canonical paths resolve symbolic links, so a link in PATH that leads to this file counts as
    // installed. A different file of the same name, such as an installed copy beside a build tree,
    // does not.
    const QString found = QStandardPaths::findExecutable(QFileInfo(programPath).fileName());
    return !found.isEmpty() &&
           QFileInfo(found).canonicalFilePath() == QFileInfo(programPath).canonicalFilePath();
}

// For work that could not be done though the request itself may be fine: exit status 1, with the
// problem made printable before its newline is added.
ScheduleOutcome failed(const QString &problem)
{
    return {1, {}, QStringLiteral("noctavo2: %1\n").arg(printable(problem))};
}

// For a request that the user has to change: the exit status of a bad argument, and a line that
// also says what is accepted.
ScheduleOutcome refused(const QString &problem, const QString &accepted)
{
    return {ExitBadArguments, {}, refusalLine(problem, accepted)};
}

QString calendarAccepted()
{
    return QCoreApplication::translate(
        "Schedules",
        "a systemd calendar time, such as \"Mon..Fri 23:30\", \"daily\" or \"Sat 08:00\"");
}

ScheduleOutcome make(const ScheduleRequest &request, const QString &programPath)
{
    const CalendarReading reading = readCalendar(request.calendar);
    // Not being able to check says nothing about the calendar time itself, so this is a failure
    // and not a refusal of the argument.
    if (reading.outcome == CalendarReading::Outcome::CannotCheck)
        return failed(QCoreApplication::translate("Schedules", "cannot check the calendar time: %1")
                          .arg(reading.problem));
    if (reading.outcome == CalendarReading::Outcome::NotUnderstood)
        return refused(
            QCoreApplication::translate("Schedules", "calendar time '%1' not understood (%2)")
                .arg(outsideText(request.calendar.toStdString()), reading.problem),
            calendarAccepted());
    // A time can be well formed and still lie wholly in the past, such as a date in a year gone
    // by; its timer would never fire.
    if (reading.neverComes())
        return refused(QCoreApplication::translate("Schedules", "calendar time '%1' never comes")
                           .arg(outsideText(request.calendar.toStdString())),
                       calendarAccepted());
    // Must come before write(), which puts this path into what systemd will start.
    if (!startableByPath(programPath))
        return failed(QCoreApplication::translate(
                          "Schedules", "systemd cannot start the program by its path, %1: it "
                                       "holds a quote, a backslash or a control character")
                          .arg(programPath));
    Schedule schedule;
    // The result is dereferenced below, so modeCode must be a mode that factsForMode knows.
    schedule.action = actions::factsForMode(request.modeCode);
    schedule.force = request.force;
    schedule.calendar = reading.normalized;
    // The name is built from the three fields above, so they must be set first. It uses the
    // normalized calendar, so "daily" and "00:00" reach nameFor as the same text, "*-*-*
    // 00:00:00".
    schedule.name = nameFor(*schedule.action, schedule.force, schedule.calendar);
    const QString description = QCoreApplication::translate("Schedules", "noctavo2: %1 at %2")
                                    .arg(actionText(schedule), schedule.calendar);
    const Written written = write(schedule, description, programPath);
    // A file made by someone else is reported ahead of the general write error, since its message
    // names the file that stands in the way.
    if (!written.foreign.isEmpty())
        return failed(QCoreApplication::translate(
                          "Schedules", "%1 is not of noctavo2's making: nothing was written")
                          .arg(written.foreign));
    if (!written.done)
        return failed(QCoreApplication::translate("Schedules", "cannot write the schedule: %1")
                          .arg(written.error));

    // The files are in place from here on. What follows only adds notes, and the exit code is left
    // as it is.
    ScheduleOutcome outcome;
    // The next time comes from the check made above, so the calendar is not read a second time.
    outcome.standardOutput =
        QCoreApplication::translate("Schedules", "Scheduled: %1").arg(line(schedule, reading.next));
    if (!installed(programPath))
        outcome.standardOutput +=
            QCoreApplication::translate("Schedules",
                                        "It starts %1, which is not installed: the schedule "
                                        "depends on that file staying where it is.")
                .arg(printable(programPath)) +
            QLatin1Char('\n');
    outcome.standardOutput +=
        QCoreApplication::translate("Schedules", "\"noctavo2 --unschedule %1\" removes it (do so "
                                                 "before uninstalling noctavo2).")
            .arg(schedule.name) +
        QLatin1Char('\n');
    // Only after the write: the manager has to reload before it can see a new unit file, and then
    // start the timer.
    const ManagerReply started = reloadAndStart(timerOf(schedule));
    // Having no manager is an ordinary case, as outside a login session, and is told on standard
    // output. Any other outcome short of Done goes to standard error with its reason.
    if (started.outcome == ManagerReply::Outcome::Done)
        outcome.standardOutput +=
            QCoreApplication::translate("Schedules", "The user service manager has started it.") +
            QLatin1Char('\n');
    else if (started.outcome == ManagerReply::Outcome::NoManager)
        outcome.standardOutput +=
            QCoreApplication::translate(
                "Schedules",
                "No user service manager runs now: the schedule starts with the next login.") +
            QLatin1Char('\n');
    else
        outcome.standardError =
            QCoreApplication::translate(
                "Schedules",
                "The user service manager did not start it (%1): it starts with the next login.")
                .arg(started.problem) +
            QLatin1Char('\n');
    return outcome;
}

ScheduleOutcome listAll()
{
    const QList<Schedule> schedules = list();
    // An empty list is a valid answer, so it exits with 0.
    if (schedules.isEmpty())
        return {
            0, QCoreApplication::translate("Schedules", "No schedules.") + QLatin1Char('\n'), {}};
    ScheduleOutcome outcome;
    // The next time is worked out afresh for each schedule, as it moves on with the clock.
    for (const Schedule &schedule : schedules)
        outcome.standardOutput += line(schedule, readCalendar(schedule.calendar).next);
    return outcome;
}

ScheduleOutcome removeOne(const QString &given)
{
    QString name = given;
    // The name is accepted with or without its suffix; ".timer" is six characters long.
    if (name.endsWith(QLatin1String(".timer")))
        name.chop(6);
    // Damage is not looked at here, so a schedule that read() returns as damaged is removed like
    // any other.
    const std::optional<Schedule> schedule = read(name);
    const QString accepted =
        QCoreApplication::translate("Schedules", "a name that --schedules lists");
    // read() gives nothing both for a missing timer and for one made by something else;
    // timerExists tells the two apart for the message.
    if (!schedule && timerExists(name))
        return refused(
            QCoreApplication::translate("Schedules", "'%1' is not a schedule of noctavo2's making")
                .arg(outsideText(given.toStdString())),
            accepted);
    if (!schedule)
        return refused(QCoreApplication::translate("Schedules", "there is no schedule '%1'")
                           .arg(outsideText(given.toStdString())),
                       accepted);
    // The timer is stopped while its unit file still exists. The result is only kept for now: the
    // files are removed even if the stop failed.
    const ManagerReply stopped = stop(timerOf(*schedule));
    QString error;
    if (!remove(*schedule, &error))
        return failed(QCoreApplication::translate("Schedules", "cannot remove %1").arg(error));
    ScheduleOutcome outcome;
    outcome.standardOutput =
        QCoreApplication::translate("Schedules", "Removed %1.").arg(schedule->name) +
        QLatin1Char('\n');
    // With no manager running there is nothing to reload and no loaded timer that could still
    // fire.
    if (stopped.outcome == ManagerReply::Outcome::NoManager)
        return outcome;
    // A manager that did not answer once is not waited for again.
    const ManagerReply reloaded =
        stopped.outcome == ManagerReply::Outcome::NoAnswer ? ManagerReply{} : reload();
    // A failed stop outranks a failed reload, because the timer may still fire. It also covers the
    // stop that got no answer, so the empty reply put in place of a reload is never reported.
    if (stopped.outcome != ManagerReply::Outcome::Done)
        outcome.standardError = QCoreApplication::translate(
                                    "Schedules", "The user service manager did not stop it (%1): "
                                                 "it may still fire until the next login.")
                                    .arg(stopped.problem) +
                                QLatin1Char('\n');
    else if (reloaded.outcome == ManagerReply::Outcome::Failed ||
             reloaded.outcome == ManagerReply::Outcome::NoAnswer)
        outcome.standardError = QCoreApplication::translate(
                                    "Schedules", "The user service manager did not reload (%1).")
                                    .arg(reloaded.problem) +
                                QLatin1Char('\n');
    else
        outcome.standardOutput +=
            QCoreApplication::translate("Schedules", "The user service manager has stopped it.") +
            QLatin1Char('\n');
    return outcome;
}

} // namespace

ScheduleOutcome runSchedule(const ScheduleRequest &request, const QString &programPath)
{
    switch (request.kind) {
    case ScheduleRequest::Kind::Make:
        return make(request, programPath);
    case ScheduleRequest::Kind::List:
        return listAll();
    case ScheduleRequest::Kind::Remove:
        return removeOne(request.name);
    }
    // Reached only with a value outside the three kinds. The switch has no default, which lets a
    // compiler warn when a new kind is not handled.
    return {};
}
