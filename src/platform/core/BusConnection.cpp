#include "platform/core/BusConnection.h"

#include "platform/core/BusWait.h"
#include "platform/core/PrintableText.h"

#include <systemd/sd-bus.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace platform::bus {

namespace {

// Long enough for a person to answer polkit's password prompt, which logind
// shows before it answers; short enough that a login manager that never
// answers does not hold the caller for long. $SYSTEMD_BUS_TIMEOUT, sd-bus's
// own setting, overrides it.
constexpr uint64_t AnswerTimeoutUsec = 60 * 1000000ull;

// An error's text from the bus is kept to two lines.
constexpr size_t ErrorTextLength = 2 * platform::LineLength;

Reply fromErrno(const char *what, int negativeErrno, bool noBus = false)
{
    return {"", std::string(what) + ": " + std::strerror(-negativeErrno), noBus};
}

} // namespace

bool Reply::timedOut() const
{
    return is(SD_BUS_ERROR_TIMEOUT);
}

bool Reply::absent() const
{
    return unowned() || is(SD_BUS_ERROR_UNKNOWN_OBJECT) || is(SD_BUS_ERROR_UNKNOWN_INTERFACE) ||
           is(SD_BUS_ERROR_UNKNOWN_METHOD);
}

bool Reply::unowned() const
{
    return is(SD_BUS_ERROR_SERVICE_UNKNOWN) || is(SD_BUS_ERROR_NAME_HAS_NO_OWNER);
}

uint64_t usecFromMs(int timeoutMs)
{
    return uint64_t(timeoutMs > 0 ? timeoutMs : 1) * 1000;
}

struct PendingCall::Signals
{
    static int onAnswer(sd_bus_message *answer, void *self, sd_bus_error *);
};

PendingCall::PendingCall(sd_bus *bus, sd_bus_message *call, uint64_t timeoutUsec)
{
    if (const int r = sd_bus_call_async(bus, &m_slot, call, Signals::onAnswer, this, timeoutUsec);
        r < 0) {
        m_reply = fromErrno("cannot send the request", r);
        m_answered = true;
    }
}

PendingCall::~PendingCall()
{
    sd_bus_slot_unref(m_slot);
    sd_bus_message_unref(m_answer);
}

sd_bus_message *PendingCall::takeAnswer()
{
    return std::exchange(m_answer, nullptr);
}

int PendingCall::Signals::onAnswer(sd_bus_message *answer, void *self, sd_bus_error *)
{
    auto *pending = static_cast<PendingCall *>(self);
    pending->m_answered = true;
    pending->m_answer = sd_bus_message_ref(answer);
    if (const sd_bus_error *error = sd_bus_message_get_error(answer)) {
        pending->m_reply.name = error->name ? error->name : SD_BUS_ERROR_FAILED;
        // Cut as it is read: whoever answers may say megabytes.
        pending->m_reply.text =
            error->message ? platform::shortLine(error->message, ErrorTextLength) : "";
    }
    return 0;
}

Connection::Connection(Bus bus, uint64_t timeoutUsec, Sharing sharing)
    : m_shared(sharing == Sharing::ThisThread)
{
    // All honour $DBUS_SYSTEM_BUS_ADDRESS / $DBUS_SESSION_BUS_ADDRESS and
    // fail at once when nothing listens there.
    const bool system = bus == Bus::System;
    const int r = m_shared ? (system ? sd_bus_default_system(&m_bus) : sd_bus_default_user(&m_bus))
                           : (system ? sd_bus_open_system(&m_bus) : sd_bus_open_user(&m_bus));
    if (r < 0) {
        m_bus = nullptr;
        m_failure = fromErrno(system ? "cannot connect to the system bus"
                                     : "cannot connect to the session bus",
                              r, true);
        return;
    }
    setTimeout(timeoutUsec);
}

Connection::~Connection()
{
    sd_bus_message_unref(m_reply);
    // Not flushed: the answer is in, or the bus has stalled and flushing
    // would wait on it. A shared one closes with the last to let go.
    if (m_shared)
        sd_bus_unref(m_bus);
    else
        sd_bus_close_unref(m_bus);
}

void Connection::setTimeout(uint64_t timeoutUsec)
{
    if (!m_bus)
        return;
    // The bus's own setting is left alone where others use the connection
    // too; $SYSTEMD_BUS_TIMEOUT is read from it while nobody has set it.
    if (timeoutUsec)
        m_timeoutUsec = timeoutUsec;
    else if (!std::getenv("SYSTEMD_BUS_TIMEOUT"))
        m_timeoutUsec = AnswerTimeoutUsec;
    else
        sd_bus_get_method_call_timeout(m_bus, &m_timeoutUsec);
    if (!m_shared)
        sd_bus_set_method_call_timeout(m_bus, m_timeoutUsec);
}

Reply Connection::call(const Method &method, const char *types, ...)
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
    if (r >= 0) // nothing is started for us unless the call says so
        r = sd_bus_message_set_auto_start(message, method.startingIt);
    Reply reply;
    if (r >= 0)
        reply = await(message);
    else
        reply = fromErrno("cannot build the request", r);
    sd_bus_message_unref(message);
    return reply;
}

Reply Connection::await(sd_bus_message *message)
{
    // Taken before the call is sent, so that the bus's own timer for it runs
    // out no sooner: under load the two race, and either means no answer.
    const uint64_t deadline = platform::monotonicUsec() + m_timeoutUsec;
    PendingCall pending(m_bus, message, m_timeoutUsec);
    const int r = platform::processUntil(m_bus, deadline, [&] { return pending.answered(); });
    if (pending.reply().accepted())
        m_reply = pending.takeAnswer();
    const bool busGaveUp =
        pending.reply().is(SD_BUS_ERROR_NO_REPLY) && platform::monotonicUsec() >= deadline;
    if (r == -ETIMEDOUT || busGaveUp)
        return {SD_BUS_ERROR_TIMEOUT,
                "no answer within " + std::to_string(m_timeoutUsec / 1000000) + " s"};
    if (r < 0)
        return fromErrno("lost the bus connection", r, true);
    return pending.reply();
}

Reply Connection::listNames(const char *driverMethod, std::vector<std::string> &names)
{
    Reply reply = call({Driver, DriverPath, Driver, driverMethod}, "");
    if (!reply.accepted())
        return reply;
    if (const int r = readStrings(names); r < 0)
        return fromErrno("cannot read the names", r);
    return reply;
}

int Connection::readStrings(std::vector<std::string> &into)
{
    char **listed = nullptr;
    if (const int r = sd_bus_message_read_strv(m_reply, &listed); r < 0)
        return r;
    for (char **text = listed; text && *text; ++text) {
        into.emplace_back(*text);
        std::free(*text);
    }
    std::free(listed);
    return 0;
}

std::string Connection::readString(const char *type)
{
    const char *text = nullptr;
    return sd_bus_message_read(m_reply, type, &text) >= 0 && text ? text : "";
}

} // namespace platform::bus
