/*
 * Runs settings saves on a tmpfs with no room, then again with room, and compares the stored bytes
 * before and after. main first moves the process into its own mount namespace; if that fails, the
 * reason is kept in g_noPrivateMounts and init skips the row. Otherwise init mounts a fresh tmpfs
 * and points the store into it. The test writes the old file, lets Filler take the remaining space
 * and hand back some pages, and calls save twice, with the filler emptied in between. cleanup
 * detaches the tmpfs.
 */
#include "settings/Settings.h"
#include "support/FileBytes.h"
#include "support/StderrCapture.h"
#include "support/StoreInFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

// The store on a small filesystem filled to the byte: a save that does not
// fit leaves the file exactly as it was, and the same save fits once there
// is room.
class tst_SettingsDiskFull : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void saveThatDoesNotFitLeavesTheFile_data();
    void saveThatDoesNotFitLeavesTheFile();

private:
    QTemporaryDir m_mountPoint;
    // Set only after a successful mount, so cleanup never detaches anything init did not mount.
    bool m_mounted = false;
};

enum class Save
{
    AllEight,
    OneKey,
    // Saves through a read: reading a key the file lacks also stores its default.
    DefaultOfAMissingKey,
};
Q_DECLARE_METATYPE(Save)

namespace {

// tmpfs hands out space in whole pages, so room is counted in this unit.
constexpr qint64 Page = 4096;

// Why no small filesystem can be mounted here, or empty.
QString g_noPrivateMounts;

// Mounts made from here on are this process's own and go with it. Done
// before Qt starts any thread: a new user namespace needs a single thread.
void enterPrivateMounts()
{
    // Read before unshare: inside a new user namespace with no mapping yet, these calls return the
    // overflow ids instead.
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    // Root may get by with a mount namespace alone. Other users, and root when refused, also need
    // a user namespace, which grants the right to mount inside it.
    if (uid != 0 || unshare(CLONE_NEWNS) != 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            g_noPrivateMounts = QStringLiteral("cannot make a mount namespace: %1")
                                    .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        const auto writeProc = [](const char *path, const QByteArray &text) {
            QFile file(QString::fromLatin1(path));
            return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
        };
        // Without privilege outside the namespace, the kernel refuses a gid_map until setgroups is
        // denied, so this goes first.
        writeProc("/proc/self/setgroups", "deny");
        // The fields are inside id, outside id and count: for uid 1000, "0 1000 1" makes this user
        // root inside.
        if (!writeProc("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1") ||
            !writeProc("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1")) {
            g_noPrivateMounts = QStringLiteral("cannot map this user in a user namespace");
            return;
        }
    }
    // A new namespace inherits shared propagation, which would carry the tmpfs mounts back to the
    // rest of the system.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        g_noPrivateMounts = QStringLiteral("cannot make the mounts private: %1")
                                .arg(QString::fromLocal8Bit(std::strerror(errno)));
}

// Takes every byte left, then gives back whole pages as asked.
class Filler
{
public:
    explicit Filler(const QString &path)
        : m_fd(open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        // Big chunks fill quickly; the single bytes then take what a refused chunk left over. The
        // last failed write leaves its reason in errno.
        const QByteArray chunk(64 * 1024, 'f');
        while (m_fd >= 0 && write(m_fd, chunk.constData(), size_t(chunk.size())) > 0) {
        }
        while (m_fd >= 0 && write(m_fd, "f", 1) > 0) {
        }
    }
    ~Filler()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    // Relies on errno from the constructor's last write, so call it before anything else can
    // change errno.
    bool filled() const { return m_fd >= 0 && errno == ENOSPC; }
    // Cuts at a page boundary, since a page cut partway stays allocated. A size of 10000 is 3
    // pages rounded up; freeing 1 truncates to 8192. Asking for more than there is empties the
    // file.
    void freePages(int pages)
    {
        const qint64 size = lseek(m_fd, 0, SEEK_END);
        [[maybe_unused]] const int result =
            ftruncate(m_fd, qMax<qint64>(0, ((size + Page - 1) / Page - pages) * Page));
    }
    void freeAll() { [[maybe_unused]] const int result = ftruncate(m_fd, 0); }

private:
    int m_fd = -1;
};

// A missing file reads as none, never as an empty one.
QByteArray bytesOf(const QString &path)
{
    return readBytes(path, "(none)");
}

void save(Save kind)
{
    switch (kind) {
    case Save::AllEight:
        // TimeValue is 7 here and in OneKey, so one final check serves both.
        settings::writeAll({{settings::AutoStart, 1},
                            {settings::Beep, 0},
                            {settings::ForceClose, 0},
                            {settings::Minimize, 1},
                            {settings::ShutdownMode, 2},
                            {settings::TimeUnits, 1},
                            {settings::TimeValue, 7},
                            {settings::Transparency, 200}});
        break;
    case Save::OneKey:
        settings::write(settings::TimeValue, 7);
        break;
    case Save::DefaultOfAMissingKey:
        // The read must give the default 60 whether or not storing it succeeds.
        QCOMPARE(settings::read(settings::TimeValue), 60);
        break;
    }
}

} // namespace

