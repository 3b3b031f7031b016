/*
 * Keeps recurring power actions as systemd user units, with no store besides: a schedule is
 * rebuilt from the text of its timer. A name is derived from the action, the force choice and the
 * calendar, and the units' paths from the name. Writing puts down service, timer and link in that
 * order; listing gathers candidate names and turns them back into schedules, whole or damaged. The
 * mark line ties these together: it is written into both units and looked for before a unit is
 * replaced, reported or removed. Nothing here tells systemd of a change; that takes a separate
 * reload.
 */
#include "app/ScheduleFiles.h"

#include "platform/core/PrintableText.h"
#include "settings/StoreFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace schedules {

namespace {

// The mark of our own units, holding what the service starts the program with.
const QString MarkKey = QStringLiteral("X-Noctavo2-Schedule=");
// timerText spells this key out in its own literal, so the two must change together, or read()
// finds no calendar and reports its timers as incomplete.
const QString CalendarKey = QStringLiteral("OnCalendar=");
const QString WantsFolder = QStringLiteral("timers.target.wants");
// Units are small; one that is not is not ours.
constexpr qsizetype LargestUnit = 64 * 1024;

// The name is joined as it is, so a slash in it could lead out of the unit folder; read() and
// timerExists() turn such names away first.
QString path(const QString &name, const char *suffix)
{
    return QDir(unitFolder()).filePath(name + QLatin1String(suffix));
}

QString linkPath(const QString &name)
{
    return QDir(unitFolder())
        .filePath(WantsFolder + QLatin1Char('/') + name + QLatin1String(".timer"));
}

// nameFor hashes this very line, so changing its form gives the same action a new name, and units
// under the old name are no longer replaced by a new write.
QString markLine(const Schedule &schedule)
{
    return MarkKey + actionOptions(schedule).join(QLatin1Char(' '));
}

// What stands where a unit of ours would be.
struct Unit
{
    enum class Found
    {
        Missing,
        Ours,
        Damaged, // empty or unreadable: what a failed write of ours leaves
        Foreign  // another's text, or no regular file (a FIFO, a folder, a dangling link)
    };

    Found found = Found::Missing;
    QString text;
    QString problem; // why a damaged unit cannot be read
};

// The mark counts only at the very start of a line; in the middle of one, say within a
// description, it proves nothing.
bool marked(const QString &text)
{
    return text.startsWith(MarkKey) || text.contains(QLatin1Char('\n') + MarkKey);
}

// Read without blocking (a FIFO is no unit), through a link to a regular file.
Unit inspect(const QString &file)
{
    switch (storefile::kindOf(file, true)) {
    case storefile::Kind::Missing:
        return {};
    case storefile::Kind::Other:
        return {Unit::Found::Foreign, {}, {}};
    case storefile::Kind::Regular:
        break;
    }
    // Asked before reading, so that a huge file is not loaded just to be refused. Exactly 65536
    // bytes still passes.
    if (QFileInfo(file).size() > LargestUnit)
        return {Unit::Found::Foreign, {}, {}};
    QByteArray bytes;
    QString error;
    if (!storefile::readAll(file, &bytes, &error))
        return {Unit::Found::Damaged, {}, error};
    if (bytes.isEmpty())
        return {Unit::Found::Damaged, {}, QCoreApplication::translate("Schedules", "empty")};
    const QString text = QString::fromUtf8(bytes);
    if (!marked(text))
        return {Unit::Found::Foreign, {}, {}};
    return {Unit::Found::Ours, text, {}};
}

bool oursOrDamaged(const Unit &unit)
{
    return unit.found == Unit::Found::Ours || unit.found == Unit::Found::Damaged;
}

// The last line with the key wins, and a key with nothing after it gives an empty string, not
// none. Trimming lets "  OnCalendar=daily" give "daily".
std::optional<QString> value(const QString &text, const QString &key)
{
    std::optional<QString> found;
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(key))
            found = line.mid(key.size());
    }
    return found;
}

