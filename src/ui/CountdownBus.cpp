/*
 * Writes a countdown's state into a bus reply, reads it back on the asker's side, and converts
 * between a pid and the bus name that holds it. append() and read() mirror each other: seven fixed
 * values, then a dictionary for the standing, so a change of order or type in one needs the same
 * in the other and in StateSignature. Errors come back as a negative errno, and read() may then
 * have filled part of the state.
 */
#include "ui/CountdownBus.h"

#include <systemd/sd-bus.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>

namespace countdownbus {

namespace {

using Kind = triggers::Standing::Kind;

struct KindName
{
    Kind kind;
    const char *name;
};
// These names travel over the bus, so renaming one breaks askers that know the old one. A kind
// with no row here would go out as an empty string, which readEntry() refuses.
constexpr std::array<KindName, 3> KindNames{{
    {Kind::ProgramEnds, "program-ends"},
    {Kind::Idle, "idle"},
    {Kind::Quiet, "quiet"},
}};

const char *nameOf(Kind kind)
{
    for (const KindName &entry : KindNames) {
        if (entry.kind == kind)
            return entry.name;
    }
    return "";
}

std::optional<Kind> kindNamed(std::string_view name)
{
    for (const KindName &entry : KindNames) {
        if (name == entry.name)
            return entry.kind;
    }
    return std::nullopt;
}

int appendStanding(sd_bus_message *reply, const std::optional<triggers::Standing> &standing)
{
    // Opened and closed even with no standing, since the signature promises the dictionary; an
    // empty one reads back as no standing.
    int r = sd_bus_message_open_container(reply, 'a', "{sv}");
    if (r >= 0 && standing) {
        const std::string subject = standing->subject.toStdString();
        // The arguments are variadic, so nothing converts them to fit: the casts give "x" the 64
        // bits it takes.
        if ((r = sd_bus_message_append(reply, "{sv}", "kind", "s", nameOf(standing->kind))) < 0 ||
            (r = sd_bus_message_append(reply, "{sv}", "subject", "s", subject.c_str())) < 0 ||
            (r = sd_bus_message_append(reply, "{sv}", "held-ms", "x", int64_t(standing->heldMs))) <
                0 ||
            (r = sd_bus_message_append(reply, "{sv}", "needed-ms", "x",
                                       int64_t(standing->neededMs))) < 0 ||
            (r = sd_bus_message_append(reply, "{sv}", "level", "d", standing->level)) < 0 ||
            (r = sd_bus_message_append(reply, "{sv}", "limit", "d", standing->limit)) < 0)
            return r;
    }
    return r < 0 ? r : sd_bus_message_close_container(reply);
}

// One entry of the standing; keys unknown here are passed over.
int readEntry(sd_bus_message *reply, triggers::Standing &standing, bool &told)
{
    const char *key = nullptr;
    int r = sd_bus_message_read(reply, "s", &key);
    if (r < 0)
        return r;
    // Points into the message once read, so it is copied before the message goes.
    const char *text = nullptr;
    int64_t ms = 0;
    if (!std::strcmp(key, "kind")) {
        if ((r = sd_bus_message_read(reply, "v", "s", &text)) < 0)
            return r;
        const std::optional<Kind> kind = kindNamed(text);
        // An unknown kind fails the whole answer, unlike an unknown key, which is skipped.
        if (!kind)
            return -EBADMSG;
        standing.kind = *kind;
        // Only the kind sets this: entries without one do not make a standing.
        told = true;
    } else if (!std::strcmp(key, "subject")) {
        if ((r = sd_bus_message_read(reply, "v", "s", &text)) >= 0)
            standing.subject = QString::fromUtf8(text);
    } else if (!std::strcmp(key, "held-ms")) {
        if ((r = sd_bus_message_read(reply, "v", "x", &ms)) >= 0)
            standing.heldMs = ms;
    } else if (!std::strcmp(key, "needed-ms")) {
        if ((r = sd_bus_message_read(reply, "v", "x", &ms)) >= 0)
            standing.neededMs = ms;
    } else if (!std::strcmp(key, "level")) {
        r = sd_bus_message_read(reply, "v", "d", &standing.level);
    } else if (!std::strcmp(key, "limit")) {
        r = sd_bus_message_read(reply, "v", "d", &standing.limit);
    } else {
        // The value must still be read past, or leaving the entry's container would fail.
        r = sd_bus_message_skip(reply, "v");
    }
    return r;
}

// Empty while nothing has been told.
int readStanding(sd_bus_message *reply, std::optional<triggers::Standing> &into)
{
    int r = sd_bus_message_enter_container(reply, 'a', "{sv}");
    // Zero means there is no dictionary here; passed on as it is, it would look like success.
    if (r <= 0)
        return r < 0 ? r : -EBADMSG;
    triggers::Standing standing;
    bool told = false;
    while ((r = sd_bus_message_enter_container(reply, 'e', "sv")) > 0) {
        if ((r = readEntry(reply, standing, told)) < 0 ||
            (r = sd_bus_message_exit_container(reply)) < 0)
            return r;
    }
    if (r < 0 || (r = sd_bus_message_exit_container(reply)) < 0)
        return r;
    // Without a kind, the caller's value stays as it was.
    if (told)
        into = standing;
    return 0;
}

} // namespace

std::string nameFor(uint32_t busPid)
{
    return NamePrefix + std::to_string(busPid);
}

uint32_t pidIn(std::string_view name)
{
    const std::string_view prefix = NamePrefix;
    // A name shorter than the prefix gives a shorter piece, which does not match.
    if (name.substr(0, prefix.size()) != prefix)
        return 0;
    const std::string_view digits = name.substr(prefix.size());
    uint32_t pid = 0;
    // After the prefix, "1234" gives 1234, while "0123", "12x" and a number beyond 32 bits give 0.
    // Empty digits are already an error here, so front() below is not reached on them.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    // Spelt as nameFor() spells it: no sign, no leading zero, nothing after.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.front() == '0')
        return 0;
    return pid;
}

int append(sd_bus_message *reply, const State &state)
{
    const int r = sd_bus_message_append(reply, "sbisxbs", state.action.c_str(), int(state.forced),
                                        state.left, state.unit.c_str(), state.zeroUnixTime,
                                        int(state.counting), state.waiting.c_str());
    return r < 0 ? r : appendStanding(reply, state.standing);
}

int read(sd_bus_message *reply, State &state)
{
    // The bus writes a whole int for "b", so the flags go through ints: a bool's address would be
    // overrun.
    const char *action = nullptr, *unit = nullptr, *waiting = nullptr;
    int forced = 0, counting = 0;
    const int r = sd_bus_message_read(reply, "sbisxbs", &action, &forced, &state.left, &unit,
                                      &state.zeroUnixTime, &counting, &waiting);
    if (r < 0)
        return r;
    // Copies the strings, whose pointers belong to the message.
    state.action = action;
    state.forced = forced;
    state.unit = unit;
    state.counting = counting;
    state.waiting = waiting;
    return readStanding(reply, state.standing);
}

} // namespace countdownbus
