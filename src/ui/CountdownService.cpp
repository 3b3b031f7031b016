#include "ui/CountdownService.h"

#include "platform/ui/CallerUser.h"
#include "platform/ui/EventLoopBus.h"

#include <systemd/sd-bus.h>

#include <memory>

using countdownbus::State;

namespace {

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
    static int onStatus(sd_bus_message *call, void *self, sd_bus_error *)
    {
        return hold(call, static_cast<CountdownService *>(self), false);
    }
    static int onPause(sd_bus_message *call, void *self, sd_bus_error *)
    {
        return hold(call, static_cast<CountdownService *>(self), true);
    }
    static int hold(sd_bus_message *call, CountdownService *service, bool pause);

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

// Answered later, once the bus has said whose the call is; a pause runs the window's own path.
int CountdownService::Calls::hold(sd_bus_message *call, CountdownService *service, bool pause)
{
    const bool asked = platform::askCallerUser(
        call, service->m_owner, service, [service, call = held(call), pause](bool ownUser) {
            if (!ownUser)
                refuse(call.get());
            else
                answer(call.get(),
                       pause ? service->m_handlers.pause() : service->m_handlers.status());
            service->m_bus->rearm();
        });
    if (!asked)
        refuse(call);
    return 1;
}
