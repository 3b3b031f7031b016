#include "triggers/Processes.h"

#include <QByteArray>
#include <QFile>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace triggers::processes {

namespace {

QByteArray readProc(pid_t pid, const char *entry)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(entry)));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    // Both entries read here are short; a command line is cut, not awaited.
    return file.read(4096);
}

// /proc/PID/stat: "pid (comm) state ..." with the start time the 22nd field;
// the name may hold spaces and parentheses, so the fields count from its end.
// A process that has ended but is not yet reaped has ended all the same.
std::optional<unsigned long long> startTicksOf(pid_t pid)
{
    const QByteArray stat = readProc(pid, "stat");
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

bool ownedByMe(pid_t pid)
{
    struct stat info;
    const QByteArray path = QByteArrayLiteral("/proc/") + QByteArray::number(pid);
    return ::stat(path.constData(), &info) == 0 && info.st_uid == ::getuid();
}

bool isNamed(pid_t pid, const QByteArray &name)
{
    if (readProc(pid, "comm").trimmed() == name)
        return true;
    const QByteArray command = readProc(pid, "cmdline");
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

std::optional<Process> find(pid_t pid)
{
    if (const std::optional<unsigned long long> start = startTicksOf(pid))
        return Process{pid, *start};
    return std::nullopt;
}

std::vector<Process> named(const QString &name)
{
    std::vector<Process> found;
    const QByteArray wanted = name.toLocal8Bit();
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return found;
    const pid_t self = ::getpid();
    while (const dirent *entry = ::readdir(proc)) {
        const std::optional<pid_t> pid = pidIn(QString::fromLatin1(entry->d_name));
        if (!pid || *pid == self || !ownedByMe(*pid) || !isNamed(*pid, wanted))
            continue;
        if (const std::optional<Process> process = find(*pid))
            found.push_back(*process);
    }
    ::closedir(proc);
    return found;
}

bool alive(const Process &process)
{
    const std::optional<unsigned long long> start = startTicksOf(process.pid);
    return start && *start == process.startTicks;
}

bool running(const QString &target)
{
    const std::optional<pid_t> pid = pidIn(target);
    return pid ? find(*pid).has_value() : !named(target).empty();
}

} // namespace triggers::processes
