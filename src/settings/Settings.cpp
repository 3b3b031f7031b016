#include "settings/Settings.h"

#include "platform/core/IntegerText.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>

namespace {

// A fresh store object per operation: nothing is cached between uses, and
// each change is saved (atomically, under a lock) before the call returns.
class Store
{
public:
    explicit Store(const QString &section)
        : m_settings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                     QCoreApplication::applicationName())
    {
        m_settings.beginGroup(section);
    }
    ~Store() { m_settings.sync(); }

    QSettings &operator*() { return m_settings; }
    QSettings *operator->() { return &m_settings; }

private:
    QSettings m_settings;
};

// The text of a stored value as a person wrote it. The file's syntax turns
// some hand-typed texts into other types: "1, 2" into a list, "@ByteArray(...)"
// into bytes (read up to the first zero byte).
QString textOf(const QVariant &stored)
{
    switch (stored.typeId()) {
    case QMetaType::QStringList:
        return stored.toStringList().join(QStringLiteral(", "));
    case QMetaType::QByteArray: {
        QByteArray bytes = stored.toByteArray();
        if (const qsizetype zero = bytes.indexOf('\0'); zero >= 0)
            bytes.truncate(zero);
        return QString::fromUtf8(bytes);
    }
    default:
        return stored.toString();
    }
}

} // namespace

int ReadSetting(QString section, QString entry, QString defaultText)
{
    Store store(section);
    const QVariant stored = store->value(entry);
    QString text = textOf(stored);
    // A present entry already holds the text read; writing it back would
    // change nothing but cost a locked, synced save on every tick.
    if (text.isEmpty()) {
        text = defaultText;
        store->setValue(entry, text);
    }
    return platform::scanLeadingInteger(text.toStdString()).value;
}

void WriteSetting(QString section, QString entry, QString value)
{
    Store store(section);
    store->setValue(entry, value);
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
