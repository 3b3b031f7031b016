#include "settings/StoreFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace storefile {

namespace {

// Saves by others one after another are waited for up to this many waits.
constexpr int MostHoldersWaited = 3;

QString lastError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

bool writeFully(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// Reads what is on disk now: a write that seemed to succeed may still have
// lost bytes.
bool readsBackAs(int fd, const QByteArray &bytes)
{
    QByteArray back(bytes.size() + 1, '\0');
    qsizetype done = 0;
    while (done < back.size()) {
        const ssize_t got = pread(fd, back.data() + done, size_t(back.size() - done), done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        done += got;
    }
    back.truncate(done);
    return back == bytes;
}

// QSettings takes a file whose size and modification time (in whole
// milliseconds) did not change for the one it read before: each new text
// gets a later time than the one it replaces, even within a millisecond.
void dateAfter(int fd, const struct stat &old)
{
    struct stat now;
    if (fstat(fd, &now) != 0)
        return;
    const auto ms = [](const timespec &time) {
        return qint64(time.tv_sec) * 1000 + time.tv_nsec / 1000000;
    };
    if (ms(now.st_mtim) > ms(old.st_mtim))
        return;
    const qint64 later = ms(old.st_mtim) + 1;
    const timespec times[2] = {{0, UTIME_OMIT}, {later / 1000, long(later % 1000) * 1000000}};
    futimens(fd, times);
}

// A new file beside the target, with the permissions a new file gets.
int createBeside(const QString &path, QByteArray *name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = native(newTextName(path)) +
                QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        const int fd =
            open(name->constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

void syncFolderOf(const QString &path)
{
    const int folder = open(native(QFileInfo(path).absolutePath()).constData(),
                            O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

} // namespace

Kind kindOf(const QString &path, bool followLinks)
{
    const QByteArray name = native(path);
    struct stat status;
    if (lstat(name.constData(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Kind::Missing : Kind::Other;
    // A link to nothing is there, though what it names is not.
    if (S_ISLNK(status.st_mode) && (!followLinks || stat(name.constData(), &status) != 0))
        return Kind::Other;
    return S_ISREG(status.st_mode) ? Kind::Regular : Kind::Other;
}

Lock::Lock(const QString &path, int waitMs) : m_path(path)
{
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer sameHolder;
    sameHolder.start();
    // Each holder makes the file anew: another one there (its number may be
    // the last one's, its time of making is not) means the one before has
    // finished.
    std::tuple<dev_t, ino_t, time_t, long> holder{};
    const QByteArray name = native(path);
    for (;;) {
        // Never blocks on a FIFO, never follows a link.
        const int fd =
            open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        if (fd < 0) {
            m_error = lastError();
            return;
        }
        struct stat opened;
        if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            m_error = QCoreApplication::translate("Settings", "not a regular file");
            close(fd);
            return;
        }
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // The holder before removes the file before it lets go: a lock on
            // a file no longer at the path locks nothing.
            struct stat atPath;
            if (lstat(name.constData(), &atPath) == 0 && atPath.st_dev == opened.st_dev &&
                atPath.st_ino == opened.st_ino) {
                m_fd = fd;
                return;
            }
        } else if (errno != EWOULDBLOCK && errno != EINTR) {
            m_error = lastError();
            close(fd);
            return;
        } else if (const std::tuple now{opened.st_dev, opened.st_ino, opened.st_ctim.tv_sec,
                                        opened.st_ctim.tv_nsec};
                   now != holder) {
            holder = now;
            sameHolder.restart();
        }
        close(fd);
        if (sameHolder.elapsed() >= waitMs || clock.elapsed() >= MostHoldersWaited * waitMs) {
            m_error = QCoreApplication::translate("Settings", "held by another program");
            return;
        }
        QThread::msleep(2);
    }
}

Lock::~Lock()
{
    if (m_fd < 0)
        return;
    unlink(native(m_path).constData());
    close(m_fd);
}

bool readAll(const QString &path, QByteArray *bytes, QString *error)
{
    bytes->clear();
    const int fd = open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return true;
        *error = lastError();
        return false;
    }
    struct stat status;
    bool whole = fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    if (!whole)
        *error = QCoreApplication::translate("Settings", "not a regular file");
    char buffer[65536];
    while (whole) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            *error = lastError();
            whole = false;
        }
        if (got <= 0)
            break;
        bytes->append(buffer, got);
    }
    close(fd);
    return whole;
}

QString newTextName(const QString &path)
{
    return path + QStringLiteral(".new-");
}

void removeLeftovers(const QString &path)
{
    const QFileInfo file(path);
    QDir folder = file.absoluteDir();
    const QFileInfoList leftovers =
        folder.entryInfoList({QFileInfo(newTextName(path)).fileName() + '*'},
                             QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &leftover : leftovers) {
        if (leftover.isDir() && !leftover.isSymLink())
            QDir(leftover.filePath()).removeRecursively();
        else
            folder.remove(leftover.fileName());
    }
}

bool replaceWhole(const QString &path, const QByteArray &bytes, QString *error)
{
    QByteArray name;
    const int fd = createBeside(path, &name);
    if (fd < 0) {
        *error = lastError();
        return false;
    }
    struct stat old;
    const bool hadOld = stat(native(path).constData(), &old) == 0;
    errno = 0;
    bool whole = (!hadOld || fchmod(fd, old.st_mode & 07777) == 0) && writeFully(fd, bytes) &&
                 fsync(fd) == 0 && readsBackAs(fd, bytes);
    if (!whole)
        *error = errno ? lastError()
                       : QCoreApplication::translate("Settings",
                                                     "the text did not read back as written");
    if (whole && hadOld)
        dateAfter(fd, old);
    if (close(fd) != 0 && whole) {
        *error = lastError();
        whole = false;
    }
    if (whole && rename(name.constData(), native(path).constData()) != 0) {
        *error = lastError();
        whole = false;
    }
    if (!whole) {
        unlink(name.constData());
        return false;
    }
    syncFolderOf(path);
    return true;
}

} // namespace storefile
