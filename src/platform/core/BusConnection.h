#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct sd_bus;
struct sd_bus_message;
struct sd_bus_slot;

// One private connection to the system or session bus, for one request or
// query, and the names the program speaks to: each spelled here only.
namespace platform::bus {

// The bus itself, and the standard interface for an object's properties.
inline constexpr const char *Driver = "org.freedesktop.DBus";
inline constexpr const char *DriverPath = "/org/freedesktop/DBus";
inline constexpr const char *Properties = "org.freedesktop.DBus.Properties";
// The login manager.
inline constexpr const char *Login1 = "org.freedesktop.login1";
inline constexpr const char *Login1Path = "/org/freedesktop/login1";
inline constexpr const char *Login1Manager = "org.freedesktop.login1.Manager";
inline constexpr const char *Login1Session = "org.freedesktop.login1.Session";
// The caller's own session, or else the user's graphical one.
inline constexpr const char *Login1OwnSessionPath = "/org/freedesktop/login1/session/auto";
// The desktop session managers.
inline constexpr const char *Gnome = "org.gnome.SessionManager";
inline constexpr const char *GnomePath = "/org/gnome/SessionManager";
inline constexpr const char *GnomeInhibitor = "org.gnome.SessionManager.Inhibitor";
inline constexpr const char *Kde = "org.kde.Shutdown";
inline constexpr const char *KdePath = "/Shutdown";
inline constexpr const char *Xfce = "org.xfce.SessionManager";
inline constexpr const char *XfcePath = "/org/xfce/SessionManager";
inline constexpr const char *XfceManager = "org.xfce.Session.Manager";
inline constexpr const char *Lxqt = "org.lxqt.session";
inline constexpr const char *LxqtPath = "/LXQtSession";
// The desktop's notifications.
inline constexpr const char *Notifications = "org.freedesktop.Notifications";
inline constexpr const char *NotificationsPath = "/org/freedesktop/Notifications";
// The desktop's idle time: GNOME's monitor, and the screen saver of KDE and others.
inline constexpr const char *MutterIdleMonitor = "org.gnome.Mutter.IdleMonitor";
inline constexpr const char *MutterIdleMonitorPath = "/org/gnome/Mutter/IdleMonitor/Core";
inline constexpr const char *ScreenSaver = "org.freedesktop.ScreenSaver";
inline constexpr const char *ScreenSaverPath = "/org/freedesktop/ScreenSaver";
// Keeping the desktop from suspending on idle.
inline constexpr const char *Portal = "org.freedesktop.portal.Desktop";
inline constexpr const char *PortalPath = "/org/freedesktop/portal/desktop";
inline constexpr const char *PortalInhibit = "org.freedesktop.portal.Inhibit";
inline constexpr const char *PortalRequest = "org.freedesktop.portal.Request";
inline constexpr const char *PowerManagement = "org.freedesktop.PowerManagement";
inline constexpr const char *PowerManagementPath = "/org/freedesktop/PowerManagement/Inhibit";
inline constexpr const char *PowerManagementInhibit = "org.freedesktop.PowerManagement.Inhibit";
// The user's service manager, which keeps the schedules' timers.
inline constexpr const char *Systemd1 = "org.freedesktop.systemd1";
inline constexpr const char *Systemd1Path = "/org/freedesktop/systemd1";
inline constexpr const char *Systemd1Manager = "org.freedesktop.systemd1.Manager";
inline constexpr const char *Systemd1NoSuchUnit = "org.freedesktop.systemd1.NoSuchUnit";
// What this program calls itself to the login manager and the desktop.
inline constexpr const char *OwnName = "noctavo2";

struct Method
{
    const char *destination;
    const char *path;
    const char *interface;
    const char *member;
    // Lets the bus start the callee for this call, as for a name it starts on demand.
    bool startingIt = false;
};

inline Method login1(const char *member)
{
    return {Login1, Login1Path, Login1Manager, member};
}

// What came back from one call: empty name and text when it was accepted.
struct Reply
{
    std::string name;   // the error's, from the bus
    std::string text;   // its text, or what failed on the way
    bool noBus = false; // there was no bus to ask on, or it went away

    bool accepted() const { return name.empty() && text.empty(); }
    bool is(const char *errorName) const { return name == errorName; }
    bool timedOut() const;
    // The callee is not there at all, so another may be asked instead.
    bool absent() const;
    // No one owns the name called.
    bool unowned() const;
};

// A bound in milliseconds as the bus takes it; never 0, which would mean its own.
uint64_t usecFromMs(int timeoutMs);

// A call sent at once whose answer is taken later, as the connection's work
// runs (platform::processUntil): several may be in flight together.
class PendingCall
{
public:
    // Sends the call; one the bus will not take is answered at once with that.
    PendingCall(sd_bus *bus, sd_bus_message *call, uint64_t timeoutUsec);
    ~PendingCall();
    PendingCall(const PendingCall &) = delete;
    PendingCall &operator=(const PendingCall &) = delete;

    bool answered() const { return m_answered; }
    // Accepted, or the error and its text; empty until answered.
    const Reply &reply() const { return m_reply; }
    // The answer, an error too, to read its values and sender; null while
    // none has come. The caller takes it over and unrefs it.
    sd_bus_message *takeAnswer();

private:
    // The bus's callback.
    struct Signals;
    friend struct Signals;

    sd_bus_slot *m_slot = nullptr;
    sd_bus_message *m_answer = nullptr;
    Reply m_reply;
    bool m_answered = false;
};

class Connection
{
public:
    enum class Bus
    {
        System,
        Session
    };

    enum class Sharing
    {
        Private,
        // The thread's own connection (sd-bus's default for the thread): the
        // program and the module it calls on that thread share it, each
        // holding it while it needs it, and it closes when the last lets go.
        ThisThread
    };

    // A bound of 0 keeps the request's own (60 s, or $SYSTEMD_BUS_TIMEOUT).
    explicit Connection(Bus bus, uint64_t timeoutUsec = 0, Sharing sharing = Sharing::Private);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool connected() const { return m_bus; }
    // The bound of the calls from now on; 0 the request's own.
    void setTimeout(uint64_t timeoutUsec);
    // For calls of the caller's own making, such as several sent at once.
    sd_bus *get() const { return m_bus; }
    // The answer to the last accepted call, to read its values; null otherwise.
    sd_bus_message *reply() const { return m_reply; }

    // Calls and waits for the answer, at most the timeout; this also bounds
    // a bus that accepted the connection and then stalled before it was
    // ready, which sd_bus_call() would wait on for much longer.
    Reply call(const Method &method, const char *types, ...);

    // The bus's "ListNames" (owned now) or "ListActivatableNames" (started
    // on demand when called).
    Reply listNames(const char *driverMethod, std::vector<std::string> &names);
    // The last reply's array of strings (or object paths), added to into;
    // the bus's negative errno when it has none.
    int readStrings(std::vector<std::string> &into);
    // The last reply's string (or object path, type "o"); empty when it has none.
    std::string readString(const char *type = "s");

private:
    Reply await(sd_bus_message *message);

    sd_bus *m_bus = nullptr;
    sd_bus_message *m_reply = nullptr;
    uint64_t m_timeoutUsec = 0;
    bool m_shared = false;
    Reply m_failure;
};

} // namespace platform::bus
