#pragma once

#include <QString>

// The data exchange's messages as the user reads them, written out here so
// that a changed text in the product fails the tests.
inline const QString IntegerMessage = QStringLiteral("Please enter an integer.");
// For a count, which must lie in 0 to 3000.
inline const QString CountRangeMessage =
    QStringLiteral("Please enter an integer between 0 and 3000.");