// QFileInfo::exists() follows links and is false for a dangling one, which still occupies the
// name; hence the second question.
bool exists(const QString &file)
{
    return QFileInfo(file).exists() || QFileInfo(file).isSymLink();
}

// The path with its folder's links resolved; the file itself need not be there.
QString resolved(const QString &file)
{
    const QFileInfo info(file);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    // canonicalFilePath() is empty for a folder that is not there, and then the plain absolute
    // path has to do. If /home/a/.config links to /data/c, /home/a/.config/x.timer becomes
    // /data/c/x.timer.
    return folder.isEmpty() ? info.absoluteFilePath() : folder + QLatin1Char('/') + info.fileName();
}

// What stands at a timer's link: from one look, so that another process
// making the same link meanwhile is not taken for another's.
enum class Link
{
    Missing,
    ToTimer, // however either path is reached
    Other
};

Link linkAt(const QString &link, const QString &timer)
{
    const QFileInfo info(link);
    if (!info.isSymLink())
        return info.exists() ? Link::Other : Link::Missing;
    // Comparing the resolved paths works even when the timer is gone and the link dangles, which
    // read() and remove() rely on. The second test needs both files and catches a link that gets
    // there through further links; without the check for empty, two missing files would count as
    // the same one.
    const bool toTimer = resolved(info.symLinkTarget()) == resolved(timer) ||
                         (!info.canonicalFilePath().isEmpty() &&
                          info.canonicalFilePath() == QFileInfo(timer).canonicalFilePath());
    return toTimer ? Link::ToTimer : Link::Other;
}

bool writeFile(const QString &file, const QString &text, QString *error)
{
    if (storefile::replaceWhole(file, text.toUtf8(), error))
        return true;
    *error = file + QLatin1String(": ") + *error;
    return false;
}

// As `systemctl --user enable` links it, made beside under a name of this
// process's own and renamed into place.
bool writeLink(const QString &target, const QString &link, QString *error)
{
    const QString scratch = storefile::newTextName(link) +
                            QString::number(QRandomGenerator::global()->generate64(), 36);
    // rename() replaces an existing link in one step, so there is no moment without one, and it
    // stays within one folder, hence one file system. QFile::link alone would fail where the name
    // is taken.
    if (QFile::link(target, scratch) && std::rename(QFile::encodeName(scratch).constData(),
                                                    QFile::encodeName(link).constData()) == 0)
        return true;
    *error = link + QLatin1String(": ") + QString::fromLocal8Bit(std::strerror(errno));
    // Removed only after errno has been put into words, since this call may change it.
    QFile::remove(scratch);
    return false;
}

const actions::PowerActionFacts *actionNamed(const QString &option)
{
    // By reference: the pointer returned must lead into the table itself, not to a copy that ends
    // with the loop.
    for (const actions::PowerActionFacts &facts : actions::PowerActionTable) {
        if (option == QLatin1String(facts.optionName))
            return &facts;
    }
    return nullptr;
}

// Reads back what actionOptions wrote. Unknown words are skipped and a later option overrides an
// earlier one, but without a known action there is no schedule, which read() reports as
// incomplete.
std::optional<Schedule> fromMark(const QString &name, const QString &options,
                                 const QString &calendar)
{
    Schedule schedule{name, nullptr, std::nullopt, calendar, {}};
    for (const QString &option : options.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (option == QLatin1String("--force") || option == QLatin1String("--no-force"))
            schedule.force = option == QLatin1String("--force") ? 1 : 0;
        else if (const auto *facts = actionNamed(option.mid(2));
                 option.startsWith(QLatin1String("--")) && facts)
            schedule.action = facts;
    }
    if (!schedule.action)
        return std::nullopt;
    return schedule;
}

// What is left of a schedule whose timer cannot be read: known by its name alone.
Schedule damaged(const QString &name, const QString &problem)
{
    // The action is the part between the first two hyphens: "noctavo2-abc-0123abcd" gives "abc".
    // It stays null when the table has no such option, so look at the damage before using the
    // action.
    return {name, actionNamed(name.section(QLatin1Char('-'), 1, 1)), std::nullopt, {}, problem};
}

} // namespace

