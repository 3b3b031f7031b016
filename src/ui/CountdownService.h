#pragma once

#include "ui/CountdownBus.h"

#include <QObject>

#include <functional>
#include <sys/types.h>
#include <unistd.h>

struct sd_bus;
struct sd_bus_message;

namespace platform {
class EventLoopBus;
}

// The countdown's answers to --status and --cancel, on the session bus,
// given on this thread as its event loop runs. Only a caller of the user who
// runs the program is answered: the bus is asked whose the caller is, and
// any other, or a question the bus leaves unanswered, is refused.
class CountdownService : public QObject
{
public:
    struct Handlers
    {
        std::function<countdownbus::State()> status;
        // Pauses, as Pause does, and says what was counting before.
        std::function<countdownbus::State()> pause;
    };

    // owner: the user whose callers are answered.
    CountdownService(QObject *parent, Handlers handlers, uid_t owner = getuid());

    // Takes the program's own name on the session bus; without one, nothing.
    void start();

private:
    struct Calls;
    friend struct Calls;

    platform::EventLoopBus *m_bus;
    Handlers m_handlers;
    uid_t m_owner;
};
