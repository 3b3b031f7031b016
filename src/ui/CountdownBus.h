#pragma once

#include "triggers/Trigger.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sd_bus_message;

// How a running countdown answers on the session bus, and how --status and
// --cancel ask it: each program under a name of its own.
namespace countdownbus {

inline constexpr const char *NamePrefix = "org.quillfern.noctavo2.p";
inline constexpr const char *Path = "/org/quillfern/noctavo2";
inline constexpr const char *Interface = "org.quillfern.noctavo2.Countdown";
// Status() and Pause() both answer with what was counting, Pause() with what
// it paused: the seven values askers have always read, then how a wait
// stands, as data for the asker to word in its own language.
inline constexpr const char *StateSignature = "sbisxbsa{sv}";

// A program's name holds its pid as the bus knows it: one in a pid
// namespace of its own knows itself by another, so it asks the bus. No two
// running programs share a name, and an asker can match it to its owner.
std::string nameFor(uint32_t busPid);
// The pid a name of ours holds; 0 for any other name.
uint32_t pidIn(std::string_view name);

struct State
{
    std::string action; // its command-line option ("shutdown"), empty for none
    bool forced = false;
    int32_t left = 0;
    std::string unit;         // "seconds", "minutes", "hours"
    int64_t zeroUnixTime = 0; // 0: no zero to come
    bool counting = false;
    // What it waits for before it counts, in the window's own words (as
    // older askers show it); empty when it does not wait.
    std::string waiting;
    // How that wait stands, once the trigger has told: the asker words it.
    std::optional<triggers::Standing> standing;
};

// The answer's values, into a method's reply.
int append(sd_bus_message *reply, const State &state);
// An answer's values; a negative errno when they are not a state.
int read(sd_bus_message *reply, State &state);

} // namespace countdownbus
