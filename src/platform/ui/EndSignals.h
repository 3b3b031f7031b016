#pragma once

#include <QObject>

#include <functional>

namespace platform {

// SIGTERM, SIGHUP (the terminal the program was started from closed) and
// SIGINT reach onEnd on this thread's event loop, with the signal's number.
// The handler itself only writes the number to a pipe. Each signal is taken
// once: a second of the same kind has its default effect, so a program that
// no longer reads the pipe can still be ended. A signal ignored at start
// (nohup) stays ignored. One object at a time.
class EndSignals : public QObject
{
public:
    explicit EndSignals(std::function<void(int signal)> onEnd, QObject *parent = nullptr);
    ~EndSignals() override;

private:
    void readPending();

    std::function<void(int)> m_onEnd;
};

} // namespace platform
