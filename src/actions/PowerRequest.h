#pragma once

#include "actions/PowerActionTable.h"

#include <cstddef>
#include <string>
#include <vector>

namespace actions {

class RequestBuses;

// A block inhibitor, as it names itself, each part cut to a line (shortLine()).
struct Inhibitor
{
    std::string who;
    std::string why;
    // The desktop says log off is inhibited, though no inhibitor would say by whom.
    bool wholeSession = false;
};

// How a power request went. The names and texts are the login manager's own,
// or the bus's; turning them into words is the window's business.
struct RequestOutcome
{
    enum class Kind
    {
        Accepted,
        Refused,  // the login manager answered with an error
        HeldBack, // a plain request that block inhibitors hold: nothing was asked
        NoBus,    // no system bus (or session bus, for log off) to ask on
        NoAnswer, // nothing came back within the bound
    };
    // What a refusal's error name means.
    enum class Refusal
    {
        Other,
        NotAllowed,    // polkit, or a block inhibitor logind itself applies
        NeedsPassword, // and none could be asked for
        NotSupported,  // not on this system
        Busy,          // another shutdown or sleep is under way
        NotUnderstood, // no such method, or not these arguments
        Unreachable,   // no login manager on the bus
    };
    Kind kind = Kind::Accepted;
    std::string errorName;            // Refused, NoAnswer: the D-Bus error's name
    std::string errorText;            // its text, or what failed on the way
    std::vector<Inhibitor> blockers;  // HeldBack
    std::size_t unlistedBlockers = 0; // HeldBack: more that held it than are listed

    bool accepted() const { return kind == Kind::Accepted; }
    Refusal refusal() const;
};

// Asks the login manager (or, for log off and a plain shut down or reboot,
// the desktop's session manager where it offers that; see SessionManagers.h)
// to carry out the action, forced or plain. A plain request is not made while a
// block inhibitor holds the action; a forced one overrides them. Unless the
// request was accepted, writes one line naming the action and the reason to
// standard error. An absent bus fails at once. Each call on the bus (the
// look at the inhibitors, each step of logind's ladder) waits at most 60 s
// for its answer, as polkit may first ask for a password, or as long as
// $SYSTEMD_BUS_TIMEOUT says; a look at the desktop's inhibitors, or for its
// session manager, at most 5 s.
RequestOutcome requestPower(PowerAction action, bool force);

// What the login manager says of an action before it is asked for it. Each
// query waits at most timeoutMs, and fails at once without a bus.

enum class Availability
{
    NoAnswer, // nobody answered
    Yes,
    NeedsPassword, // polkit will ask for one
    No,            // not for this user
    NotHere,       // not on this system; for log off, no session of ours to end
    Unrecognised,  // an answer this program does not know
};

// logind's Can* answer; for log off, Yes when a desktop session manager or
// a logind session is there to ask; on the connections of one look.
Availability availabilityOf(PowerAction action, int timeoutMs, RequestBuses &buses);

// A message names at most this many blockers, and counts the rest.
inline constexpr size_t NamedBlockers = 5;

// The block inhibitors that hold the action now: logind's that cover its
// lock; and the log-out inhibitors of the desktop session manager that
// would carry the plain action, where it tells of them. Delay
// inhibitors are the login manager's own business and are left out. False
// when they could not be asked.
bool blockingInhibitors(PowerAction action, std::vector<Inhibitor> &found, int timeoutMs,
                        RequestBuses &buses);

} // namespace actions