void tst_SettingsDiskFull::init()
{
    if (!g_noPrivateMounts.isEmpty())
        QSKIP(qPrintable("no small filesystem can be made here: " + g_noPrivateMounts));
    const QByteArray point = QFile::encodeName(m_mountPoint.path());
    // 256k is 64 pages of 4096 bytes, so filling it is quick.
    if (mount("tmpfs", point.constData(), "tmpfs", 0, "size=256k,mode=0700") != 0)
        QSKIP(qPrintable("no small filesystem can be made here: cannot mount a tmpfs: " +
                         QString::fromLocal8Bit(std::strerror(errno))));
    m_mounted = true;
    useStoreIn(m_mountPoint.path());
    // Made after the mount, which would otherwise hide it, and before the filler takes the space.
    QVERIFY(QDir().mkpath(storeFolderIn(m_mountPoint.path())));
}

void tst_SettingsDiskFull::cleanup()
{
    // A lazy detach works even while a file there is still open.
    if (m_mounted)
        umount2(QFile::encodeName(m_mountPoint.path()).constData(), MNT_DETACH);
    m_mounted = false;
}

void tst_SettingsDiskFull::saveThatDoesNotFitLeavesTheFile_data()
{
    QTest::addColumn<Save>("kind");
    QTest::addColumn<QByteArray>("old"); // empty: no file yet
    QTest::addColumn<int>("freePages");

    // 10029 bytes, so 3 pages: one or two free pages cannot hold a second copy.
    const QByteArray tenKilobytes =
        "[Settings]\nNote=" + QByteArray(10000, 'n') + "\nTimeValue=5\n";
    QTest::newRow("save, no room") << Save::AllEight << tenKilobytes << 0;
    QTest::newRow("save, one page free") << Save::AllEight << tenKilobytes << 1;
    QTest::newRow("save, two pages free") << Save::AllEight << tenKilobytes << 2;
    QTest::newRow("one key, one page free") << Save::OneKey << tenKilobytes << 1;
    // Room for the new text once, not for the scratch copies it is made in.
    QTest::newRow("one key, three pages free") << Save::OneKey << tenKilobytes << 3;
    QTest::newRow("first start, no room") << Save::DefaultOfAMissingKey << QByteArray() << 0;
    QTest::newRow("default of a missing key, no room")
        << Save::DefaultOfAMissingKey << "[Settings]\nNote=" + QByteArray(6000, 'n') + "\n"
        << 0;
}

void tst_SettingsDiskFull::saveThatDoesNotFitLeavesTheFile()
{
    QFETCH(Save, kind);
    QFETCH(QByteArray, old);
    QFETCH(int, freePages);
    const QString folder = storeFolderIn(m_mountPoint.path());
    const QString file = storeFileIn(m_mountPoint.path());
    if (!old.isEmpty()) {
        QFile stored(file);
        // The end of this block closes the file, flushing its text before the filler takes the
        // space.
        QVERIFY(stored.open(QIODevice::WriteOnly) && stored.write(old) == old.size());
    }
    const QByteArray before = bytesOf(file);
    Filler filler(m_mountPoint.path() + "/filler");
    QVERIFY(filler.filled());
    filler.freePages(freePages);

    StderrCapture said;
    save(kind);
    QCOMPARE(bytesOf(file), before);
    // Nothing may be left beside the store file, hidden files included; on a first start the
    // folder stays empty.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             old.isEmpty() ? QStringList() : QStringList{storeFileName()});
    QVERIFY2(said.text().contains("cannot save the settings in " + file), qPrintable(said.text()));

    // The same save once there is room: it would have changed the file.
    filler.freeAll();
    save(kind);
    QVERIFY(bytesOf(file) != before);
    QVERIFY2(bytesOf(file).contains(kind == Save::DefaultOfAMissingKey ? "TimeValue=60\n"
                                                                       : "TimeValue=7\n"),
             bytesOf(file).constData());
}

// Stands in for QTEST_GUILESS_MAIN, which has no place for a step ahead of the application object.
int main(int argc, char *argv[])
{
    enterPrivateMounts();
    QCoreApplication app(argc, argv);
    tst_SettingsDiskFull test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settingsdiskfull.moc"
