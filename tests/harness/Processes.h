#pragma once

#include <QProcess>

#include <csignal>
#include <functional>

namespace harness {

// Waits until the child has written a whole line to its standard output.
bool waitForLine(QProcess &process, int timeoutMs);
// Starts the child in a process group of its own. A child the tests stop
// (SIGSTOP) would otherwise die of the SIGHUP the kernel sends a stopped
// group that loses its last tie to the session, which an unrelated exit in
// the runner's group can bring about.
void giveOwnProcessGroup(QProcess &process);
// Sends a signal to the child, if it runs.
void signalProcess(QProcess &process, int signal);
// Ends the child: SIGTERM, then SIGKILL if it does not go within a few seconds.
void endProcess(QProcess &process);
// Polls until the condition holds or the time is up; true if it holds.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs);

} // namespace harness
