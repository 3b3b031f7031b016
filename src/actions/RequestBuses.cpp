#include "actions/RequestBuses.h"

namespace actions {

namespace {

bus::Connection &opened(std::unique_ptr<bus::Connection> &connection, bus::Connection::Bus which,
                        bus::Connection::Sharing sharing, uint64_t timeoutUsec)
{
    if (!connection)
        connection = std::make_unique<bus::Connection>(which, timeoutUsec, sharing);
    else
        connection->setTimeout(timeoutUsec);
    return *connection;
}

} // namespace

bus::Connection &RequestBuses::system(uint64_t timeoutUsec)
{
    return opened(m_system, bus::Connection::Bus::System, bus::Connection::Sharing::ThisThread,
                  timeoutUsec);
}

bus::Connection &RequestBuses::session(uint64_t timeoutUsec)
{
    return opened(m_session, bus::Connection::Bus::Session, bus::Connection::Sharing::Private,
                  timeoutUsec);
}

} // namespace actions
