#include "actions/SessionManagers.h"

#include "platform/core/PrintableText.h"

#include <systemd/sd-bus.h>

#include <cstdlib>
#include <string>

namespace actions::sessions {

namespace {

constexpr uint32_t LogOutFlag = 1;

bus::Method gnome(const char *member)
{
    return {bus::Gnome, bus::GnomePath, bus::Gnome, member};
}

} // namespace

std::optional<bus::Reply> logOff(bool force)
{
    bus::Connection session(bus::Connection::Bus::Session);
    if (!session.connected())
        return std::nullopt;
    constexpr uint32_t NoConfirmation = 1, Forced = 2;
    bus::Reply reply = session.call(gnome("Logout"), "u", force ? Forced : NoConfirmation);
    if (!force && reply.absent())
        reply = session.call({bus::Kde, bus::KdePath, bus::Kde, "logout"}, "");
    if (reply.absent())
        return std::nullopt;
    return reply;
}

bool running(uint64_t timeoutUsec)
{
    bus::Connection session(bus::Connection::Bus::Session, timeoutUsec);
    return session.nameHasOwner(bus::Gnome) || session.nameHasOwner(bus::Kde);
}

// Each inhibitor names its application and reason.
bool logOutBlockers(std::vector<Inhibitor> &found, uint64_t timeoutUsec)
{
    bus::Connection session(bus::Connection::Bus::Session, timeoutUsec);
    const bus::Reply inhibited = session.call(gnome("IsInhibited"), "u", LogOutFlag);
    if (inhibited.absent())
        return session.connected(); // no session manager of that kind: nothing it could block
    int isInhibited = 0;
    if (!inhibited.accepted() || sd_bus_message_read(session.reply(), "b", &isInhibited) < 0)
        return false;
    if (!isInhibited)
        return true;
    std::vector<std::string> paths;
    if (session.call(gnome("GetInhibitors"), "").accepted()) {
        char **objects = nullptr;
        if (sd_bus_message_read_strv(session.reply(), &objects) >= 0 && objects) {
            for (char **object = objects; *object; ++object) {
                paths.emplace_back(*object);
                std::free(*object);
            }
            std::free(objects);
        }
    }
    const size_t before = found.size();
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
    if (found.size() == before) // inhibited, though none would say by whom
        found.push_back({"", "", true});
    return true;
}

} // namespace actions::sessions
