#pragma once

namespace platform {

// Major version of the running kernel (0 when it cannot be told).
int osMajorVersion();

} // namespace platform
