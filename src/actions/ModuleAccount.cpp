/*
 * Carries a request's outcome through a fixed-size C struct: writeAccount fills it and readAccount
 * builds an outcome from it again. Both look up the kind in the same table, so a new kind needs
 * just one new row. Long texts are cut and blockers beyond the array survive only as a number.
 */
#include "actions/ModuleAccount.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace actions {

namespace {

using Kind = RequestOutcome::Kind;

constexpr std::pair<Kind, uint32_t> KindCodes[] = {
    {Kind::Accepted, SHUTDOWN_REQUEST_ACCEPTED},  {Kind::Refused, SHUTDOWN_REQUEST_REFUSED},
    {Kind::HeldBack, SHUTDOWN_REQUEST_HELD_BACK}, {Kind::NoBus, SHUTDOWN_REQUEST_NO_BUS},
    {Kind::NoAnswer, SHUTDOWN_REQUEST_NO_ANSWER},
};

// Cut at a character's edge, never inside a UTF-8 sequence.
template <std::size_t N> void copyText(char (&to)[N], const std::string &from)
{
    // One byte is kept for the terminator. from[length] is the first byte left out; while it
    // continues a character, the cut moves back. With N = 4 and "ab" plus a two-byte character,
    // length goes from 3 to 2 and "ab" is copied.
    std::size_t length = std::min(from.size(), N - 1);
    if (length < from.size()) {
        while (length > 0 && (static_cast<unsigned char>(from[length]) & 0xC0) == 0x80)
            --length;
    }
    std::memcpy(to, from.data(), length);
    to[length] = '\0';
}

// Only what lies within the array counts, terminated or not.
template <std::size_t N> std::string textOf(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

} // namespace

void writeAccount(const RequestOutcome &outcome, ShutdownRequestResult &result)
{
    // Saved first, because the memset clears the size field too.
    const uint32_t size = result.size;
    std::memset(&result, 0, sizeof result);
    result.size = size;
    const auto code = std::find_if(std::begin(KindCodes), std::end(KindCodes),
                                   [&](const auto &pair) { return pair.first == outcome.kind; });
    // A kind without a row is told as refused, so the reader still gets a code it knows.
    result.kind = code != std::end(KindCodes) ? code->second : uint32_t(SHUTDOWN_REQUEST_REFUSED);
    copyText(result.errorName, outcome.errorName);
    copyText(result.errorText, outcome.errorText);
    // Counts the blockers that do not fit as well. With three more than the array holds and two
    // already unlisted, the reader ends up with five unlisted.
    result.blockerCount = uint32_t(outcome.blockers.size() + outcome.unlistedBlockers);
    const std::size_t listed =
        std::min<std::size_t>(outcome.blockers.size(), SHUTDOWN_REQUEST_MAX_BLOCKERS);
    for (std::size_t i = 0; i < listed; ++i) {
        copyText(result.blockers[i].who, outcome.blockers[i].who);
        copyText(result.blockers[i].why, outcome.blockers[i].why);
    }
}

std::optional<RequestOutcome> readAccount(const ShutdownRequestResult &result)
{
    const auto code = std::find_if(std::begin(KindCodes), std::end(KindCodes),
                                   [&](const auto &pair) { return pair.second == result.kind; });
    if (code == std::end(KindCodes))
        return std::nullopt; // as if untold
    RequestOutcome outcome;
    outcome.kind = code->first;
    if (outcome.accepted())
        return outcome;
    outcome.errorName = textOf(result.errorName);
    outcome.errorText = textOf(result.errorText);
    // The count comes from the other side, so it is capped before it is used as an index; the cap
    // also keeps the subtraction below from wrapping.
    const std::size_t listed =
        std::min<std::size_t>(result.blockerCount, SHUTDOWN_REQUEST_MAX_BLOCKERS);
    for (std::size_t i = 0; i < listed; ++i)
        outcome.blockers.push_back(
            {textOf(result.blockers[i].who), textOf(result.blockers[i].why)});
    outcome.unlistedBlockers = result.blockerCount - listed;
    return outcome;
}

} // namespace actions
