#pragma once

#include "platform/core/BusConnection.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace actions {

namespace bus = platform::bus;

namespace sessions {
struct SessionManager;
}

// The desktop's session manager, as looked for on the session bus.
struct Desktop
{
    const sessions::SessionManager *manager = nullptr; // none runs or is started on demand
    bool running = false;                              // else the bus starts it when called
    bus::Reply failure;                                // the names could not be listed
};

// The connections that one request, or one look before it, makes all its
// calls on: each bus opened when first needed and kept to the end, and the
// desktop's session manager looked for once. The system bus is the thread's
// own, so that the program watching for the login manager's sign and the
// module it calls on that thread share one connection.
class RequestBuses
{
public:
    // Each bound its calls from now on by timeoutUsec; 0 the request's own.
    bus::Connection &system(uint64_t timeoutUsec = 0);
    bus::Connection &session(uint64_t timeoutUsec = 0);

    std::optional<Desktop> desktop; // not looked for yet

private:
    std::unique_ptr<bus::Connection> m_system;
    std::unique_ptr<bus::Connection> m_session;
};

} // namespace actions
