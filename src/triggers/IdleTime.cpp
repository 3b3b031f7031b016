/*
 * Finds out how many milliseconds keyboard and mouse have been untouched by asking several desktop
 * sources in turn. Three sources are D-Bus calls that share one flow: connect when needed, ask,
 * then hand an accepted reply to the source's own reader. The fourth asks the X server through a
 * library loaded at run time. Each source gives an empty result when it cannot tell, and that is
 * what moves the search on to the next. Connections are opened by the first question and kept in
 * the objects, so later polls can reuse them.
 */
#include "triggers/IdleTime.h"

#include "platform/core/BusConnection.h"
#include "platform/core/BusWait.h"
#include "platform/core/Library.h"

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>
#include <systemd/sd-bus.h>

#include <cstdlib>
#include <vector>

namespace triggers {

namespace {

namespace bus = platform::bus;

// Each question on a bus waits no longer than this: a stalled desktop
// service costs the next poll, never the window.
constexpr int AnswerMs = 500;

// One service on a bus, asked on a connection kept while it answers.
class BusIdleTime : public IdleTime
{
public:
    BusIdleTime(bus::Connection::Bus which, bus::Method method) : m_method(method), m_which(which)
    {
    }

    // A refused call, a lost bus and a reply that cannot be read all come back as empty, so the
    // caller need not tell them apart. Only a missing bus or a timeout drops the connection, and
    // the next question then makes a new one.
    std::optional<long long> idleMs() override
    {
        if (!m_connection)
            m_connection = std::make_unique<bus::Connection>(m_which, bus::usecFromMs(AnswerMs));
        const bus::Reply reply = ask(*m_connection);
        if (!reply.accepted()) {
            // A bus that answered, if only that no one serves it, is asked again as it is.
            if (reply.noBus || reply.timedOut())
                m_connection.reset();
            return std::nullopt;
        }
        return read(m_connection->reply());
    }

protected:
    // The empty signature sends no arguments; a source whose method takes some overrides this.
    virtual bus::Reply ask(bus::Connection &connection) { return connection.call(m_method, ""); }
    virtual std::optional<long long> read(sd_bus_message *reply) = 0;

    // Open to subclasses because an overriding ask() has to pass it on itself.
    bus::Method m_method;

private:
    bus::Connection::Bus m_which;
    std::unique_ptr<bus::Connection> m_connection;
};

// GNOME: milliseconds.
class MutterIdleTime : public BusIdleTime
{
public:
    MutterIdleTime()
        : BusIdleTime(bus::Connection::Bus::Session,
                      {bus::MutterIdleMonitor, bus::MutterIdleMonitorPath, bus::MutterIdleMonitor,
                       "GetIdletime"})
    {
    }

protected:
    std::optional<long long> read(sd_bus_message *reply) override
    {
        uint64_t ms = 0;
        if (sd_bus_message_read(reply, "t", &ms) < 0)
            return std::nullopt;
        return (long long)(ms);
    }
};

// KDE and others: seconds.
class ScreenSaverIdleTime : public BusIdleTime
{
public:
    ScreenSaverIdleTime()
        : BusIdleTime(bus::Connection::Bus::Session, {bus::ScreenSaver, bus::ScreenSaverPath,
                                                      bus::ScreenSaver, "GetSessionIdleTime"})
    {
    }

protected:
    std::optional<long long> read(sd_bus_message *reply) override
    {
        uint32_t seconds = 0;
        if (sd_bus_message_read(reply, "u", &seconds) < 0)
            return std::nullopt;
        // Widened before multiplying: 4,300,000 seconds make 4,300,000,000 ms, more than 32 bits
        // hold.
        return (long long)(seconds)*1000;
    }
};

// The login manager's hint: idle since a point on the monotonic clock, or not idle.
class LoginIdleTime : public BusIdleTime
{
public:
    LoginIdleTime()
        : BusIdleTime(bus::Connection::Bus::System,
                      {bus::Login1, bus::Login1OwnSessionPath, bus::Properties, "GetAll"})
    {
    }

protected:
    bus::Reply ask(bus::Connection &connection) override
    {
        return connection.call(m_method, "s", bus::Login1Session);
    }

