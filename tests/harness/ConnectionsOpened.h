#pragma once

#include "harness/PrivateBus.h"

namespace harness {

// Counts the connections made to a private bus from now on, by anyone. The
// bus names each connection ":1.N" with N one more than the last, so the
// connections made between two of its own are the gap between their numbers,
// less its own.
class ConnectionsOpened
{
public:
    explicit ConnectionsOpened(const PrivateBus &bus);

    // Since this object was made; -1 when the bus could not be asked.
    int count() const;

private:
    const PrivateBus &m_bus;
    int m_start;
    mutable int m_probes = 0;
};

} // namespace harness
