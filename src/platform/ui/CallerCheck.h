#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <sys/types.h>
#include <unistd.h>

struct sd_bus_message;

namespace platform {

class EventLoopBus;

// Which calls to a service of ours on a bus are answered: only those of the
// user it runs for, as the bus says (a caller's own word counts for
// nothing). The bus is asked about each caller, a few at a time: beyond
// that, a call is refused at once, so that a flood of calls cannot pile up
// look-ups.
class CallerCheck : public QObject
{
public:
    static constexpr int MaxLookUps = 16;

    // bus: the connection the calls come on. owner: the user answered.
    explicit CallerCheck(EventLoopBus *bus, uid_t owner = getuid(), int maxLookUps = MaxLookUps);

    // Called from a method handler, whose result it is. answer runs on this
    // thread's event loop, outside the bus's callbacks, once the bus says
    // the caller is the owner's; every other call is refused.
    using Answer = std::function<void(sd_bus_message *call)>;
    int admit(sd_bus_message *call, Answer answer);

    // Look-ups asked of the bus and not answered yet.
    int lookUpsInFlight() const { return *m_inFlight; }

private:
    struct LookUp;

    EventLoopBus *m_bus;
    uid_t m_owner;
    int m_maxLookUps;
    // Shared with the look-ups, which may end with the connection after this.
    std::shared_ptr<int> m_inFlight = std::make_shared<int>(0);
};

} // namespace platform
