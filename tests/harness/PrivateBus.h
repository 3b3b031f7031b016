#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace harness {

// A dbus-daemon of our own, its socket in a temporary folder, run as a child
// that ends with this object. Only a stand-in offered in its service folder
// (DBusMock::offerOnDemand) is started on demand.
class PrivateBus
{
public:
    enum class Kind
    {
        System,
        Session
    };

    explicit PrivateBus(Kind kind);
    ~PrivateBus();
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    // Starts the daemon and waits until it listens; false with a reason if not.
    bool start(QString *error);
    // Ends the daemon: the address stays ours, but nothing listens there.
    void stop();
    // Stops the daemon's process without ending it (SIGSTOP), so that it
    // accepts connections and answers nothing; thaw() lets it go on.
    void freeze();
    void thaw();

    Kind kind() const { return m_kind; }
    QString address() const; // "unix:path=…"
    // Where the bus looks for the services it starts on demand.
    QString serviceFolder() const;
    bool isRunning() const { return m_daemon.state() == QProcess::Running; }

private:
    Kind m_kind;
    QTemporaryDir m_dir;
    QProcess m_daemon;
};

} // namespace harness
