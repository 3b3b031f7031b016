#include "settings/Settings.h"

#include "platform/core/IntegerText.h"
#include "platform/core/PrintableText.h"
#include "settings/StoreFile.h"
#include "settings/StoreText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <optional>

#include <sys/stat.h>

namespace {

// Another program saving holds the lock for milliseconds; one stopped while
// holding it must not stop this one for long.
constexpr int LockWaitMs = 2000;

// The file QSettings would keep this application's per-user store in: the
// user's configuration folder ($XDG_CONFIG_HOME, or ~/.config), vendor,
// application. Named, not opened (a FIFO there would block), and without a
// QSettings of its own, whose set-up would cost each read more than the read.
QString storeFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' +
           QCoreApplication::organizationName() + '/' + QCoreApplication::applicationName() +
           QStringLiteral(".conf");
}

// The last line reported: a store that cannot be used, or a disk that
// stays full, is met again on every tick.
QString &lastReported()
{
    static QString line;
    return line;
}

// One line on standard error, not repeated until a save succeeds.
void report(const QString &line)
{
    if (line == lastReported())
        return;
    lastReported() = line;
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name,
                 platform::printableLine(line.toStdString()).c_str());
}

// Why the store cannot be used at all, or nothing: reading a FIFO, or
// locking a folder or a link to nowhere, would wait forever.
QString whyUnusable(const QString &fileName)
{
    if (storefile::kindOf(fileName, true) == storefile::Kind::Other)
        return QCoreApplication::translate("Settings",
                                           "the settings file %1 is not a regular "
                                           "file: defaults are used and nothing is saved")
            .arg(fileName);
    const QString lockPath = fileName + QStringLiteral(".lock");
    if (storefile::kindOf(lockPath, false) == storefile::Kind::Other)
        return QCoreApplication::translate("Settings",
                                           "the settings lock %1 is not a regular "
                                           "file: defaults are used and nothing is saved")
            .arg(lockPath);
    return {};
}

// The file and its folder must be writable; a file not there yet needs the
// nearest folder above it that is there to be writable. A write that cannot
// be saved is not tried: it could wait on a lock that cannot be taken.
bool canBeSaved(const QString &fileName)
{
    const QFileInfo file(fileName);
    if (file.exists())
        return file.isFile() && file.isWritable() && QFileInfo(file.absolutePath()).isWritable();
    QFileInfo folder(file.absolutePath());
    while (!folder.exists() && !folder.isRoot())
        folder = QFileInfo(folder.absolutePath());
    return folder.isDir() && folder.isWritable();
}

// The text of a stored value as a person wrote it. The file's syntax turns
// some hand-typed texts into other types: "1, 2" into a list, "@ByteArray(...)"
// into bytes (read up to the first zero byte), other "@Type(...)" forms into
// values that may have no text of their own; those began with "@".
QString textOf(const QVariant &stored)
{
    switch (stored.typeId()) {
    case QMetaType::QString:
        return stored.toString();
    case QMetaType::QStringList:
        return stored.toStringList().join(QStringLiteral(", "));
    case QMetaType::QByteArray: {
        QByteArray bytes = stored.toByteArray();
        if (const qsizetype zero = bytes.indexOf('\0'); zero >= 0)
            bytes.truncate(zero);
        return QString::fromUtf8(bytes);
    }
    default: {
        const QString text = stored.toString();
        return text.isEmpty() ? QStringLiteral("@") : text;
    }
    }
}

QString storedText(const QSettings &stored, const QString &key)
{
    return stored.contains(key) ? textOf(stored.value(key)) : QString();
}

QMap<QString, QVariant> everything(const QSettings &stored)
{
    QMap<QString, QVariant> values;
    for (const QString &key : stored.allKeys())
        values.insert(key, stored.value(key));
    return values;
}

// A scratch file that reads back as written.
bool writeCopy(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush())
        return false;
    file.close();
    QByteArray back;
    QString error;
    return storefile::readAll(path, &back, &error) && back == bytes;
}

