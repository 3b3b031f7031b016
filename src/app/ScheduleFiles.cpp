/*
 * Stores each schedule as a pair of systemd user units and a link, and reads schedules back from
 * the timer files alone. actionOptions() supplies the options for the mark line, for the hash in
 * the name and for the service's command, so the three agree. write() and remove() use the mark to
 * tell these units from others of the same name. Text put into a unit is escaped for systemd on
 * the way in, and read() undoes this for the calendar.
 */
#include "app/ScheduleFiles.h"

#include "platform/core/PrintableText.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace schedules {

namespace {

// The mark of our own units, holding what the service starts the program with.
const QString MarkKey = QStringLiteral("X-Noctavo2-Schedule=");
// Must match the key that timerText() writes, because read() finds the calendar by it.
const QString CalendarKey = QStringLiteral("OnCalendar=");
const QString WantsFolder = QStringLiteral("timers.target.wants");

QString path(const QString &name, const char *suffix)
{
    return QDir(unitFolder()).filePath(name + QLatin1String(suffix));
}

// The folder belongs to the target that timerText() names in WantedBy; the two have to change
// together.
QString linkPath(const QString &name)
{
    return QDir(unitFolder())
        .filePath(WantsFolder + QLatin1Char('/') + name + QLatin1String(".timer"));
}

// Written into both units and hashed by nameFor(). A change to its format would give the same
// schedule a new name, and making it again would leave the old units beside the new ones.
QString markLine(const Schedule &schedule)
{
    return MarkKey + actionOptions(schedule).join(QLatin1Char(' '));
}

// The value of key in the file's lines, if the file is ours; none otherwise.
std::optional<QString> ourValue(const QString &file, const QString &key)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The mark may stand before or after the key, so the lines are all searched before deciding.
    // If a key occurs twice, the last value wins.
    bool ours = false;
    std::optional<QString> value;
    // Units are small; one that is not is not ours.
    for (const QByteArray &raw : in.read(64 * 1024).split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        ours = ours || line.startsWith(MarkKey);
        if (line.startsWith(key))
            value = line.mid(key.size());
    }
    return ours ? value : std::nullopt;
}

// QFileInfo::exists() follows links and is false for one whose target is gone. The second test
// finds such a link, which still occupies the name.
bool exists(const QString &file)
{
    return QFileInfo(file).exists() || QFileInfo(file).isSymLink();
}

// A file that cannot be opened counts as not ours, so write() and remove() leave it alone.
bool isOurs(const QString &file)
{
    return ourValue(file, MarkKey).has_value();
}

// QSaveFile writes to a temporary file and replaces the real one only in commit(). A failure
// before that leaves the former content in place.
bool writeFile(const QString &file, const QString &text, QString *error)
{
    QSaveFile out(file);
    if (out.open(QIODevice::WriteOnly) && out.write(text.toUtf8()) >= 0 && out.commit())
        return true;
    *error = file + QLatin1String(": ") + out.errorString();
    return false;
}

// As `systemctl --user enable` links it, made beside and renamed into place.
bool writeLink(const QString &target, const QString &link, QString *error)
{
    const QString scratch = link + QLatin1String(".new");
    // A scratch link left by an interrupted run would make QFile::link() fail, since it does not
    // overwrite.
    QFile::remove(scratch);
    if (QFile::link(target, scratch) && std::rename(QFile::encodeName(scratch).constData(),
                                                    QFile::encodeName(link).constData()) == 0)
        return true;
    QFile::remove(scratch);
    *error = link + QLatin1String(": ") + QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

// Rebuilds a schedule from the value of the mark. Unknown options are skipped, but without a known
// action there is no schedule. The action points into PowerActionTable and is not owned.
std::optional<Schedule> fromMark(const QString &name, const QString &options,
                                 const QString &calendar)
{
    Schedule schedule{name, nullptr, std::nullopt, calendar};
    for (const QString &option : options.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (option == QLatin1String("--force") || option == QLatin1String("--no-force")) {
            // "--force" gives 1 and "--no-force" gives 0; with neither, force stays unset, which
            // is a third state and not the same as 0.
            schedule.force = option == QLatin1String("--force") ? 1 : 0;
            continue;
        }
        for (const actions::PowerActionFacts &facts : actions::PowerActionTable) {
            if (option == QLatin1String("--") + QLatin1String(facts.optionName))
                schedule.action = &facts;
        }
    }
    if (!schedule.action)
        return std::nullopt;
    return schedule;
}

} // namespace

