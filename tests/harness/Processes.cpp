/*
 * Helpers for child processes and for waiting on them, each wait bounded by a time limit.
 */
#include "harness/Processes.h"

#include <QDeadlineTimer>
#include <QThread>

#include <unistd.h>

namespace harness {

bool waitForLine(QProcess &process, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!process.canReadLine()) {
        if (process.state() != QProcess::Running || deadline.hasExpired())
            return false;
        // At least 1 ms, as the deadline can pass between the check above and this call.
        process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    }
    return true;
}

void giveOwnProcessGroup(QProcess &process)
{
    // Runs in the child between fork and exec, so the group is set before the program's own code
    // begins.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
}

void signalProcess(QProcess &process, int signal)
{
    if (process.state() == QProcess::Running)
        ::kill(pid_t(process.processId()), signal);
}

void endProcess(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    // A stopped process acts on SIGTERM only once it is continued.
    signalProcess(process, SIGCONT);
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    // The condition is tried before the clock, so it is checked at least once even with a limit of
    // 0.
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
    return true;
}

} // namespace harness
