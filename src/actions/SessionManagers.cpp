#include "actions/SessionManagers.h"

#include "platform/core/PrintableText.h"

#include <systemd/sd-bus.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace actions::sessions {

namespace bus = platform::bus;

namespace {

// Long enough for a busy desktop to say which names it has.
constexpr uint64_t FindTimeoutUsec = 5 * 1000000ull;

// GNOME's flag for log-out in IsInhibited and an inhibitor's flags; Xfce's the same.
constexpr uint32_t LogOutFlag = 1;

enum class Arguments
{
    None,
    NoConfirmation,    // GNOME's Logout mode 1
    Forced,            // GNOME's Logout mode 2: ignores its inhibitors
    NoDialogAllowSave, // Xfce's Logout(show_dialog, allow_save)
    AllowSave,         // Xfce's Shutdown(allow_save), Restart(allow_save)
};

struct Request
{
    const char *member = nullptr; // none: not offered without a confirmation
    Arguments arguments = Arguments::None;
};

enum class Inhibitors
{
    Untold,
    OnlyWhether, // IsInhibited, but not by whom
    Listed,      // IsInhibited, and GetInhibitors names them
};

} // namespace

struct SessionManager
{
    const char *name;
    const char *path;
    const char *interface;
    bool startedOnDemand; // its name has no owner until it is called
    Inhibitors inhibitors;
    Request logOff;
    Request forcedLogOff;
    Request powerOff;
    Request reboot;
};

namespace {

// GNOME's Shutdown() and Reboot() open its own end-session dialog, and
// LXQt's session asks its programs nothing before it ends them: logind shuts
// down and reboots there. Only GNOME's forces a log off.
constexpr SessionManager SessionManagers[] = {
    {bus::Gnome,
     bus::GnomePath,
     bus::Gnome,
     false,
     Inhibitors::Listed,
     {"Logout", Arguments::NoConfirmation},
     {"Logout", Arguments::Forced},
     {},
     {}},
    {bus::Kde,
     bus::KdePath,
     bus::Kde,
     true,
     Inhibitors::Untold,
     {"logout"},
     {},
     {"logoutAndShutdown"},
     {"logoutAndReboot"}},
    {bus::Xfce,
     bus::XfcePath,
     bus::XfceManager,
     false,
     Inhibitors::OnlyWhether,
     {"Logout", Arguments::NoDialogAllowSave},
     {},
     {"Shutdown", Arguments::AllowSave},
     {"Restart", Arguments::AllowSave}},
    {bus::Lxqt, bus::LxqtPath, bus::Lxqt, false, Inhibitors::Untold, {"logout"}, {}, {}, {}},
};

const Request &requestOf(const SessionManager &manager, PowerAction action, bool force)
{
    static constexpr Request none;
    if (force)
        return action == PowerAction::LogOff ? manager.forcedLogOff : none;
    switch (action) {
    case PowerAction::LogOff:
        return manager.logOff;
    case PowerAction::PowerOff:
        return manager.powerOff;
    case PowerAction::Reboot:
        return manager.reboot;
    default:
        return none;
    }
}

bool offeredAnywhere(PowerAction action, bool force)
{
    return std::any_of(
        std::begin(SessionManagers), std::end(SessionManagers),
        [&](const SessionManager &manager) { return requestOf(manager, action, force).member; });
}

// The desktop's own: the first that runs, else one the bus starts on demand.
Desktop find(bus::Connection &session)
{
    Desktop found;
    std::vector<std::string> names;
    const auto listed = [&](const SessionManager &manager) {
        return std::find(names.begin(), names.end(), manager.name) != names.end();
    };
    if (found.failure = session.listNames("ListNames", names); !found.failure.accepted())
        return found;
    for (const SessionManager &manager : SessionManagers) {
        if (listed(manager))
            return {&manager, true, {}};
    }
    names.clear();
    if (found.failure = session.listNames("ListActivatableNames", names); !found.failure.accepted())
        return found;
    for (const SessionManager &manager : SessionManagers) {
        if (manager.startedOnDemand && listed(manager))
            return {&manager, false, {}};
    }
    return found;
}

// Looked for once in a request, with the first asker's bound.
const Desktop &desktopOf(RequestBuses &buses, uint64_t timeoutUsec)
{
    if (!buses.desktop)
        buses.desktop = find(buses.session(timeoutUsec));
    return *buses.desktop;
}

bus::Reply call(bus::Connection &session, const Desktop &found, const Request &request)
{
    const SessionManager &manager = *found.manager;
    const bus::Method method{manager.name, manager.path, manager.interface, request.member,
                             !found.running};
    switch (request.arguments) {
    case Arguments::None:
        break;
    case Arguments::NoConfirmation:
        return session.call(method, "u", uint32_t(1));
    case Arguments::Forced:
        return session.call(method, "u", uint32_t(2));
    case Arguments::NoDialogAllowSave:
        return session.call(method, "bb", 0, 1);
    case Arguments::AllowSave:
        return session.call(method, "b", 1);
    }
    return session.call(method, "");
}

// GNOME's inhibitor objects, each naming its application and reason.
void listGnomeBlockers(bus::Connection &session, std::vector<Inhibitor> &found)
{
    std::vector<std::string> paths;
    if (session.call({bus::Gnome, bus::GnomePath, bus::Gnome, "GetInhibitors"}, "").accepted())
        session.readStrings(paths);
    for (const std::string &path : paths) {
        const auto inhibitor = [&](const char *member) {
            return bus::Method{bus::Gnome, path.c_str(), bus::GnomeInhibitor, member};
        };
        uint32_t flags = 0;
        if (!session.call(inhibitor("GetFlags"), "").accepted() ||
            sd_bus_message_read(session.reply(), "u", &flags) < 0 || !(flags & LogOutFlag))
            continue;
        Inhibitor blocker;
        if (session.call(inhibitor("GetAppId"), "").accepted())
            blocker.who = platform::shortLine(session.readString());
        if (session.call(inhibitor("GetReason"), "").accepted())
            blocker.why = platform::shortLine(session.readString());
        found.push_back(blocker);
    }
}

} // namespace

