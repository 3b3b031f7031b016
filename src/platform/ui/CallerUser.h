#pragma once

#include <QObject>

#include <functional>
#include <sys/types.h>

struct sd_bus_message;

namespace platform {

// Asks the bus, without waiting, whose user the sender of a call is. Then
// runs on context's thread, once the bus is done with the answer: ownUser
// true only when the bus itself said the caller is owner's; false for any
// other user, an error, or no answer within a second. False from this
// call when the question could not be asked (then is not run).
bool askCallerUser(sd_bus_message *call, uid_t owner, QObject *context,
                   std::function<void(bool ownUser)> then);

} // namespace platform
