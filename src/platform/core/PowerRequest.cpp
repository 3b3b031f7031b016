#include "platform/core/PowerRequest.h"

#include "platform/core/BusWait.h"

#include "platform/core/PrintableText.h"

#include <systemd/sd-bus.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace platform {

namespace {

// Long enough for a person to answer polkit's password prompt, which logind
// shows before it answers; short enough that a login manager that never
// answers does not hold the caller for long. $SYSTEMD_BUS_TIMEOUT, sd-bus's
// own setting, overrides it.
constexpr uint64_t AnswerTimeoutUsec = 60 * 1000000ull;

// logind's flags for the *WithFlags methods.
constexpr uint64_t CheckInhibitorsEvenForRoot = 0x01;
constexpr uint64_t SkipInhibitors = 0x10; // logind 257 and later

// An error's text from the bus is kept to two lines.
constexpr size_t ErrorTextLength = 2 * LineLength;

constexpr const char *Login1 = "org.freedesktop.login1";
constexpr const char *Login1Path = "/org/freedesktop/login1";
constexpr const char *Login1Manager = "org.freedesktop.login1.Manager";
// logind's own errors.
constexpr const char *SleepVerbNotSupported = "org.freedesktop.login1.SleepVerbNotSupported";
constexpr const char *OperationInProgress = "org.freedesktop.login1.OperationInProgress";

struct Method
{
    const char *destination;
    const char *path;
    const char *interface;
    const char *member;
};

// The answer to one request: empty name when it was accepted.
struct Outcome
{
    std::string name;
    std::string message;
    bool noBus = false; // there was no bus to ask on, or it went away

    bool accepted() const { return name.empty() && message.empty(); }
    bool is(const char *errorName) const { return name == errorName; }
    // The callee is not there at all, so another may be asked instead.
    bool absent() const
    {
        return is(SD_BUS_ERROR_SERVICE_UNKNOWN) || is(SD_BUS_ERROR_NAME_HAS_NO_OWNER) ||
               is(SD_BUS_ERROR_UNKNOWN_OBJECT) || is(SD_BUS_ERROR_UNKNOWN_INTERFACE) ||
               is(SD_BUS_ERROR_UNKNOWN_METHOD);
    }

    static Outcome fromErrno(const char *what, int negativeErrno, bool noBus = false)
    {
        return {"", std::string(what) + ": " + std::strerror(-negativeErrno), noBus};
    }
};

// One private connection, closed when the request is done.
class Connection
{
public:
    enum class Bus
    {
        System,
        Session
    };

