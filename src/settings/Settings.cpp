#include "settings/Settings.h"

#include "platform/core/IntegerText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace {

// The file and its folder must be writable; a file not there yet needs the
// nearest folder above it that is there to be writable.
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

// A fresh store object per operation: nothing is cached between uses, and
// each change is saved (atomically, under a lock) before the call returns.
class Store
{
public:
    explicit Store(const QString &section)
        : m_settings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                     QCoreApplication::applicationName())
    {
        // One store per user: system-wide files are not part of it.
        m_settings.setFallbacksEnabled(false);
        m_settings.beginGroup(section);
    }
    ~Store() { m_settings.sync(); }

    QSettings &operator*() { return m_settings; }
    QSettings *operator->() { return &m_settings; }

    // A write that cannot be saved is not made: QSettings would keep it in
    // memory for later reads as if saved, or wait forever on a lock file
    // left behind in a read-only folder.
    void write(const QString &entry, const QVariant &value)
    {
        if (canBeSaved(m_settings.fileName()))
            m_settings.setValue(entry, value);
    }

private:
    QSettings m_settings;
};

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

} // namespace

int ReadSetting(QString section, QString entry, QString defaultText)
{
    Store store(section);
    const QVariant stored = store->value(entry);
    QString text = store->contains(entry) ? textOf(stored) : QString();
    // A present entry already holds the text read: writing it back would
    // change nothing but cost a locked, synced save on every tick.
    if (text.isEmpty()) {
        text = defaultText;
        store.write(entry, text);
    }
    return platform::scanLeadingInteger(text.toStdString()).value;
}

void WriteSetting(QString section, QString entry, QString value)
{
    Store store(section);
    store.write(entry, value);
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

void write(const Setting &setting, int value)
{
    WriteSetting(Section, setting.key, IntToText(value));
}

} // namespace settings
