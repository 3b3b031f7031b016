#pragma once

#include <cstdint>
#include <string>
#include <unistd.h>

// How a running countdown answers on the session bus, and how --status and
// --cancel ask it: each program under a name of its own, its pid in it.
namespace countdownbus {

inline constexpr const char *NamePrefix = "org.quillfern.noctavo2.p";
inline constexpr const char *Path = "/org/quillfern/noctavo2";
inline constexpr const char *Interface = "org.quillfern.noctavo2.Countdown";
// Status() and Pause() both answer with what was counting: Pause() with
// what it paused.
inline constexpr const char *StateSignature = "sbisxbs";

inline std::string ownName()
{
    return NamePrefix + std::to_string(getpid());
}

struct State
{
    std::string action; // its command-line option ("shutdown"), empty for none
    bool forced = false;
    int32_t left = 0;
    std::string unit;         // "seconds", "minutes", "hours"
    int64_t zeroUnixTime = 0; // 0: no zero to come
    bool counting = false;
    std::string waiting; // what a countdown waits for before it counts; empty for none
};

} // namespace countdownbus
