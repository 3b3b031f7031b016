/*
 * Pumps a bus connection until a condition, a deadline or a failure ends the wait, and checks
 * message senders.
 */
#include "platform/core/BusWait.h"

#include <systemd/sd-bus.h>

#include <cerrno>
#include <ctime>

namespace platform {

uint64_t monotonicUsec()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return uint64_t(now.tv_sec) * 1000000 + uint64_t(now.tv_nsec) / 1000;
}

int processUntil(sd_bus *bus, uint64_t deadlineUsec, const std::function<bool()> &done)
{
    while (!done()) {
        const int r = sd_bus_process(bus, nullptr);
        if (r < 0)
            return r;
        // More may be queued, so done() is asked again before any sleep.
        if (r > 0)
            continue;
        const uint64_t now = monotonicUsec();
        if (now >= deadlineUsec)
            return -ETIMEDOUT;
        // A signal only restarts the loop, with the time left computed anew.
        if (const int w = sd_bus_wait(bus, deadlineUsec - now); w < 0 && w != -EINTR)
            return w;
    }
    return 0;
}

bool isFrom(sd_bus_message *message, std::string_view connection)
{
    const char *sender = sd_bus_message_get_sender(message);
    // An empty name matches no sender.
    return sender && !connection.empty() && connection == sender;
}

} // namespace platform
