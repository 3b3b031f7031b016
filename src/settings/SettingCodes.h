#pragma once

// The codes stored as "ShutdownMode" and "TimeUnits". Without Qt, so that
// the power actions' table can name them too.
namespace settings {

namespace mode {
inline constexpr int Suspend = 1;
inline constexpr int Hibernate = 2;
inline constexpr int Shutdown = 3;
inline constexpr int LogOff = 4;
inline constexpr int Reboot = 5;
} // namespace mode

namespace unit {
inline constexpr int Seconds = 1;
inline constexpr int Minutes = 2;
inline constexpr int Hours = 3;
} // namespace unit

} // namespace settings
