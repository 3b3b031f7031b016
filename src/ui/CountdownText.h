#pragma once

#include "actions/PowerActions.h"

#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

// What a countdown will do and when, as the panel and the reminders say it
// away from the window.
namespace countdowntext {

// "Counting down to shut down at 23:30"; no action: the window's own name.
QString whatAndWhen(const std::optional<ModuleEntry> &action, const QDateTime &zero);
// "12 minutes left" for a count in a stored unit code; empty for another code.
QString left(int count, int unitCode);
// The same for a time in seconds: in hours or minutes where it is whole ones.
QString left(std::chrono::seconds time);

} // namespace countdowntext
