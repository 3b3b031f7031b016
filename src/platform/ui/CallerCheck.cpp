/*
 * Lets a method call through to its answer only after the bus has named the caller's user. admit()
 * asks the bus without waiting and returns; the reply comes to onCallerUser, which refuses the
 * call or queues the answer on the event loop. A LookUp carries the held call and the answer
 * between them, and belongs to the bus slot of the question, whose end frees it and lowers the
 * shared count.
 */
#include "platform/ui/CallerCheck.h"

#include "platform/core/BusConnection.h"
#include "platform/core/BusWait.h"
#include "platform/ui/EventLoopBus.h"

#include <systemd/sd-bus.h>

#include <cerrno>

namespace platform {

namespace {

using bus::Driver;
using bus::DriverPath;
// The bus answers at once; a caller waits longer for the whole call.
constexpr uint64_t LookUpTimeoutUsec = 1000000;

using Message = std::shared_ptr<sd_bus_message>;

Message held(sd_bus_message *message)
{
    return {sd_bus_message_ref(message), sd_bus_message_unref};
}

void refuse(sd_bus_message *call)
{
    sd_bus_reply_method_errorf(call, SD_BUS_ERROR_ACCESS_DENIED, "%s",
                               "only the user running this program may ask it");
}

} // namespace

struct CallerCheck::LookUp
{
    CallerCheck *check;
    Message call;
    Answer answer;
    std::shared_ptr<int> inFlight;

    static void forget(void *lookUp)
    {
        auto *done = static_cast<LookUp *>(lookUp);
        --*done->inFlight;
        delete done;
    }
    static int onCallerUser(sd_bus_message *reply, void *lookUp, sd_bus_error *);
};

CallerCheck::CallerCheck(EventLoopBus *bus, uid_t owner, int maxLookUps)
    : QObject(bus), m_bus(bus), m_owner(owner), m_maxLookUps(maxLookUps)
{
}

int CallerCheck::admit(sd_bus_message *call, Answer answer)
{
    if (*m_inFlight >= m_maxLookUps) {
        sd_bus_reply_method_errorf(call, SD_BUS_ERROR_LIMITS_EXCEEDED, "%s",
                                   "too many calls at once");
        // 1 tells sd-bus that the call is dealt with, whether a reply has been sent or is still to
        // come.
        return 1;
    }
    sd_bus *bus = sd_bus_message_get_bus(call);
    const char *sender = sd_bus_message_get_sender(call);
    sd_bus_message *question = nullptr;
    int r = sender ? sd_bus_message_new_method_call(bus, &question, Driver, DriverPath, Driver,
                                                    "GetConnectionUnixUser")
                   : -EINVAL;
    if (r >= 0)
        r = sd_bus_message_append(question, "s", sender);
    auto *lookUp = new LookUp{this, held(call), std::move(answer), m_inFlight};
    sd_bus_slot *slot = nullptr;
    if (r >= 0)
        r = sd_bus_call_async(bus, &slot, question, LookUp::onCallerUser, lookUp,
                              LookUpTimeoutUsec);
    sd_bus_message_unref(question);
    if (r < 0) {
        delete lookUp;
        refuse(call);
        return 1;
    }
    ++*m_inFlight;
    // From here the slot owns the look-up: forget runs after the reply is handled, or when the
    // connection goes first. Floating must come before the unref, which would otherwise drop the
    // last reference and cancel the question.
    sd_bus_slot_set_destroy_callback(slot, LookUp::forget);
    sd_bus_slot_set_floating(slot, 1);
    sd_bus_slot_unref(slot);
    return 1;
}

int CallerCheck::LookUp::onCallerUser(sd_bus_message *reply, void *userData, sd_bus_error *)
{
    const auto *lookUp = static_cast<LookUp *>(userData);
    CallerCheck *check = lookUp->check;
    uint32_t uid = 0;
    // Only the bus itself says whose a connection is.
    if (sd_bus_message_is_method_error(reply, nullptr) || !isFrom(reply, Driver) ||
        sd_bus_message_read(reply, "u", &uid) < 0 || uid != check->m_owner) {
        // A time-out arrives as an error reply too, so silence from the bus ends in a refusal.
        refuse(lookUp->call.get());
        return 0;
    }
    // Answered once the bus is done with this reply: the answer may run the
    // window's own paths.
    QMetaObject::invokeMethod(
        check,
        [check, call = lookUp->call, answer = lookUp->answer] {
            // The look-up has been freed with its slot by now, which is why call and answer were
            // copied into this closure.
            answer(call.get());
            check->m_bus->rearm();
        },
        Qt::QueuedConnection);
    return 0;
}

} // namespace platform