QString unitFolder()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An unset or empty variable is not absolute either, so it takes the same way to ~/.config as
    // a relative one.
    if (!QDir::isAbsolutePath(config))
        config = QDir::homePath() + QLatin1String("/.config");
    return config + QLatin1String("/systemd/user");
}

QString nameFor(const actions::PowerActionFacts &action, std::optional<int> force,
                const QString &calendar)
{
    const Schedule schedule{{}, &action, force, calendar, {}};
    // The name can stay empty here, as markLine uses only the action and the force choice. The
    // calendar is hashed as given, so two spellings of the same times get two names.
    const QByteArray what = (markLine(schedule) + QLatin1Char('\n') + calendar).toUtf8();
    const QByteArray hash = QCryptographicHash::hash(what, QCryptographicHash::Sha256).toHex();
    // The shape must keep matching the pattern in read(): lower-case letters for the option, then
    // eight hex digits, the first 32 bits of the hash. A name of another shape would be written
    // but not listed.
    return QStringLiteral("noctavo2-%1-%2")
        .arg(QLatin1String(action.optionName), QLatin1String(hash.left(8)));
}

QStringList actionOptions(const Schedule &schedule)
{
    // The action must not be null, which it can be in a damaged schedule.
    QStringList options{QLatin1String("--") + QLatin1String(schedule.action->optionName)};
    if (schedule.force)
        options << (*schedule.force ? QStringLiteral("--force") : QStringLiteral("--no-force"));
    return options;
}

// systemd expands "%" specifiers in unit values, so "5%" is written as "5%%"; read() halves them
// again for the calendar.
QString unitValue(const QString &text)
{
    QString value = QString::fromStdString(platform::printableLine(text.toStdString()));
    return value.replace(QLatin1Char('%'), QLatin1String("%%"));
}

// Quoted, with C escapes: a blank, a quote or a backslash stays in the one
// argument; "$" and "%" would otherwise expand.
QString execArgument(const QString &argument)
{
    // For example a"b$ becomes "a\"b$$", and a tab becomes \x09.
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
    // Quotes and backslashes are not escaped here, so the path must have passed startableByPath
    // first.
    return QLatin1Char('"') + QString(path).replace(QLatin1Char('%'), QLatin1String("%%")) +
           QLatin1Char('"');
}

// The values go in by one arg() call, which fills the places in a single pass: a "%1" within a
// description is not taken for a place. systemd ignores keys that begin with "X-", so the mark can
// stand in [Unit]. Persistent=false means that a time missed while the machine was off is not made
// up for later.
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
    // With an action "abc" and force 1, the line ends up as the quoted path followed by "--abc"
    // "--force" "1m" "--go", each in its own quotes.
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

Written write(const Schedule &schedule, const QString &description, const QString &programPath)
{
    const QString timer = path(schedule.name, ".timer");
    const QString service = path(schedule.name, ".service");
    const QString link = linkPath(schedule.name);
    Written written;
    QStringList made; // what this write adds, taken back if it fails
    // Both units and the link are looked at before anything is written, so a foreign one leaves
    // the folder untouched. A damaged unit passes and is written anew.
    for (const QString &file : {service, timer}) {
        const Unit unit = inspect(file);
        if (unit.found == Unit::Found::Foreign) {
            written.foreign = file;
            return written;
        }
        if (unit.found == Unit::Found::Missing)
            made << file;
    }
    const Link linked = linkAt(link, timer);
    if (linked == Link::Other) {
        written.foreign = link;
        return written;
    }
    // This makes the unit folder too, being the parent of the links' folder.
    if (!QDir().mkpath(QFileInfo(link).path())) {
        written.error = QFileInfo(link).path();
        return written;
    }
    // The service before the timer that starts it, the link last.
    written.done =
        writeFile(service, serviceText(schedule, description, programPath), &written.error) &&
        writeFile(timer, timerText(schedule, description), &written.error) &&
        (linked == Link::ToTimer || writeLink(timer, link, &written.error));
    // The link comes last, so when a step fails there is no new link to take back. Units that
    // stood here before are not in the list and are not deleted.
    if (!written.done) {
        for (const QString &file : std::as_const(made))
            QFile::remove(file);
    }
    return written;
}

