#pragma once

#include "app/ScheduleRequest.h"

#include <QString>

// A schedule made, listed or removed, and what to print of it.
struct ScheduleOutcome
{
    int exitCode = 0; // 2: a calendar or a name refused, 1: files or tools failed
    QString standardOutput;
    QString standardError;
};

// programPath: what the schedule's service starts, absolute.
ScheduleOutcome runSchedule(const ScheduleRequest &request, const QString &programPath);
