#pragma once

#include "app/Refusal.h"

#include <QString>

#include <variant>

// A count as the command line writes it: a bare number, or parts from hours
// down to seconds (45s, 10m, 2h, 1h30m), within 0 to 3000 of the smallest
// unit given.
struct Count
{
    int value;
    int unitCode; // a "TimeUnits" code; 0: none given, the stored unit
};

std::variant<Count, Refusal> readCount(const QString &text);
