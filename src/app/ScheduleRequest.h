#pragma once

#include <QString>

#include <optional>

// A recurring schedule to make, the list to show, or one to remove: done
// without a window, by the user's timers.
struct ScheduleRequest
{
    enum class Kind
    {
        Make,
        List,
        Remove
    };

    Kind kind = Kind::List;
    int modeCode = 0;         // Make: a "ShutdownMode" code
    std::optional<int> force; // Make: 0 or 1; none leaves it to the defaults when it fires
    QString calendar;         // Make: systemd's calendar expression, as given
    QString name;             // Remove

    bool operator==(const ScheduleRequest &) const = default;
};