// An unset or empty variable is not an absolute path either, so it takes the same fallback as a
// relative one.
QString unitFolder()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QDir::isAbsolutePath(config))
        config = QDir::homePath() + QLatin1String("/.config");
    return config + QLatin1String("/systemd/user");
}

QString nameFor(const actions::PowerActionFacts &action, std::optional<int> force,
                const QString &calendar)
{
    // The name is left empty because it is what is being computed; markLine() does not use it.
    const Schedule schedule{{}, &action, force, calendar};
    const QByteArray what = (markLine(schedule) + QLatin1Char('\n') + calendar).toUtf8();
    // The first 8 hex digits keep 32 bits of the hash. read() accepts exactly this form, so the
    // length here and its pattern must change together.
    const QByteArray hash = QCryptographicHash::hash(what, QCryptographicHash::Sha256).toHex();
    return QStringLiteral("noctavo2-%1-%2")
        .arg(QLatin1String(action.optionName), QLatin1String(hash.left(8)));
}

QStringList actionOptions(const Schedule &schedule)
{
    QStringList options{QLatin1String("--") + QLatin1String(schedule.action->optionName)};
    if (schedule.force)
        options << (*schedule.force ? QStringLiteral("--force") : QStringLiteral("--no-force"));
    return options;
}

// systemd expands "%" specifiers in unit values, so each one is doubled: "50%" is written as
// "50%%". The text is also kept to one line, as a line break would end the value and start another
// entry.
QString unitValue(const QString &text)
{
    QString value = QString::fromStdString(platform::printableLine(text.toStdString()));
    return value.replace(QLatin1Char('%'), QLatin1String("%%"));
}

// Quoted, with C escapes: a blank, a quote or a backslash stays in the one
// argument; "$" and "%" would otherwise expand.
QString execArgument(const QString &argument)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\') + c;
        else if (c == QLatin1Char('%') || c == QLatin1Char('$'))
            quoted += QString(2, c);
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            quoted += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            quoted += c;
    }
    return quoted + QLatin1Char('"');
}

// A relative path is refused too. make() asks this before write(), because execPath() adds quotes
// but escapes only "%".
bool startableByPath(const QString &path)
{
    return QDir::isAbsolutePath(path) && std::none_of(path.begin(), path.end(), [](QChar c) {
               return c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('\\') ||
                      c.unicode() < 0x20 || c.unicode() == 0x7f;
           });
}

// The program's own path takes no variables, only specifiers.
QString execPath(const QString &path)
{
    return QLatin1Char('"') + QString(path).replace(QLatin1Char('%'), QLatin1String("%%")) +
           QLatin1Char('"');
}

// Persistent=false means that a time missed while the timer was not running is not made up for
// later. The "X-" prefix of the mark line makes systemd ignore it. A single arg() call fills all
// places, so a "%1" within a value is not replaced.
QString timerText(const Schedule &schedule, const QString &description)
{
    return QStringLiteral("# Made by noctavo2; \"noctavo2 --unschedule %1\" removes it.\n"
                          "[Unit]\n"
                          "Description=%2\n"
                          "%3\n"
                          "\n"
                          "[Timer]\n"
                          "OnCalendar=%4\n"
                          "Persistent=false\n"
                          "\n"
                          "[Install]\n"
                          "WantedBy=timers.target\n")
        .arg(schedule.name, unitValue(description), markLine(schedule),
             unitValue(schedule.calendar));
}