using Change = std::function<void(QSettings &)>;

// The stored text with the change made. Only the lines of the keys changed
// are QSettings' own (other readers rely on its format); every other line
// stays as it was written. QSettings does its work on scratch copies beside
// the file: it reports no error for a write cut short, so each copy is read
// back, and the new text must read as the old one with the change made.
// Why a save was not made: anything that may pass (no room, a lock held), or
// the file's own text, which refuses it for as long as it stays as it is.
enum class Refusal
{
    None,
    Passing,
    ByText,
};

std::optional<QByteArray> changedText(const QString &fileName, const QByteArray &old,
                                      const Change &change, QString *error, Refusal *refusal)
{
    QTemporaryDir scratch(storefile::newTextName(fileName) + QStringLiteral("XXXXXX"));
    const QString work = scratch.filePath(QStringLiteral("work.conf"));
    const QString check = scratch.filePath(QStringLiteral("check.conf"));
    if (!scratch.isValid() || !writeCopy(work, old)) {
        *error = QCoreApplication::translate("Settings", "no room for a scratch copy");
        return std::nullopt;
    }
    QSettings settings(work, QSettings::IniFormat);
    const QMap<QString, QVariant> before = everything(settings);
    change(settings);
    const QMap<QString, QVariant> intended = everything(settings);
    if (intended == before)
        return old;
    QStringList changed;
    for (auto it = intended.cbegin(); it != intended.cend(); ++it)
        if (!before.contains(it.key()) || before.value(it.key()) != it.value())
            changed << it.key();
    settings.sync();
    QByteArray rewritten;
    // A FormatError is the old text's (QSettings still read what it could).
    const bool rewrote =
        settings.status() != QSettings::AccessError && storefile::readAll(work, &rewritten, error);
    const QByteArray text = storetext::withKeysOf(old, rewritten, changed);
    if (!rewrote || !writeCopy(check, text)) {
        *error = QCoreApplication::translate("Settings", "the new text did not come out whole");
        return std::nullopt;
    }
    // A line QSettings reads its own way (an open quote running to the end)
    // could take in what was added; the file is then left as written.
    if (everything(QSettings(check, QSettings::IniFormat)) != intended) {
        *refusal = Refusal::ByText;
        *error = QCoreApplication::translate(
            "Settings", "the new values cannot be added without changing lines written by hand");
        return std::nullopt;
    }
    return text;
}

// Makes the change to the stored set as one replacement of the file, under
// the store's lock: the file holds either all of the change or none of it.
bool save(const QString &fileName, const Change &change, Refusal *refusal = nullptr)
{
    Refusal why = Refusal::Passing;
    const auto refused = qScopeGuard([&] {
        if (refusal)
            *refusal = why;
    });
    if (const QString why = whyUnusable(fileName); !why.isEmpty()) {
        report(why);
        return false;
    }
    // A link to the file stays a link: the file it names is replaced.
    const QFileInfo link(fileName);
    const QString target = link.isSymLink() ? link.canonicalFilePath() : fileName;
    if (!canBeSaved(target))
        return false;
    QDir().mkpath(QFileInfo(target).absolutePath());
    const auto failed = [&](const QString &why) {
        report(QCoreApplication::translate(
                   "Settings", "cannot save the settings in %1 (%2); the file is left as it was")
                   .arg(fileName, why));
        return false;
    };
    const storefile::Lock lock(fileName + QStringLiteral(".lock"), LockWaitMs);
    if (!lock.held())
        return failed(lock.error());
    storefile::removeLeftovers(target);
    QString error;
    QByteArray old;
    if (!storefile::readAll(target, &old, &error))
        return failed(error);
    const std::optional<QByteArray> text = changedText(target, old, change, &error, &why);
    if (!text)
        return failed(error);
    if ((*text != old || storefile::kindOf(target, false) != storefile::Kind::Regular) &&
        !storefile::replaceWhole(target, *text, &error))
        return failed(error);
    lastReported().clear();
    why = Refusal::None;
    return true;
}

