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
// How long one of each lasts: the one place these lengths are written.
inline constexpr int MinuteSeconds = 60;
inline constexpr int HourSeconds = 60 * MinuteSeconds;
// In seconds, for a unit code; 0 for any other code.
constexpr int lengthSeconds(int code)
{
    return code == Seconds ? 1 : code == Minutes ? MinuteSeconds : code == Hours ? HourSeconds : 0;
}
constexpr long long lengthMs(int code)
{
    return lengthSeconds(code) * 1000LL;
}
} // namespace unit

} // namespace settings
