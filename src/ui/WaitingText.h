#pragma once

#include "triggers/Trigger.h"

#include <QString>

#include <optional>

// What the window waits for and how it stands, as its caption and --status
// say it: "Waiting: firefox ends", "Waiting: idle 3 of 10 min". Before the
// trigger has told, only that it waits.
QString waitingText(const std::optional<triggers::Standing> &standing);
