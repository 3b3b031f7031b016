#pragma once

#include "platform/ui/CatalogueSection.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

// The catalogues (".qm" files) built into a program file, by name
// ("noctavo2_de"). A file without them, or unreadable, has none.
class BuiltInCatalogues
{
public:
    explicit BuiltInCatalogues(const QString &programFile = QStringLiteral("/proc/self/exe"));

    QStringList names() const;
    // The catalogue's bytes; empty for a name not built in.
    QByteArray read(const QString &name) const;

private:
    struct Entry
    {
        QString name;
        qint64 offset = 0; // in the file
        qint64 size = 0;
    };
    QString m_file;
    QList<Entry> m_entries;
};

// The first of names that QTranslator::load(locale, catalogue, "_", ...) would
// open for these UI languages ("de-CH"), in its order: each language as
// given and in lower case, with its last "_part" dropped in turn. Empty when
// none fits.
QString catalogueFor(const QStringList &uiLanguages, const QString &catalogue,
                     const QStringList &names);

} // namespace platform
