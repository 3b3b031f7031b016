#pragma once

#include "actions/PowerRequest.h"
#include "actions/RequestResult.h"

#include <optional>

namespace actions {

// The two sides of the module's account of a request (RequestResult.h), one
// the mirror of the other.

// The module's: the outcome written into the caller's struct, whose size
// field is kept; the struct is as large as this program's.
void writeAccount(const RequestOutcome &outcome, ShutdownRequestResult &result);

// The program's: what the module wrote, reading only what lies within the
// arrays. Nothing for a kind this program does not know.
std::optional<RequestOutcome> readAccount(const ShutdownRequestResult &result);

} // namespace actions
