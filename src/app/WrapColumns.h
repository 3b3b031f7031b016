#pragma once

#include <QString>

// Text for a terminal: the lines under an entry's text joined, then each line longer than the
// columns (a wide character, as in Japanese, takes two) is broken at its last space that fits, or
// between two wide characters; the rest goes on under the line's own text,
// at the column after its last gap of two or more spaces ("  --go  start...",
// "  0  the window...") or at its indentation.
QString wrapToColumns(const QString &text, int columns);

// How many terminal columns the text takes.
int terminalColumns(const QString &text);