    // Walks the property dictionary, picking out two entries in whatever order they come. The
    // result is empty if the hint is absent, or if it says idle without saying since when.
    std::optional<long long> read(sd_bus_message *reply) override
    {
        // An int because sd-bus stores a "b" as one; -1 stands for a hint not seen yet.
        int idle = -1;
        uint64_t sinceUsec = 0;
        bool sinceSeen = false;
        if (sd_bus_message_enter_container(reply, 'a', "{sv}") < 0)
            return std::nullopt;
        while (sd_bus_message_enter_container(reply, 'e', "sv") > 0) {
            const char *name = nullptr;
            if (sd_bus_message_read(reply, "s", &name) < 0)
                return std::nullopt;
            const std::string_view property(name ? name : "");
            int r = 0;
            if (property == "IdleHint") {
                r = sd_bus_message_read(reply, "v", "b", &idle);
            } else if (property == "IdleSinceHintMonotonic") {
                r = sd_bus_message_read(reply, "v", "t", &sinceUsec);
                sinceSeen = r >= 0;
            } else {
                // The value has to be consumed even when unwanted, as sd-bus refuses to leave a
                // container that still has unread content.
                r = sd_bus_message_skip(reply, "v");
            }
            if (r < 0 || sd_bus_message_exit_container(reply) < 0)
                return std::nullopt;
        }
        if (idle < 0 || (idle && !sinceSeen))
            return std::nullopt;
        if (!idle)
            return 0;
        const auto nowUsec = (long long)(platform::monotonicUsec());
        // With now at 90,000,000 and since at 30,000,000 microseconds this gives 60,000 ms. A
        // start later than now counts as 0, not as a negative time.
        return std::max(0LL, (nowUsec - (long long)(sinceUsec)) / 1000);
    }
};

// The screen saver extension's library is loaded at the first question, not
// at start-up: a countdown that never waits for idle never needs it.
struct ScreenSaverExtension
{
    decltype(&XScreenSaverQueryExtension) queryExtension = nullptr;
    decltype(&XScreenSaverAllocInfo) allocInfo = nullptr;
    decltype(&XScreenSaverQueryInfo) queryInfo = nullptr;
};

// The static is filled once, by the first caller, and the outcome is kept for the life of the
// process, a failed load included.
const ScreenSaverExtension &screenSaverExtension()
{
    static const ScreenSaverExtension api = [] {
        ScreenSaverExtension found;
        const platform::LibraryHandle library = platform::loadLibrary("libXss.so.1");
        const auto entry = [library]<class Function>(Function &function, const char *name) {
            function = reinterpret_cast<Function>(platform::findSymbol(library, name));
            return function != nullptr;
        };
        // All three functions or none: queryExtension left null is the one sign open() checks
        // before using any of them.
        if (!(entry(found.queryExtension, "XScreenSaverQueryExtension") &&
              entry(found.allocInfo, "XScreenSaverAllocInfo") &&
              entry(found.queryInfo, "XScreenSaverQueryInfo")))
            found.queryExtension = nullptr;
        return found;
    }();
    return api;
}

// The X server's count, on a display connection of this thread's own.
class XIdleTime : public IdleTime
{
public:
    ~XIdleTime() override
    {
        if (m_info)
            XFree(m_info);
        if (m_display)
            XCloseDisplay(m_display);
    }

    std::optional<long long> idleMs() override
    {
        if (!m_display && !open())
            return std::nullopt;
        // Fills the m_info allocated by open(), whose idle field is already in milliseconds.
        if (!screenSaverExtension().queryInfo(m_display, DefaultRootWindow(m_display), m_info))
            return std::nullopt;
        return (long long)(m_info->idle);
    }

private:
    bool open()
    {
        // One attempt per object: without a display to connect to, later polls return at once
        // instead of trying again.
        if (m_tried)
            return false;
        m_tried = true;
        const char *display = std::getenv("DISPLAY");
        const ScreenSaverExtension &extension = screenSaverExtension();
        if (!display || !*display || !extension.queryExtension)
            return false;
        m_display = XOpenDisplay(nullptr);
        int event = 0;
        int error = 0;
        if (!m_display || !extension.queryExtension(m_display, &event, &error))
            return false;
        m_info = extension.allocInfo();
        return m_info;
    }

    Display *m_display = nullptr;
    XScreenSaverInfo *m_info = nullptr;
    bool m_tried = false;
};

// Holds the sources in order of preference and remembers which one answered.
class FirstThatAnswers : public IdleTime
{
public:
    FirstThatAnswers()
    {
        m_sources.push_back(std::make_unique<MutterIdleTime>());
        m_sources.push_back(std::make_unique<ScreenSaverIdleTime>());
        m_sources.push_back(std::make_unique<XIdleTime>());
        m_sources.push_back(std::make_unique<LoginIdleTime>());
    }

    // The one that answered last is asked first, so a poll asks one source.
    std::optional<long long> idleMs() override
    {
        if (const std::optional<long long> ms = m_sources[m_answering]->idleMs())
            return ms;
        // Goes back to the top of the list, not on from the failed source: if index 2 falls
        // silent, 0, 1 and 3 are asked in that order. When none answers, m_answering stays as it
        // was.
        for (std::size_t i = 0; i < m_sources.size(); ++i) {
            if (i == m_answering)
                continue;
            if (const std::optional<long long> ms = m_sources[i]->idleMs()) {
                m_answering = i;
                return ms;
            }
        }
        return std::nullopt;
    }

private:
    std::vector<std::unique_ptr<IdleTime>> m_sources;
    std::size_t m_answering = 0;
};

} // namespace

// Cheap to call, since no bus, library or display is touched until the first idleMs().
std::unique_ptr<IdleTime> desktopIdleTime()
{
    return std::make_unique<FirstThatAnswers>();
}

} // namespace triggers
