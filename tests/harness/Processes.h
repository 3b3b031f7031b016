#pragma once

#include <QProcess>

#include <csignal>
#include <functional>

namespace harness {

// Waits until the child has written a whole line to its standard output.
bool waitForLine(QProcess &process, int timeoutMs);
// Sends a signal to the child, if it runs.
void signalProcess(QProcess &process, int signal);
// Ends the child: SIGTERM, then SIGKILL if it does not go within a few seconds.
void endProcess(QProcess &process);
// Polls until the condition holds or the time is up; true if it holds.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs);

} // namespace harness
