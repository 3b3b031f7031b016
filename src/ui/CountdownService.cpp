#include "ui/CountdownService.h"

#include "platform/core/BusConnection.h"
#include "platform/core/BusWait.h"
#include "platform/ui/EventLoopBus.h"

#include <systemd/sd-bus.h>

#include <cerrno>
#include <memory>

using countdownbus::State;

namespace {

// The bus answers at once; a caller waits 2 s for the whole call.
constexpr uint64_t CallerUserTimeoutUsec = 1000000;

using Message = std::shared_ptr<sd_bus_message>;

Message held(sd_bus_message *message)
{
    return {sd_bus_message_ref(message), sd_bus_message_unref};
}

void refuse(sd_bus_message *call)
{
    sd_bus_reply_method_errorf(call, SD_BUS_ERROR_ACCESS_DENIED, "%s",
                               "only the user running this countdown may ask it");
}

void answer(sd_bus_message *call, const State &state)
{
    sd_bus_reply_method_return(call, countdownbus::StateSignature, state.action.c_str(),
                               int(state.forced), state.left, state.unit.c_str(),
                               state.zeroUnixTime, int(state.counting), state.waiting.c_str());
}

} // namespace

struct CountdownService::Calls
{
    // A call held while the bus says whose it is.
    struct Held
    {
        CountdownService *service;
        Message call;
        bool pause;
    };
    static void forget(void *held) { delete static_cast<Held *>(held); }

    static int onStatus(sd_bus_message *call, void *self, sd_bus_error *)
    {
        return hold(call, static_cast<CountdownService *>(self), false);
    }
    static int onPause(sd_bus_message *call, void *self, sd_bus_error *)
    {
        return hold(call, static_cast<CountdownService *>(self), true);
    }
    static int hold(sd_bus_message *call, CountdownService *service, bool pause);
    static int onCallerUser(sd_bus_message *reply, void *held, sd_bus_error *);

    static const sd_bus_vtable Table[];
};

const sd_bus_vtable CountdownService::Calls::Table[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("Status", "", countdownbus::StateSignature, onStatus, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("Pause", "", countdownbus::StateSignature, onPause, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_VTABLE_END,
};

CountdownService::CountdownService(QObject *parent, Handlers handlers, uid_t owner)
    : QObject(parent), m_bus(new platform::EventLoopBus(this)), m_handlers(std::move(handlers)),
      m_owner(owner)
{
}

void CountdownService::start()
{
    const std::string name = countdownbus::ownName();
    m_bus->open([this, &name](sd_bus *bus) {
        return sd_bus_add_object_vtable(bus, nullptr, countdownbus::Path, countdownbus::Interface,
                                        Calls::Table, this) >= 0 &&
               sd_bus_request_name_async(bus, nullptr, name.c_str(), 0, nullptr, nullptr) >= 0;
    });
}

// Answered later, once the bus has said whose the call is.
int CountdownService::Calls::hold(sd_bus_message *call, CountdownService *service, bool pause)
{
    sd_bus *bus = sd_bus_message_get_bus(call);
    const char *sender = sd_bus_message_get_sender(call);
    sd_bus_message *question = nullptr;
    int r = sender ? sd_bus_message_new_method_call(bus, &question, platform::bus::Driver,
                                                    platform::bus::DriverPath,
                                                    platform::bus::Driver, "GetConnectionUnixUser")
                   : -EINVAL;
    if (r >= 0)
        r = sd_bus_message_append(question, "s", sender);
    auto *pending = new Held{service, held(call), pause};
    sd_bus_slot *slot = nullptr;
    if (r >= 0)
        r = sd_bus_call_async(bus, &slot, question, onCallerUser, pending, CallerUserTimeoutUsec);
    sd_bus_message_unref(question);
    if (r < 0) {
        delete pending;
        refuse(call);
        return 1;
    }
    sd_bus_slot_set_destroy_callback(slot, forget);
    sd_bus_slot_set_floating(slot, 1);
    sd_bus_slot_unref(slot);
    return 1;
}

int CountdownService::Calls::onCallerUser(sd_bus_message *reply, void *userData, sd_bus_error *)
{
    const auto *pending = static_cast<Held *>(userData);
    CountdownService *service = pending->service;
    uint32_t uid = 0;
    // Only the bus itself says whose a connection is.
    if (sd_bus_message_is_method_error(reply, nullptr) ||
        !platform::isFrom(reply, platform::bus::Driver) ||
        sd_bus_message_read(reply, "u", &uid) < 0 || uid != service->m_owner) {
        refuse(pending->call.get());
        return 0;
    }
    // Handled once the bus is done with this answer: a pause runs the window's own path.
    QMetaObject::invokeMethod(
        service,
        [service, call = pending->call, pause = pending->pause] {
            answer(call.get(), pause ? service->m_handlers.pause() : service->m_handlers.status());
            service->m_bus->rearm();
        },
        Qt::QueuedConnection);
    return 0;
}
