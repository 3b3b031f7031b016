#pragma once

#include "ui/CountdownBus.h"

#include <QObject>
#include <QString>

#include <functional>
#include <sys/types.h>
#include <unistd.h>

namespace platform {
class CallerCheck;
class EventLoopBus;
} // namespace platform

// The countdown's answers to --status and --cancel, on the session bus,
// given on this thread as its event loop runs, to callers of the user who
// runs the program only (platform::CallerCheck).
class CountdownService : public QObject
{
public:
    struct Handlers
    {
        std::function<countdownbus::State()> status;
        // Pauses, as Pause does, and says what was counting before.
        std::function<countdownbus::State()> pause;
        // Tells the user what they must know: that the name was not had.
        std::function<void(const QString &)> tell;
    };

    // owner: the user whose callers are answered.
    CountdownService(QObject *parent, Handlers handlers, uid_t owner = getuid());

    // Asks the session bus for the program's own name; without a bus, nothing.
    void start();

private:
    struct Calls;
    friend struct Calls;

    void tellNameNotHad();

    platform::EventLoopBus *m_bus;
    platform::CallerCheck *m_callers;
    Handlers m_handlers;
};
