#pragma once

#include <QByteArray>
#include <QString>

// A file's whole content, or ifUnreadable when it cannot be read (missing,
// a folder, no permission).
QByteArray readBytes(const QString &path, const QByteArray &ifUnreadable = {});

// The file made, or cut, to exactly these bytes. A test cannot go on without
// them, so one that cannot be written ends the test run.
void writeBytes(const QString &path, const QByteArray &bytes);