QString serviceText(const Schedule &schedule, const QString &description,
                    const QString &programPath)
{
    // A minute's count started at once: the warning comes with it.
    QStringList arguments = actionOptions(schedule);
    arguments << QStringLiteral("1m") << QStringLiteral("--go");
    // The path comes first and has its own quoting; the rest go through execArgument(). For /opt/p
    // with force set to 1, the line ends in "--force" "1m" "--go", after the path and the action.
    QStringList exec{execPath(programPath)};
    for (const QString &argument : std::as_const(arguments))
        exec << execArgument(argument);
    return QStringLiteral("# Made by noctavo2; \"noctavo2 --unschedule %1\" removes it.\n"
                          "[Unit]\n"
                          "Description=%2\n"
                          "%3\n"
                          "\n"
                          "[Service]\n"
                          "Type=exec\n"
                          "ExecStart=%4\n")
        .arg(schedule.name, unitValue(description), markLine(schedule),
             exec.join(QLatin1Char(' ')));
}

// Looks at all three names before it changes anything, so a foreign file found at the last one
// still leaves the others untouched. Units with the mark are overwritten.
Written write(const Schedule &schedule, const QString &description, const QString &programPath)
{
    const QString timer = path(schedule.name, ".timer");
    const QString service = path(schedule.name, ".service");
    const QString link = linkPath(schedule.name);
    Written written;
    for (const QString &file : {timer, service}) {
        if (exists(file) && !isOurs(file)) {
            written.foreign = file;
            return written;
        }
    }
    // A link carries no mark, so its target decides. An ordinary file under this name has no link
    // target and therefore counts as foreign as well.
    if (exists(link) && QFileInfo(link).symLinkTarget() != QFileInfo(timer).absoluteFilePath()) {
        written.foreign = link;
        return written;
    }
    // The wanted folder lies inside the unit folder, so this creates both. Without it the first
    // schedule of a new user could not be written.
    if (!QDir().mkpath(QFileInfo(link).path())) {
        written.error = QFileInfo(link).path();
        return written;
    }
    // The service before the timer that starts it, the link last.
    written.done =
        writeFile(service, serviceText(schedule, description, programPath), &written.error) &&
        writeFile(timer, timerText(schedule, description), &written.error) &&
        (exists(link) || writeLink(timer, link, &written.error));
    return written;
}

// Returns nothing unless the name has the right form and the timer holds both the mark and a
// calendar. The service file is not looked at.
std::optional<Schedule> read(const QString &name)
{
    static const QRegularExpression ourName(
        QRegularExpression::anchoredPattern(QStringLiteral("noctavo2-[a-z]+-[0-9a-f]{8}")));
    // The whole name must match, so one with a slash or a dot is turned away before it becomes
    // part of a path.
    if (!ourName.match(name).hasMatch())
        return std::nullopt;
    const QString timer = path(name, ".timer");
    const std::optional<QString> options = ourValue(timer, MarkKey);
    const std::optional<QString> calendar = ourValue(timer, CalendarKey);
    if (!options || !calendar)
        return std::nullopt;
    // Reverses the doubling done by unitValue(), so the calendar is again the text that was passed
    // to write().
    return fromMark(name, *options,
                    QString(*calendar).replace(QLatin1String("%%"), QLatin1String("%")));
}

QList<Schedule> list()
{
    QList<Schedule> schedules;
    const QStringList timers =
        QDir(unitFolder()).entryList({QStringLiteral("noctavo2-*.timer")}, QDir::Files, QDir::Name);
    // The file pattern is wider than the form of our names; read() drops what does not fit or has
    // no mark, without reporting it.
    for (const QString &timer : timers) {
        if (const std::optional<Schedule> schedule = read(QFileInfo(timer).completeBaseName()))
            schedules << *schedule;
    }
    return schedules;
}

// The timer's mark is not tested here: the schedule should come from read(), which has found it. A
// file that is already missing counts as removed.
bool remove(const Schedule &schedule, QString *error)
{
    const QString timer = path(schedule.name, ".timer");
    const QString service = path(schedule.name, ".service");
    const QString link = linkPath(schedule.name);
    for (const QString &file : {link, timer, service}) {
        // What is not ours stays: a service, or a link to another unit.
        if (file == service && exists(file) && !isOurs(file))
            continue;
        if (file == link && QFileInfo(link).symLinkTarget() != QFileInfo(timer).absoluteFilePath())
            continue;
        // Stops at the first file that cannot be removed and names it; those removed before it are
        // not restored.
        if (exists(file) && !QFile::remove(file)) {
            *error = file;
            return false;
        }
    }
    return true;
}

} // namespace schedules
