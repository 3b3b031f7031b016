/*
 * Reads the kernel release and keeps its leading number: "6.8.0-generic" gives 6.
 */
#include "platform/core/OsVersion.h"

#include <cstdlib>
#include <sys/utsname.h>

namespace platform {

int osMajorVersion()
{
    utsname name{};
    if (uname(&name) != 0)
        return 0;
    return std::atoi(name.release);
}

} // namespace platform
