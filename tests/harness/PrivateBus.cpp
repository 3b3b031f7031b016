/*
 * Runs dbus-daemon as a child, on a configuration written to the temporary folder at each start.
 * The socket has a fixed place in that folder, so address() can be given before the daemon runs
 * and stays the same over a stop() and a new start(). start() returns once the daemon has printed
 * its address; freeze() and thaw() only signal the process.
 */
#include "harness/PrivateBus.h"

#include "harness/Processes.h"

#include <QDir>
#include <QFile>

namespace harness {

namespace {

// Everyone may own and call anything; the one service folder is empty until
// a test offers a stand-in there, so nothing else is started on demand.
QByteArray configFor(PrivateBus::Kind kind, const QString &socketPath, const QString &serviceFolder)
{
    // The listen path has to be the one address() names, as clients are given that and not what
    // the daemon prints.
    return QStringLiteral(
               R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>%1</type>
  <listen>unix:path=%2</listen>
  <servicedir>%3</servicedir>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
        .arg(kind == PrivateBus::Kind::System ? QStringLiteral("system")
                                              : QStringLiteral("session"),
             socketPath, serviceFolder)
        .toUtf8();
}

} // namespace

PrivateBus::PrivateBus(Kind kind) : m_kind(kind) {}

PrivateBus::~PrivateBus()
{
    stop();
}

QString PrivateBus::serviceFolder() const
{
    return m_dir.filePath(QStringLiteral("services"));
}

QString PrivateBus::address() const
{
    return QStringLiteral("unix:path=") + m_dir.filePath(QStringLiteral("bus"));
}

bool PrivateBus::start(QString *error)
{
    if (!m_dir.isValid()) {
        *error = QStringLiteral("no temporary folder for the bus");
        return false;
    }
    const QString configPath = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile config(configPath);
    // The service folder is made before the daemon reads a configuration that refers to it.
    if (!config.open(QIODevice::WriteOnly) || !QDir(m_dir.path()).mkpath(serviceFolder()) ||
        config.write(configFor(m_kind, m_dir.filePath("bus"), serviceFolder())) < 0) {
        *error = QStringLiteral("cannot write ") + configPath;
        return false;
    }
    // Closing writes out what QFile still buffers; the daemon could otherwise read an incomplete
    // configuration.
    config.close();
    m_daemon.setStandardErrorFile(m_dir.filePath(QStringLiteral("daemon.log")));
    m_daemon.setProgram(QStringLiteral("dbus-daemon"));
    m_daemon.setArguments({QStringLiteral("--nofork"), QStringLiteral("--nosyslog"),
                           QStringLiteral("--print-address=1"),
                           QStringLiteral("--config-file=") + configPath});
    giveOwnProcessGroup(m_daemon);
    m_daemon.start();
    // The address is printed once the daemon listens.
    if (!m_daemon.waitForStarted(5000) || !waitForLine(m_daemon, 10000)) {
        *error = QStringLiteral("dbus-daemon did not start; see ") +
                 m_dir.filePath(QStringLiteral("daemon.log"));
        // Keeps the folder on disk after this object is gone, so that the log named in the error
        // can still be read.
        m_dir.setAutoRemove(false);
        stop();
        return false;
    }
    return true;
}

void PrivateBus::stop()
{
    thaw();
    endProcess(m_daemon);
    // A daemon ended by SIGKILL leaves its socket file behind, so it is removed here in either
    // case.
    QFile::remove(m_dir.filePath(QStringLiteral("bus")));
}

void PrivateBus::freeze()
{
    signalProcess(m_daemon, SIGSTOP);
}

void PrivateBus::thaw()
{
    signalProcess(m_daemon, SIGCONT);
}

} // namespace harness
