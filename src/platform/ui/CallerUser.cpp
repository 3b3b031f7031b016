/*
 * Turns the bus's word on who sent a call into a yes or no for the code that asked. A Question
 * travels with the asynchronous request to onCallerUser, which judges the reply and queues then on
 * the context's thread; the request's slot frees the Question afterwards.
 */
#include "platform/ui/CallerUser.h"

#include "platform/core/BusWait.h"

#include <QPointer>

#include <systemd/sd-bus.h>

#include <cerrno>

namespace platform {

namespace {

constexpr const char *BusName = "org.freedesktop.DBus";
constexpr const char *BusPath = "/org/freedesktop/DBus";
// The bus answers at once; a caller waits 2 s for the whole call.
constexpr uint64_t CallerUserTimeoutUsec = 1000000;

struct Question
{
    uid_t owner;
    QPointer<QObject> context;
    std::function<void(bool)> then;
};

void forget(void *question)
{
    delete static_cast<Question *>(question);
}

int onCallerUser(sd_bus_message *reply, void *userData, sd_bus_error *)
{
    const auto *question = static_cast<Question *>(userData);
    uint32_t uid = 0;
    // Only the bus itself says whose a connection is.
    const bool own = !sd_bus_message_is_method_error(reply, nullptr) && isFrom(reply, BusName) &&
                     sd_bus_message_read(reply, "u", &uid) >= 0 && uid == question->owner;
    // A context destroyed meanwhile gets no answer at all. then is copied, as the Question may be
    // deleted before the queued call runs.
    if (question->context)
        QMetaObject::invokeMethod(
            question->context, [then = question->then, own] { then(own); }, Qt::QueuedConnection);
    return 0;
}

} // namespace

bool askCallerUser(sd_bus_message *call, uid_t owner, QObject *context,
                   std::function<void(bool)> then)
{
    sd_bus *bus = sd_bus_message_get_bus(call);
    const char *sender = sd_bus_message_get_sender(call);
    sd_bus_message *ask = nullptr;
    int r = sender ? sd_bus_message_new_method_call(bus, &ask, BusName, BusPath, BusName,
                                                    "GetConnectionUnixUser")
                   : -EINVAL;
    if (r >= 0)
        r = sd_bus_message_append(ask, "s", sender);
    auto *question = new Question{owner, context, std::move(then)};
    sd_bus_slot *slot = nullptr;
    if (r >= 0)
        r = sd_bus_call_async(bus, &slot, ask, onCallerUser, question, CallerUserTimeoutUsec);
    sd_bus_message_unref(ask);
    if (r < 0) {
        // No slot exists to run forget, so the Question is freed here.
        delete question;
        return false;
    }
    sd_bus_slot_set_destroy_callback(slot, forget);
    // Hands the slot to the connection; without this, the unref below would end the request before
    // its reply.
    sd_bus_slot_set_floating(slot, 1);
    sd_bus_slot_unref(slot);
    return true;
}

} // namespace platform
