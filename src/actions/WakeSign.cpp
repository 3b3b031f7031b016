#include "actions/WakeSign.h"

#include "actions/PowerActionTable.h"

namespace actions {

// The signal a sleep begins with, saying true, and ends with, saying false.
WakeSign::WakeSign(sd_bus *bus, std::function<void()> onWake)
    : m_signal(bus, factsOf(PowerAction::Suspend).startSignal,
               [onWake = std::move(onWake)](bool sleeping) {
                   if (!sleeping)
                       onWake();
               })
{
}

} // namespace actions
