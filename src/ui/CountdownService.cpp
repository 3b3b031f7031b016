/*
 * Answers Status and Pause on the session bus and claims the program's name there. start()
 * registers the object and sends a first call; from then on each reply's callback sends the next
 * request, through onFirstAnswer(), onOwnPid() and onName(), and a failure in any of them ends in
 * tellNameNotHad(). An incoming call goes through the caller check first, then to a handler, whose
 * state answer() sends back. The callbacks get the service as a plain pointer and do not own it.
 */
#include "ui/CountdownService.h"

#include "platform/core/BusConnection.h"
#include "platform/core/BusWait.h"
#include "platform/ui/CallerCheck.h"
#include "platform/ui/EventLoopBus.h"

#include <QCoreApplication>

#include <systemd/sd-bus.h>

using countdownbus::State;

namespace {

using platform::bus::Driver;
using platform::bus::DriverPath;

void answer(sd_bus_message *call, const State &state)
{
    sd_bus_message *reply = nullptr;
    int r = sd_bus_message_new_method_return(call, &reply);
    if (r >= 0)
        r = countdownbus::append(reply, state);
    // With no bus given, the reply goes out on the connection it was made for.
    if (r >= 0)
        r = sd_bus_send(nullptr, reply, nullptr);
    // Takes null too, so a reply that could not be made needs no case of its own.
    sd_bus_message_unref(reply);
    if (r < 0) // not left waiting for its bound
        sd_bus_reply_method_errno(call, -r, nullptr);
}

} // namespace

// Static functions, as sd-bus calls plain C pointers; nested in the service so that they reach its
// private members.
struct CountdownService::Calls
{
    static int onStatus(sd_bus_message *call, void *self, sd_bus_error *)
    {
        auto *service = static_cast<CountdownService *>(self);
        return service->m_callers->admit(
            call, [service](sd_bus_message *held) { answer(held, service->m_handlers.status()); });
    }
    static int onPause(sd_bus_message *call, void *self, sd_bus_error *)
    {
        auto *service = static_cast<CountdownService *>(self);
        // The pause sits inside the callback, so a call that admit() does not pass on leaves the
        // countdown running.
        return service->m_callers->admit(
            call, [service](sd_bus_message *held) { answer(held, service->m_handlers.pause()); });
    }

    // The name is asked for in three steps, none waited on: the bus's first
    // answer (our own unique name is known from then on), what pid the bus
    // knows us by, and the name with that pid.
    static int onFirstAnswer(sd_bus_message *reply, void *self, sd_bus_error *);
    static int onOwnPid(sd_bus_message *reply, void *self, sd_bus_error *);
    static int onName(sd_bus_message *reply, void *self, sd_bus_error *);

    static const sd_bus_vtable Table[];
};

// sd-bus keeps a pointer to this table, so it must outlive the registration. The flag only drops
// sd-bus's own privilege check; who is answered is up to admit().
const sd_bus_vtable CountdownService::Calls::Table[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("Status", "", countdownbus::StateSignature, onStatus, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("Pause", "", countdownbus::StateSignature, onPause, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_VTABLE_END,
};

// The caller check is built from m_bus, so m_bus must stay declared before m_callers.
CountdownService::CountdownService(QObject *parent, Handlers handlers, uid_t owner)
    : QObject(parent), m_bus(new platform::EventLoopBus(this)),
      m_callers(new platform::CallerCheck(m_bus, owner)), m_handlers(std::move(handlers))
{
}

void CountdownService::start()
{
    // The object is registered before the name is asked for, so whoever finds the name finds the
    // methods too. False tells open() that either step failed.
    m_bus->open([this](sd_bus *bus) {
        return sd_bus_add_object_vtable(bus, nullptr, countdownbus::Path, countdownbus::Interface,
                                        Calls::Table, this) >= 0 &&
               sd_bus_call_method_async(bus, nullptr, Driver, DriverPath, Driver, "GetId",
                                        Calls::onFirstAnswer, this, "") >= 0;
    });
}

int CountdownService::Calls::onFirstAnswer(sd_bus_message *reply, void *self, sd_bus_error *)
{
    auto *service = static_cast<CountdownService *>(self);
    sd_bus *bus = sd_bus_message_get_bus(reply);
    const char *unique = nullptr;
    // The id in the reply is not read; only an error matters. The unique name found here is what
    // the bus is asked to look up.
    if (sd_bus_message_is_method_error(reply, nullptr) ||
        sd_bus_get_unique_name(bus, &unique) < 0 ||
        sd_bus_call_method_async(bus, nullptr, Driver, DriverPath, Driver,
                                 "GetConnectionUnixProcessID", onOwnPid, self, "s", unique) < 0)
        service->tellNameNotHad();
    return 0;
}

int CountdownService::Calls::onOwnPid(sd_bus_message *reply, void *self, sd_bus_error *)
{
    auto *service = static_cast<CountdownService *>(self);
    uint32_t pid = 0;
    // A pid of 0 is refused as well: pidIn() returns 0 for a name that is not ours.
    if (sd_bus_message_is_method_error(reply, nullptr) || !platform::isFrom(reply, Driver) ||
        sd_bus_message_read(reply, "u", &pid) < 0 || !pid) {
        service->tellNameNotHad();
        return 0;
    }
    // Not queued behind an owner that holds it already: that is refused.
    const std::string name = countdownbus::nameFor(pid);
    if (sd_bus_request_name_async(sd_bus_message_get_bus(reply), nullptr, name.c_str(), 0, onName,
                                  self) < 0)
        service->tellNameNotHad();
    return 0;
}

int CountdownService::Calls::onName(sd_bus_message *reply, void *self, sd_bus_error *)
{
    auto *service = static_cast<CountdownService *>(self);
    // Result codes of the bus's RequestName. Any other, such as 3 for a name held by another
    // connection, counts as not had.
    constexpr uint32_t PrimaryOwner = 1, AlreadyOwner = 4;
    uint32_t result = 0;
    if (sd_bus_message_is_method_error(reply, nullptr) ||
        sd_bus_message_read(reply, "u", &result) < 0 ||
        (result != PrimaryOwner && result != AlreadyOwner))
        service->tellNameNotHad();
    return 0;
}

// Outside the bus's callbacks: telling may open a message and wait on it.
void CountdownService::tellNameNotHad()
{
    if (!m_handlers.tell)
        return;
    // Queued on this object, so the call is dropped if the service is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_handlers.tell(QCoreApplication::translate(
                "CountdownService",
                "This window did not get its name on the session bus (another program may be "
                "holding it), so --status and --cancel cannot reach it. The countdown itself "
                "works as usual."));
        },
        Qt::QueuedConnection);
}
