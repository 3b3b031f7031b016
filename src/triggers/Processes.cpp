#include "triggers/Processes.h"

#include <QByteArray>
#include <QFile>

#include <dirent.h>

namespace triggers::processes {

namespace {

QByteArray readProc(const Table &table, pid_t pid, const char *entry)
{
    QFile file(QStringLiteral("%1/%2/%3").arg(table.root).arg(pid).arg(QLatin1String(entry)));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    // The entries read here are short; a command line is cut, not awaited.
    return file.read(4096);
}

// /proc/PID/stat: "pid (comm) state ..." with the start time the 22nd field;
// the name may hold spaces and parentheses, so the fields count from its end.
// A process that has ended but is not yet reaped has ended all the same.
std::optional<unsigned long long> startTicksOf(const Table &table, pid_t pid)
{
    const QByteArray stat = readProc(table, pid, "stat");
    const qsizetype nameEnd = stat.lastIndexOf(')');
    if (nameEnd < 0)
        return std::nullopt;
    const QList<QByteArray> fields = stat.mid(nameEnd + 2).split(' ');
    // Fields from the state (the 3rd) on; the start is the 22nd.
    constexpr int StartField = 22 - 3;
    if (fields.size() <= StartField || fields.first() == "Z" || fields.first() == "X")
        return std::nullopt;
    bool ok = false;
    const unsigned long long ticks = fields.at(StartField).toULongLong(&ok);
    return ok ? std::optional(ticks) : std::nullopt;
}

// The user who started it: the real uid of its status. The owner of its
// folder is the effective one, and root for a program that made itself
// undumpable (an agent keeping keys), which is still the user's.
bool ownedBy(const Table &table, pid_t pid)
{
    for (const QByteArray &line : readProc(table, pid, "status").split('\n')) {
        if (line.startsWith("Uid:")) {
            bool ok = false;
            const uint real = line.mid(4).simplified().split(' ').value(0).toUInt(&ok);
            return ok && real == table.user;
        }
    }
    return false;
}

bool isNamed(const Table &table, pid_t pid, const QByteArray &name)
{
    if (readProc(table, pid, "comm").trimmed() == name)
        return true;
    const QByteArray command = readProc(table, pid, "cmdline");
    const QByteArray first = command.left(command.indexOf('\0'));
    return !first.isEmpty() && first.mid(first.lastIndexOf('/') + 1) == name;
}

} // namespace

std::optional<pid_t> pidIn(const QString &text)
{
    if (text.isEmpty() || text.size() > 10)
        return std::nullopt;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    const long long value = text.toLongLong();
    return value > 0 && value <= 0x7fffffff ? std::optional(pid_t(value)) : std::nullopt;
}

std::optional<Process> find(pid_t pid, const Table &table)
{
    if (const std::optional<unsigned long long> start = startTicksOf(table, pid))
        return Process{pid, *start};
    return std::nullopt;
}

std::vector<Process> named(const QString &name, const Table &table)
{
    std::vector<Process> found;
    const QByteArray wanted = name.toLocal8Bit();
    DIR *proc = ::opendir(QFile::encodeName(table.root).constData());
    if (!proc)
        return found;
    const pid_t self = ::getpid();
    while (const dirent *entry = ::readdir(proc)) {
        const std::optional<pid_t> pid = pidIn(QString::fromLatin1(entry->d_name));
        if (!pid || *pid == self || !ownedBy(table, *pid) || !isNamed(table, *pid, wanted))
            continue;
        if (const std::optional<Process> process = find(*pid, table))
            found.push_back(*process);
    }
    ::closedir(proc);
    return found;
}

bool alive(const Process &process, const Table &table)
{
    const std::optional<unsigned long long> start = startTicksOf(table, process.pid);
    return start && *start == process.startTicks;
}

bool running(const QString &target, const Table &table)
{
    const std::optional<pid_t> pid = pidIn(target);
    return pid ? find(*pid, table).has_value() : !named(target, table).empty();
}

} // namespace triggers::processes
