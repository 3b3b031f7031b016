#include "harness/PowerTestBed.h"

#include "support/StderrCapture.h"

#include <QElapsedTimer>
#include <QProcess>

#include <cstdlib>

namespace harness {

namespace {

const QString SystemBusVariable = QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS");
const QString SessionBusVariable = QStringLiteral("DBUS_SESSION_BUS_ADDRESS");

// Empty lines are dropped: "a\n\nb\n" gives two entries, and no output gives an empty list.
QStringList linesOf(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

PowerTestBed::PowerTestBed()
    : m_systemBus(PrivateBus::Kind::System), m_sessionBus(PrivateBus::Kind::Session),
      m_loginManager(m_systemBus)
{
}

bool PowerTestBed::start(QString *error)
{
    // The login manager lives on the system bus, so that bus comes first. The variables are set
    // only after all three have started, so a failed start leaves this process's environment as it
    // was.
    if (!m_systemBus.start(error) || !m_sessionBus.start(error) || !m_loginManager.start(error))
        return false;
    qputenv(SystemBusVariable.toLatin1(), m_systemBus.address().toUtf8());
    qputenv(SessionBusVariable.toLatin1(), m_sessionBus.address().toUtf8());
    m_started = true;
    return true;
}

bool PowerTestBed::recover(QString *error)
{
    // Thawing comes first because a process under SIGSTOP still counts as running: the isRunning()
    // checks below would pass over it and leave it frozen.
    m_systemBus.thaw();
    m_sessionBus.thaw();
    m_loginManager.thaw();
    if (!m_systemBus.isRunning()) {
        m_loginManager.stop(); // it ends with its bus, perhaps not yet
        if (!m_systemBus.start(error))
            return false;
    }
    if (!m_sessionBus.isRunning() && !m_sessionBus.start(error))
        return false;
    return m_loginManager.isRunning() || m_loginManager.start(error);
}

bool PowerTestBed::ownBusesIn(const QProcessEnvironment &environment) const
{
    // m_started is needed because the addresses exist before the buses do: run() inserts them
    // itself, so the comparison alone would hold even without a start.
    return m_started && environment.value(SystemBusVariable) == m_systemBus.address() &&
           environment.value(SessionBusVariable) == m_sessionBus.address();
}

void PowerTestBed::requireOwnBuses() const
{
    if (!ownBusesIn(QProcessEnvironment::systemEnvironment()))
        qFatal("Refusing a power call: the bus addresses in effect (%s, %s) are not the test bed's "
               "own.",
               std::getenv("DBUS_SYSTEM_BUS_ADDRESS"), std::getenv("DBUS_SESSION_BUS_ADDRESS"));
}

PowerCall PowerTestBed::call(const std::function<int()> &powerCall) const
{
    requireOwnBuses();
    PowerCall outcome;
    StderrCapture capture;
    QElapsedTimer clock;
    clock.start();
    outcome.result = powerCall();
    outcome.elapsedMs = clock.elapsed();
    outcome.errorLines = linesOf(capture.text());
    return outcome;
}

ProgramRun PowerTestBed::run(const QString &program, const QProcessEnvironment &additions,
                             int timeLimitMs,
                             const std::function<void(QProcess &)> &whileRunning) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(additions);
    // Inserted after the additions, so that a bus address among them cannot win over the bed's
    // own.
    environment.insert(SystemBusVariable, m_systemBus.address());
    environment.insert(SessionBusVariable, m_sessionBus.address());
    if (!ownBusesIn(environment))
        qFatal("Refusing to run %s: the test bed has not started.", qPrintable(program));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, {});
    ProgramRun outcome;
    const bool started = process.waitForStarted(5000);
    // The callback runs to its end first; the time limit is counted only from its return.
    if (started && whileRunning)
        whileRunning(process);
    outcome.finished = started && process.waitForFinished(timeLimitMs);
    if (!outcome.finished) {
        process.kill();
        process.waitForFinished(5000);
    } else if (process.exitStatus() == QProcess::NormalExit) {
        // A program that crashed counts as finished but keeps the exit code -1.
        outcome.exitCode = process.exitCode();
    }
    outcome.errorLines = linesOf(QString::fromLocal8Bit(process.readAllStandardError()));
    return outcome;
}

} // namespace harness
