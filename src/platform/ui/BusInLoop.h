#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;
class QTimer;
struct sd_bus;

namespace platform {

// Drives a bus connection from this thread's event loop, so that its answers
// and signals are handled there and nothing waits on the bus. The connection
// stays its owner's, who hears when it fails.
class BusInLoop : public QObject
{
public:
    BusInLoop(QObject *parent, sd_bus *bus, std::function<void()> onFailed);

    // After something was queued on the connection: what to wait for changed.
    void rearm();
    // Before the connection goes: quiet from now on.
    void stop();

private:
    void process();

    sd_bus *m_bus;
    std::function<void()> m_onFailed;
    QSocketNotifier *m_readable;
    QSocketNotifier *m_writable;
    QTimer *m_timeout;
};

} // namespace platform