QString keyOf(const QString &section, const QString &entry)
{
    return section + QLatin1Char('/') + entry;
}

// The file as it stands: another text put in its place, or the same one
// changed, differs in one of these.
struct FileState
{
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedNs = 0;
    long long changedNs = 0;

    bool operator==(const FileState &) const = default;
};

FileState stateOf(const QString &fileName)
{
    struct stat info;
    if (::stat(QFile::encodeName(fileName).constData(), &info) != 0)
        return {};
    const auto ns = [](const timespec &t) {
        return (long long)(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
    };
    return {true, info.st_dev, info.st_ino, info.st_size, ns(info.st_mtim), ns(info.st_ctim)};
}

// Missing defaults whose store the file's text refused, with the file as it
// was then. A read of one would save the whole file again, failing the same
// way on every tick (a large file costs much each time): it is tried again
// only once the file has changed. A refusal that may pass (a full disk) is
// not kept.
QHash<QString, FileState> &refusedDefaults()
{
    static QHash<QString, FileState> refused;
    return refused;
}

void storeDefault(const QString &fileName, const QString &key, const QString &defaultText,
                  const std::function<bool(const QSettings &)> &missing)
{
    const QString id = fileName + QLatin1Char('\n') + key;
    QHash<QString, FileState> &refused = refusedDefaults();
    if (const auto it = refused.constFind(id); it != refused.cend() && *it == stateOf(fileName))
        return;
    Refusal refusal = Refusal::None;
    save(
        fileName,
        [&](QSettings &stored) {
            if (missing(stored))
                stored.setValue(key, defaultText);
        },
        &refusal);
    if (refusal == Refusal::ByText)
        refused.insert(id, stateOf(fileName));
    else
        refused.remove(id);
}

// The text of the entry, or the default text where it is missing (or, unless
// emptyIsText, empty); only then is the default text stored.
QString readText(const QString &section, const QString &entry, const QString &defaultText,
                 bool emptyIsText)
{
    const QString fileName = storeFileName();
    const QString key = keyOf(section, entry);
    const QString why = whyUnusable(fileName);
    if (!why.isEmpty()) {
        report(why);
        return defaultText;
    }
    const auto missing = [&](const QSettings &stored) {
        return emptyIsText ? !stored.contains(key) : storedText(stored, key).isEmpty();
    };
    // A present entry already holds the text read: writing it back would
    // change nothing but cost a locked, synced save on every tick.
    if (const QSettings current(fileName, QSettings::IniFormat); !missing(current))
        return storedText(current, key);
    storeDefault(fileName, key, defaultText, missing);
    return defaultText;
}

} // namespace

int ReadSetting(QString section, QString entry, QString defaultText)
{
    return platform::scanLeadingInteger(readText(section, entry, defaultText, false).toStdString())
        .value;
}

void WriteSetting(QString section, QString entry, QString value)
{
    save(storeFileName(),
         [&](QSettings &stored) { stored.setValue(keyOf(section, entry), value); });
}

QString IntToText(int value)
{
    return QString::fromStdString(platform::intToText(value));
}

namespace settings {

int read(const Setting &setting)
{
    return ReadSetting(Section, setting.key, setting.defaultText);
}

QString readText(const Setting &setting)
{
    return ::readText(Section, setting.key, setting.defaultText, true);
}

void write(const Setting &setting, int value)
{
    WriteSetting(Section, setting.key, IntToText(value));
}

bool beepOnTicks()
{
    return read(Beep) == 1;
}

bool beepAtLastWarning()
{
    return read(Beep) != 0;
}

bool writeAll(std::initializer_list<std::pair<Setting, int>> values)
{
    return save(storeFileName(), [&](QSettings &stored) {
        for (const auto &[setting, value] : values)
            stored.setValue(keyOf(Section, setting.key), IntToText(value));
    });
}

} // namespace settings
