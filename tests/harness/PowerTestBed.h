#pragma once

#include "harness/PrivateBus.h"
#include "harness/StandIns.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <functional>

namespace harness {

// What a power call did, seen from outside.
struct PowerCall
{
    int result = 0;
    QStringList errorLines; // what it wrote to standard error
    qint64 elapsedMs = 0;
};

// What a program run by a test did.
struct ProgramRun
{
    bool finished = false; // false: it was still running at the time limit and was killed
    int exitCode = -1;
    QStringList errorLines;
};

// Everything a power request can reach, private to one test process: a system
// bus with the stand-in login manager and a session bus. While the bed runs,
// this process's bus addresses point at it, and every power call a test makes
// goes through call() or run(), which refuse any other bus.
class PowerTestBed
{
public:
    PowerTestBed();

    // Starts both buses and the login manager and points
    // DBUS_SYSTEM_BUS_ADDRESS and DBUS_SESSION_BUS_ADDRESS at them.
    bool start(QString *error);

    PrivateBus &systemBus() { return m_systemBus; }
    PrivateBus &sessionBus() { return m_sessionBus; }
    StandInLoginManager &loginManager() { return m_loginManager; }

    // Brings back whatever a test case stopped or froze.
    bool recover(QString *error);

    // Aborts the whole test run unless the bus addresses in effect are this bed's.
    void requireOwnBuses() const;
    bool ownBusesIn(const QProcessEnvironment &environment) const;

    // Makes a power call in this process, standard error captured.
    PowerCall call(const std::function<int()> &powerCall) const;
    // Runs a program with this bed's buses, the rest of the environment from
    // this process with the additions given; kills it at the time limit.
    // whileRunning, when given, is called once it has started.
    ProgramRun run(const QString &program, const QProcessEnvironment &additions, int timeLimitMs,
                   const std::function<void(QProcess &)> &whileRunning = {}) const;

private:
    PrivateBus m_systemBus;
    PrivateBus m_sessionBus;
    StandInLoginManager m_loginManager;
    bool m_started = false;
};

} // namespace harness