std::optional<Schedule> read(const QString &name)
{
    // Anchored, so the whole name must fit; this also keeps slashes and dots out of the paths
    // built from it.
    static const QRegularExpression ourName(
        QRegularExpression::anchoredPattern(QStringLiteral("noctavo2-[a-z]+-[0-9a-f]{8}")));
    if (!ourName.match(name).hasMatch())
        return std::nullopt;
    const QString timer = path(name, ".timer");
    const Unit unit = inspect(timer);
    switch (unit.found) {
    case Unit::Found::Foreign:
        return std::nullopt;
    case Unit::Found::Ours: {
        const std::optional<QString> options = value(unit.text, MarkKey);
        const std::optional<QString> calendar = value(unit.text, CalendarKey);
        const std::optional<Schedule> schedule =
            options && calendar
                ? fromMark(name, *options,
                           QString(*calendar).replace(QLatin1String("%%"), QLatin1String("%")))
                : std::nullopt;
        // A timer whose service is gone or empty starts nothing.
        const Unit service = inspect(path(name, ".service"));
        if (schedule && service.found == Unit::Found::Damaged)
            return damaged(name, service.problem);
        if (schedule && service.found == Unit::Found::Missing)
            return damaged(name,
                           QCoreApplication::translate("Schedules", "its service is missing"));
        if (schedule)
            return schedule;
        return damaged(name, QCoreApplication::translate("Schedules", "incomplete"));
    }
    // An empty or unreadable timer shows no mark; the shape of its name is all that makes it ours.
    case Unit::Found::Damaged:
        return damaged(name, unit.problem);
    case Unit::Found::Missing:
        break;
    }
    // A service or a link of ours without its timer never fires, but is ours to remove.
    if (!oursOrDamaged(inspect(path(name, ".service"))) &&
        linkAt(linkPath(name), timer) != Link::ToTimer)
        return std::nullopt;
    return damaged(name, QCoreApplication::translate("Schedules", "its timer is missing"));
}

QList<Schedule> list()
{
    // QDir::System brings in dangling links and FIFOs as well. The names hold no dot, so cutting
    // at the first one leaves the bare name.
    const QDir units(unitFolder());
    const auto names = [](const QDir &folder, const QString &pattern) {
        QStringList found;
        for (const QString &file :
             folder.entryList({pattern}, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            found << file.section(QLatin1Char('.'), 0, 0);
        return found;
    };
    // Three sources, since a broken-off write or removal may leave just one of the files. A whole
    // schedule turns up three times and is reduced to one.
    QStringList all = names(units, QStringLiteral("noctavo2-*.timer")) +
                      names(units, QStringLiteral("noctavo2-*.service")) +
                      names(QDir(units.filePath(WantsFolder)), QStringLiteral("noctavo2-*.timer"));
    all.sort();
    all.removeDuplicates();
    QList<Schedule> schedules;
    for (const QString &name : std::as_const(all)) {
        // The wildcards are wider than our names; read() drops what is not ours.
        if (const std::optional<Schedule> schedule = read(name))
            schedules << *schedule;
    }
    return schedules;
}

bool timerExists(const QString &name)
{
    // An empty name would ask for a file called ".timer", and a slash could reach outside the
    // folder.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && exists(path(name, ".timer"));
}

bool remove(const Schedule &schedule, QString *error)
{
    const QString timer = path(schedule.name, ".timer");
    const QString service = path(schedule.name, ".service");
    const QString link = linkPath(schedule.name);
    // Missing files are passed over, so a removal that stopped halfway can be run again. Each file
    // is judged at its turn, the link while the timer still stands.
    for (const QString &file : {link, timer, service}) {
        // What is not ours stays: a service, or a link to another unit.
        const bool ours =
            file == link ? linkAt(link, timer) == Link::ToTimer : oursOrDamaged(inspect(file));
        if (ours && !QFile::remove(file)) {
            *error = file;
            return false;
        }
    }
    return true;
}

} // namespace schedules