    // A bound of 0 keeps the request's own (60 s, or $SYSTEMD_BUS_TIMEOUT).
    explicit Connection(Bus bus, uint64_t timeoutUsec = 0)
    {
        // Both honour $DBUS_SYSTEM_BUS_ADDRESS / $DBUS_SESSION_BUS_ADDRESS and
        // fail at once when nothing listens there.
        const int r = bus == Bus::System ? sd_bus_open_system(&m_bus) : sd_bus_open_user(&m_bus);
        if (r < 0) {
            m_bus = nullptr;
            m_failure = Outcome::fromErrno(bus == Bus::System ? "cannot connect to the system bus"
                                                              : "cannot connect to the session bus",
                                           r, true);
            return;
        }
        if (timeoutUsec)
            sd_bus_set_method_call_timeout(m_bus, timeoutUsec);
        else if (!std::getenv("SYSTEMD_BUS_TIMEOUT"))
            sd_bus_set_method_call_timeout(m_bus, AnswerTimeoutUsec);
        sd_bus_get_method_call_timeout(m_bus, &m_timeoutUsec);
    }
    ~Connection()
    {
        sd_bus_message_unref(m_reply);
        // Not flushed: the answer is in, or the bus has stalled and flushing would wait on it.
        sd_bus_close_unref(m_bus);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool connected() const { return m_bus; }
    const Outcome &failure() const { return m_failure; }
    // The answer to the last accepted call, to read its values; null otherwise.
    sd_bus_message *reply() const { return m_reply; }

    // Calls and waits for the answer, at most the timeout; this also bounds
    // a bus that accepted the connection and then stalled before it was
    // ready, which sd_bus_call() would wait on for much longer.
    Outcome call(const Method &method, const char *types, ...)
    {
        if (!m_bus)
            return m_failure;
        m_reply = sd_bus_message_unref(m_reply);
        sd_bus_message *message = nullptr;
        int r = sd_bus_message_new_method_call(m_bus, &message, method.destination, method.path,
                                               method.interface, method.member);
        if (r >= 0) {
            va_list args;
            va_start(args, types);
            r = sd_bus_message_appendv(message, types, args);
            va_end(args);
        }
        if (r >= 0)
            r = sd_bus_message_set_allow_interactive_authorization(message, 1);
        if (r >= 0) // only a running desktop session manager, never one started for us
            r = sd_bus_message_set_auto_start(message, 0);
        Outcome outcome;
        if (r >= 0)
            outcome = await(message);
        else
            outcome = Outcome::fromErrno("cannot build the request", r);
        sd_bus_message_unref(message);
        return outcome;
    }

private:
    struct Pending
    {
        bool answered = false;
        Outcome outcome;
        sd_bus_message *reply = nullptr;
    };

    static int onAnswer(sd_bus_message *answer, void *userData, sd_bus_error *)
    {
        auto *pending = static_cast<Pending *>(userData);
        pending->answered = true;
        if (const sd_bus_error *error = sd_bus_message_get_error(answer)) {
            pending->outcome.name = error->name ? error->name : SD_BUS_ERROR_FAILED;
            // Cut as it is read: whoever answers may say megabytes.
            pending->outcome.message =
                error->message ? shortLine(error->message, ErrorTextLength) : "";
        } else {
            pending->reply = sd_bus_message_ref(answer);
        }
        return 0;
    }

    Outcome await(sd_bus_message *message)
    {
        Pending pending;
        sd_bus_slot *slot = nullptr;
        int r = sd_bus_call_async(m_bus, &slot, message, onAnswer, &pending, m_timeoutUsec);
        if (r < 0)
            return Outcome::fromErrno("cannot send the request", r);
        r = processUntil(m_bus, monotonicUsec() + m_timeoutUsec, [&] { return pending.answered; });
        if (r == -ETIMEDOUT)
            pending.outcome = {SD_BUS_ERROR_TIMEOUT, "no answer within " +
                                                         std::to_string(m_timeoutUsec / 1000000) +
                                                         " s"};
        else if (r < 0)
            pending.outcome = Outcome::fromErrno("lost the bus connection", r, true);
        sd_bus_slot_unref(slot);
        m_reply = pending.reply;
        return pending.outcome;
    }

    sd_bus *m_bus = nullptr;
    sd_bus_message *m_reply = nullptr;
    uint64_t m_timeoutUsec = AnswerTimeoutUsec;
    Outcome m_failure;
};

// logind's method for each action (none for log off), and its name in messages.
struct ActionNames
{
    const char *verb;
    const char *name;
};

ActionNames namesOf(PowerAction action)
{
    switch (action) {
    case PowerAction::Suspend:
        return {"Suspend", "suspend"};
    case PowerAction::Hibernate:
        return {"Hibernate", "hibernate"};
    case PowerAction::PowerOff:
        return {"PowerOff", "power off"};
    case PowerAction::Reboot:
        return {"Reboot", "reboot"};
    case PowerAction::LogOff:
        return {nullptr, "log off"};
    }
    return {nullptr, "power action"};
}

Outcome shutDownOrSleep(const char *verb, bool force)
{
    Connection bus(Connection::Bus::System);
    const std::string withFlags = std::string(verb) + "WithFlags";
    const Method flagged{Login1, Login1Path, Login1Manager, withFlags.c_str()};
    Outcome outcome = bus.call(flagged, "t", force ? SkipInhibitors : CheckInhibitorsEvenForRoot);
    if (force && outcome.is(SD_BUS_ERROR_INVALID_ARGS)) // logind 248 to 256 cannot skip inhibitors
        outcome = bus.call(flagged, "t", uint64_t(0));
    if (outcome.is(SD_BUS_ERROR_UNKNOWN_METHOD)) // before logind 248
        outcome = bus.call({Login1, Login1Path, Login1Manager, verb}, "b", 1);
    return outcome;
}

// The caller's own session, or else the user's graphical one.
Outcome terminateSession()
{
    Connection bus(Connection::Bus::System);
    return bus.call({Login1, Login1Path, Login1Manager, "TerminateSession"}, "s", "auto");
}

// The desktop's session manager ends the session as after its own log-out
// choice, minus the confirmation; logind only where no such manager runs.
Outcome logOff(bool force)
{
    Outcome outcome;
    {
        Connection session(Connection::Bus::Session);
        if (session.connected()) {
            constexpr uint32_t NoConfirmation = 1, Forced = 2;
            outcome = session.call({"org.gnome.SessionManager", "/org/gnome/SessionManager",
                                    "org.gnome.SessionManager", "Logout"},
                                   "u", force ? Forced : NoConfirmation);
            if (!force && outcome.absent())
                outcome = session.call(
                    {"org.kde.Shutdown", "/Shutdown", "org.kde.Shutdown", "logout"}, "");
            if (!outcome.absent())
                return outcome;
        }
    }
    return terminateSession();
}

} // namespace

namespace {

uint64_t usecFromMs(int timeoutMs)
{
    return uint64_t(timeoutMs > 0 ? timeoutMs : 1) * 1000;
}

Method login1(const char *member)
{
    return {Login1, Login1Path, Login1Manager, member};
}

constexpr Method GnomeSessionManager{"org.gnome.SessionManager", "/org/gnome/SessionManager",
                                     "org.gnome.SessionManager", nullptr};

Method gnome(const char *member)
{
    Method method = GnomeSessionManager;
    method.member = member;
    return method;
}

bool nameHasOwner(Connection &bus, const char *name)
{
    const Outcome outcome = bus.call(
        {"org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner"},
        "s", name);
    int owned = 0;
    return outcome.accepted() && sd_bus_message_read(bus.reply(), "b", &owned) >= 0 && owned;
}

std::string readString(Connection &bus)
{
    const char *text = nullptr;
    return sd_bus_message_read(bus.reply(), "s", &text) >= 0 && text ? text : "";
}

bool covers(const std::string &what, const char *lock)
{
    size_t start = 0;
    while (start <= what.size()) {
        const size_t end = std::min(what.find(':', start), what.size());
        if (what.compare(start, end - start, lock) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

bool logindBlockers(PowerAction action, std::vector<Inhibitor> &found, uint64_t timeoutUsec,
                    Outcome *failure = nullptr)
{
    Connection bus(Connection::Bus::System, timeoutUsec);
    if (const Outcome listed = bus.call(login1("ListInhibitors"), ""); !listed.accepted()) {
        if (failure)
            *failure = listed;
        return false;
    }
    const char *lock =
        action == PowerAction::Suspend || action == PowerAction::Hibernate ? "sleep" : "shutdown";
    sd_bus_message *reply = bus.reply();
    if (sd_bus_message_enter_container(reply, 'a', "(ssssuu)") < 0)
        return false;
    const char *what, *who, *why, *mode;
    uint32_t uid, pid;
    int r;
    while ((r = sd_bus_message_read(reply, "(ssssuu)", &what, &who, &why, &mode, &uid, &pid)) > 0) {
        if (std::strcmp(mode, "block") == 0 && covers(what, lock))
            found.push_back({shortLine(who), shortLine(why)}); // cut as read, however long
    }
    return r == 0;
}

// GNOME's inhibitors of log-out (flag 1): each names its application and reason.
bool logOutBlockers(std::vector<Inhibitor> &found, uint64_t timeoutUsec)
{
    Connection session(Connection::Bus::Session, timeoutUsec);
    constexpr uint32_t LogOutFlag = 1;
    const Outcome inhibited = session.call(gnome("IsInhibited"), "u", LogOutFlag);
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
            return Method{GnomeSessionManager.destination, path.c_str(),
                          "org.gnome.SessionManager.Inhibitor", member};
        };
        uint32_t flags = 0;
        if (!session.call(inhibitor("GetFlags"), "").accepted() ||
            sd_bus_message_read(session.reply(), "u", &flags) < 0 || !(flags & LogOutFlag))
            continue;
        Inhibitor blocker;
        if (session.call(inhibitor("GetAppId"), "").accepted())
            blocker.who = shortLine(readString(session));
        if (session.call(inhibitor("GetReason"), "").accepted())
            blocker.why = shortLine(readString(session));
        found.push_back(blocker);
    }
    if (found.size() == before) // inhibited, though none would say by whom
        found.push_back({"the desktop session", ""});
    return true;
}

RequestOutcome outcomeOf(const Outcome &answer)
{
    RequestOutcome outcome;
    if (answer.accepted())
        return outcome;
    outcome.kind = answer.noBus                      ? RequestOutcome::Kind::NoBus
                   : answer.is(SD_BUS_ERROR_TIMEOUT) ? RequestOutcome::Kind::NoAnswer
                                                     : RequestOutcome::Kind::Refused;
    outcome.errorName = answer.name;
    outcome.errorText = answer.message;
    return outcome;
}

// Plain means what it says also where logind would let polkit override a
// block inhibitor: nothing is asked for while one holds the action. Listing
// shares the request's own bound; a login manager that did not answer it is
// not asked again, and one that cannot list leaves the decision to the request.
RequestOutcome heldBy(PowerAction action)
{
    RequestOutcome outcome;
    if (action == PowerAction::LogOff) {
        constexpr uint64_t SessionQueryTimeoutUsec = 5 * 1000000ull;
        if (!logOutBlockers(outcome.blockers, SessionQueryTimeoutUsec))
            return {};
    } else if (Outcome failure; !logindBlockers(action, outcome.blockers, 0, &failure)) {
        return failure.is(SD_BUS_ERROR_TIMEOUT) ? outcomeOf(failure) : RequestOutcome{};
    }
    if (!outcome.blockers.empty())
        outcome.kind = RequestOutcome::Kind::HeldBack;
    return outcome;
}

std::string reasonLine(const RequestOutcome &outcome)
{
    if (outcome.kind == RequestOutcome::Kind::HeldBack) {
        const std::vector<Inhibitor> &blockers = outcome.blockers;
        std::string reason = "held by ";
        const size_t named = std::min(blockers.size(), NamedBlockers);
        for (size_t i = 0; i < named; ++i)
            reason += (i ? "; " : "") + describe(blockers[i]);
        if (const size_t more = blockers.size() - named + outcome.unlistedBlockers)
            reason += "; and " + std::to_string(more) + " more";
        return reason;
    }
    return outcome.errorName + (outcome.errorName.empty() ? "" : ": ") + outcome.errorText;
}

} // namespace

RequestOutcome::Refusal RequestOutcome::refusal() const
{
    const Outcome answer{errorName, errorText};
    if (answer.is(SD_BUS_ERROR_SERVICE_UNKNOWN) || answer.is(SD_BUS_ERROR_NAME_HAS_NO_OWNER))
        return Refusal::Unreachable;
    if (answer.absent() || answer.is(SD_BUS_ERROR_INVALID_ARGS))
        return Refusal::NotUnderstood;
    if (answer.is(SD_BUS_ERROR_ACCESS_DENIED))
        return Refusal::NotAllowed;
    if (answer.is(SD_BUS_ERROR_INTERACTIVE_AUTHORIZATION_REQUIRED))
        return Refusal::NeedsPassword;
    if (answer.is(SD_BUS_ERROR_NOT_SUPPORTED) || answer.is(SleepVerbNotSupported))
        return Refusal::NotSupported;
    if (answer.is(OperationInProgress))
        return Refusal::Busy;
    return Refusal::Other;
}

RequestOutcome requestPower(PowerAction action, bool force)
{
    RequestOutcome outcome = force ? RequestOutcome{} : heldBy(action);
    if (outcome.accepted())
        outcome =
            outcomeOf(action == PowerAction::LogOff ? logOff(force)
                                                    : shutDownOrSleep(namesOf(action).verb, force));
    if (!outcome.accepted()) // the error's name and text come from the bus
        std::fprintf(stderr, "%s: %s%s failed: %s\n", program_invocation_short_name,
                     namesOf(action).name, force ? " (forced)" : "",
                     printableLine(reasonLine(outcome)).c_str());
    return outcome;
}

std::string canMethodOf(PowerAction action)
{
    // Log off asks whether logind has a session for us to end.
    return action == PowerAction::LogOff ? "GetSession" : std::string("Can") + namesOf(action).verb;
}

std::string canPerform(PowerAction action, int timeoutMs)
{
    const uint64_t timeoutUsec = usecFromMs(timeoutMs);
    if (action == PowerAction::LogOff) {
        {
            Connection session(Connection::Bus::Session, timeoutUsec);
            if (nameHasOwner(session, "org.gnome.SessionManager") ||
                nameHasOwner(session, "org.kde.Shutdown"))
                return "yes";
        }
        Connection bus(Connection::Bus::System, timeoutUsec);
        const Outcome outcome = bus.call(login1(canMethodOf(action).c_str()), "s", "auto");
        if (outcome.accepted())
            return "yes";
        return outcome.name.empty() || outcome.is(SD_BUS_ERROR_TIMEOUT) ? "" : "na";
    }
    const std::string member = canMethodOf(action);
    Connection bus(Connection::Bus::System, timeoutUsec);
    if (!bus.call(login1(member.c_str()), "").accepted())
        return {};
    return readString(bus);
}

bool blockingInhibitors(PowerAction action, std::vector<Inhibitor> &found, int timeoutMs)
{
    found.clear();
    const uint64_t timeoutUsec = usecFromMs(timeoutMs);
    return action == PowerAction::LogOff ? logOutBlockers(found, timeoutUsec)
                                         : logindBlockers(action, found, timeoutUsec);
}

std::string describe(const Inhibitor &blocker)
{
    const std::string who = shortLine(blocker.who.empty() ? "someone" : blocker.who);
    return blocker.why.empty() ? who : who + " (" + shortLine(blocker.why) + ")";
}

} // namespace platform
