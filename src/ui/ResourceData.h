#pragma once

#include <QIcon>
#include <QString>

// The resources built into the program, by id (ui/Resource.h).

// The string of that id; empty when there is none.
QString loadString(int id);
// The icon of that id; a null icon when there is none.
QIcon loadIcon(int id);
