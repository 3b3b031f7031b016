#pragma once

#include <QByteArray>
#include <QString>

// A file of the user's on disk (the settings, the schedules' units): what
// kind of thing stands at a path, its lock, reading it without waiting, and
// replacing it whole or not at all.
namespace storefile {

enum class Kind
{
    Missing,
    Regular,
    Other, // a folder, FIFO, socket, device or dangling link
};

// Symbolic links are followed only when asked.
Kind kindOf(const QString &path, bool followLinks);

// An exclusive lock on a file beside the store, shared by every process that
// saves it. Released when the process ends, however it ends.
class Lock
{
public:
    // Waits at most waitMs for a holder that keeps the lock (one stopped
    // mid-save), and while others saving take and leave it in turn, at most
    // a few times that; the path must be missing or a regular file.
    Lock(const QString &path, int waitMs);
    ~Lock();
    Lock(const Lock &) = delete;
    Lock &operator=(const Lock &) = delete;

    bool held() const { return m_fd >= 0; }
    // Why the lock is not held.
    const QString &error() const { return m_error; }

private:
    QString m_path;
    int m_fd = -1;
    QString m_error;
};

// The bytes of a regular file (none for a missing one); false, saying why,
// for anything else or a failed read.
bool readAll(const QString &path, QByteArray *bytes, QString *error);

// The start of the name of each new text made beside the file, and of the
// scratch folders the new text is made in.
QString newTextName(const QString &path);
// New texts and scratch folders that a process ended before it was done;
// only while holding the lock, when no other is being made.
void removeLeftovers(const QString &path);

// Writes the bytes beside the file, makes sure they are all on disk as
// intended, and only then puts them in its place. On any failure the file is
// left exactly as it was and the new text is removed.
bool replaceWhole(const QString &path, const QByteArray &bytes, QString *error);

} // namespace storefile
