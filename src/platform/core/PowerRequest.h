#pragma once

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
// carry out the action, forced or plain. Returns true when the request was
// accepted; otherwise writes one line naming the action and the reason to
// standard error and returns false. An absent bus fails at once; an answer
// is awaited at most 60 s (polkit may first ask for a password), or as long
// as $SYSTEMD_BUS_TIMEOUT says.
bool requestPower(PowerAction action, bool force);

} // namespace platform
