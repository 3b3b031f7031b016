#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>

struct sd_bus;
struct sd_bus_message;

namespace platform {

class BusInLoop;

// One desktop notification at a time, through the notification server on
// the session bus. Every call returns at once: the bus is driven by this
// thread's event loop, and the server's answers and signals arrive there.
// No session bus or no server: nothing is shown, nothing waits.
class DesktopNotification : public QObject
{
public:
    struct Button
    {
        QString key;
        QString label;
    };
    struct Content
    {
        QString summary;
        QString body;
        QString iconName;
        QList<Button> buttons;
        bool critical = false;
    };

    explicit DesktopNotification(QObject *parent = nullptr);
    // Withdraws what is shown, waiting a moment at most for the bus to take it.
    ~DesktopNotification() override;

    // Connects to the session bus, unless connected: a show() soon after
    // then goes out at once, without waiting for the bus's handshake.
    void prepare();
    // Replaces what this object showed before; connects first if need be.
    void show(const Content &content);
    void withdraw();

    // Called with the button's key when the user chooses one of the shown
    // notification's buttons (the "actions" of the notification server).
    void setButtonHandler(std::function<void(const QString &key)> handler);

private:
    void dropBus();
    void closeOnServer(uint32_t id);
    void flushFor(int timeoutMs);

    // The bus's callbacks.
    struct Answers;
    friend struct Answers;

    sd_bus *m_bus = nullptr;
    // Notify calls not answered yet.
    int m_inFlight = 0;
    BusInLoop *m_loop = nullptr;
    uint32_t m_shownId = 0;
    // The server that showed it: what any other connection says of it is void.
    std::string m_shownBy;
    // Changes with each show and withdrawal: what the server says of an
    // older one (its number, a choice made on it) is void.
    unsigned m_epoch = 0;
    std::function<void(const QString &)> m_buttonHandler;
};

} // namespace platform
