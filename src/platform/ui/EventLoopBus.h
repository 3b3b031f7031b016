#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;
class QTimer;
struct sd_bus;

namespace platform {

// A connection to the session or the system bus driven by this thread's
// event loop: what it sends and receives is handled as the loop runs, and
// nothing waits on it but flushFor(), bounded.
class EventLoopBus : public QObject
{
public:
    enum class Kind
    {
        Session,
        System
    };
    explicit EventLoopBus(QObject *parent = nullptr, Kind kind = Kind::Session);
    ~EventLoopBus() override;

    // Connects unless connected; false when there is no session bus. setUp
    // runs on a new connection before its first message goes out (matches,
    // objects, names); a false from it drops the connection.
    bool open(const std::function<bool(sd_bus *)> &setUp = {});
    sd_bus *bus() const { return m_bus; }
    // Drops the connection: calls not answered go with it, their callbacks uncalled.
    void close();

    // After queuing a message outside the bus's own callbacks: it goes out
    // as soon as the socket takes it.
    void rearm();
    // Runs the bus's work for up to timeoutMs, until nothing is queued to
    // send and done() (if given) holds.
    void flushFor(int timeoutMs, const std::function<bool()> &done = {});

    // Called once the connection has failed and been dropped.
    void setLostHandler(std::function<void()> handler) { m_lost = std::move(handler); }

private:
    void process();

    Kind m_kind;
    sd_bus *m_bus = nullptr;
    QSocketNotifier *m_readable = nullptr;
    QSocketNotifier *m_writable = nullptr;
    QTimer *m_busTimeout = nullptr;
    std::function<void()> m_lost;
};

} // namespace platform
