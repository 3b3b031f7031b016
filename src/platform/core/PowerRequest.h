#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

enum class PowerAction
{
    Suspend,
    Hibernate,
    PowerOff,
    Reboot,
    LogOff,
};

// Asks the login manager (or, for log off, the desktop session manager) to
// carry out the action, forced or plain. A plain request is not made while a
// block inhibitor holds the action; a forced one overrides them. Returns true
// when the request was accepted; otherwise writes one line naming the action
// and the reason to standard error, gives the reason in *failure if asked,
// and returns false. An absent bus fails at once; an answer
// is awaited at most 60 s (polkit may first ask for a password), or as long
// as $SYSTEMD_BUS_TIMEOUT says.
bool requestPower(PowerAction action, bool force, std::string *failure = nullptr);

// What the login manager says of an action before it is asked for it. Each
// query waits at most timeoutMs, and fails at once without a bus.

// logind's answer to CanSuspend, CanHibernate, CanPowerOff or CanReboot:
// "yes", "no", "challenge" (a password will be asked) or "na" (not here).
// For log off: "yes" when a desktop session manager or a logind session is
// there to ask, "na" when logind has no session for us. Empty when nobody
// answered.
std::string canPerform(PowerAction action, int timeoutMs);
// The login manager's method canPerform asks, as a message may name it.
std::string canMethodOf(PowerAction action);

// A block inhibitor, as it names itself, each part cut to a line (shortLine()).
struct Inhibitor
{
    std::string who;
    std::string why;
};

// "who (why)", printable and short, as messages name a blocker.
std::string describe(const Inhibitor &blocker);

// A message names at most this many blockers, and counts the rest.
inline constexpr size_t NamedBlockers = 5;

// The block inhibitors that hold the action now: logind's that cover
// "shutdown" (power off, reboot) or "sleep" (suspend, hibernate); for log off,
// the desktop session manager's log-out inhibitors. Delay inhibitors are the
// login manager's own business and are left out. False when they could not
// be asked.
bool blockingInhibitors(PowerAction action, std::vector<Inhibitor> &found, int timeoutMs);

} // namespace platform