std::optional<bus::Reply> request(PowerAction action, bool force, RequestBuses &buses)
{
    if (!offeredAnywhere(action, force) || !buses.session(FindTimeoutUsec).connected())
        return std::nullopt;
    const Desktop &found = desktopOf(buses, FindTimeoutUsec);
    // A desktop may be there: its session is not ended behind its back. A
    // shut down or reboot still goes ahead through logind, as it always did.
    if (!found.failure.accepted())
        return action == PowerAction::LogOff ? std::optional(found.failure) : std::nullopt;
    if (!found.manager || !requestOf(*found.manager, action, force).member)
        return std::nullopt;
    bus::Reply reply = call(buses.session(), found, requestOf(*found.manager, action, force));
    if (reply.absent()) // a version without that request
        return std::nullopt;
    return reply;
}

bool carries(PowerAction action, bool force, uint64_t timeoutUsec, RequestBuses &buses)
{
    if (!offeredAnywhere(action, force))
        return false;
    const Desktop &found = desktopOf(buses, timeoutUsec);
    return found.manager && requestOf(*found.manager, action, force).member;
}

bool blockers(PowerAction action, std::vector<Inhibitor> &found, uint64_t timeoutUsec,
              RequestBuses &buses)
{
    if (!offeredAnywhere(action, false))
        return true;
    const Desktop &desktop = desktopOf(buses, timeoutUsec);
    if (!desktop.failure.accepted())
        return false;
    if (!desktop.manager || !desktop.running ||
        !requestOf(*desktop.manager, action, false).member ||
        desktop.manager->inhibitors == Inhibitors::Untold)
        return true;
    bus::Connection &session = buses.session(timeoutUsec);
    const SessionManager &manager = *desktop.manager;
    const bus::Reply inhibited = session.call(
        {manager.name, manager.path, manager.interface, "IsInhibited"}, "u", LogOutFlag);
    if (inhibited.absent())
        return true; // a version that keeps no inhibitors
    int isInhibited = 0;
    if (!inhibited.accepted() || sd_bus_message_read(session.reply(), "b", &isInhibited) < 0)
        return false;
    if (!isInhibited)
        return true;
    const size_t before = found.size();
    if (manager.inhibitors == Inhibitors::Listed)
        listGnomeBlockers(session, found);
    if (found.size() == before) // inhibited, though none would say by whom
        found.push_back({"", "", true});
    return true;
}

} // namespace actions::sessions
