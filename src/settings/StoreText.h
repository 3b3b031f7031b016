#pragma once

#include <QByteArray>
#include <QStringList>

// The settings file's text line by line, split as QSettings reads it, so that
// a save changes only the lines of the keys it writes and a file written by
// hand keeps its comments, blanks, order and everything it does not know.
namespace storetext {

// The old text with each key ("Section/Entry") given the value it has in the
// rewritten text (QSettings' own text of the same settings): the value is put
// in place on every line that names the key; a key not there is added after
// the last entry of its section, a section not there at the end. Every other
// byte stays as it was.
QByteArray withKeysOf(const QByteArray &old, const QByteArray &rewritten, const QStringList &keys);

} // namespace storetext
