/*
 * Puts a calendar expression to systemd-analyze and turns what it prints into a CalendarReading.
 * The expression is screened for control characters, then handed to a child process as a single
 * argument, and the child's standard output is searched for two labels. It counts as understood
 * when the child exits normally with code 0 and a normalized form was found. Where the program is
 * missing or too slow, the outcome stays at its default, CannotCheck.
 */
#include "app/Calendar.h"

#include "ui/OutsideText.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

namespace schedules {

namespace {

constexpr int AnswerTimeoutMs = 5000;

QString shortText(const QByteArray &text)
{
    return outsideText(text.trimmed().toStdString());
}

// "  Normalized form: Mon..Fri *-*-* 23:30:00": the value after that label,
// whole: the normalised form goes into the timer as it is.
QString labelled(const QByteArray &output, const char *label)
{
    // The first line that begins with the label wins. Without one the result is empty, which for
    // the normalized form makes readCalendar answer NotUnderstood.
    for (const QByteArray &line : output.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith(label))
            return QString::fromStdString(
                platform::printableLine(trimmed.mid(qstrlen(label)).trimmed().toStdString()));
    }
    return {};
}

} // namespace

CalendarReading readCalendar(const QString &expression)
{
    CalendarReading reading;
    // A line break would let a second line of output pass for systemd's.
    for (const QChar c : expression) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            reading.outcome = CalendarReading::Outcome::NotUnderstood;
            reading.problem = QCoreApplication::translate("Schedules", "a control character");
            return reading;
        }
    }
    const QString analyzer = QStandardPaths::findExecutable(QStringLiteral("systemd-analyze"));
    if (analyzer.isEmpty()) {
        reading.problem =
            QCoreApplication::translate("Schedules", "systemd-analyze is not installed");
        return reading;
    }
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    // The "--" ends the options, so an expression that begins with a dash is still read as a
    // calendar time.
    process.start(analyzer, {QStringLiteral("calendar"), QStringLiteral("--"), expression});
    if (!process.waitForFinished(AnswerTimeoutMs)) {
        process.kill();
        // Waits for the killed child to end, so that the QProcess is not destroyed while it still
        // runs.
        process.waitForFinished(AnswerTimeoutMs);
        reading.problem =
            QCoreApplication::translate("Schedules", "systemd-analyze did not answer in time");
        return reading;
    }
    const QByteArray output = process.readAllStandardOutput();
    reading.normalized = labelled(output, "Normalized form:");
    reading.next = outsideText(labelled(output, "Next elapse:").toStdString());
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 &&
        !reading.normalized.isEmpty()) {
        reading.outcome = CalendarReading::Outcome::Understood;
        return reading;
    }
    reading.outcome = CalendarReading::Outcome::NotUnderstood;
    reading.problem = shortText(process.readAllStandardError());
    return reading;
}

} // namespace schedules
