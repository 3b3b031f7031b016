/*
 * Points the process's store at a temporary folder and gives tests direct access to the file in
 * it. The constructor changes process-wide names and environment, so it must run before the code
 * under test looks for its store. Writing goes from writeSettings through writeFile to writeBytes;
 * reading goes from readBytes through fileText to storedLines.
 */
#include "support/ScratchSettings.h"

#include "support/FileBytes.h"
#include "support/StoreInFolder.h"

#include <QDir>
#include <QFile>

ScratchSettings::ScratchSettings()
{
    useStoreIn(m_dir.path());
}

QString ScratchSettings::storeFolder() const
{
    return storeFolderIn(m_dir.path());
}

QString ScratchSettings::filePath() const
{
    return storeFileIn(m_dir.path());
}

void ScratchSettings::writeFile(const QString &text) const
{
    // The constructor does not make this folder, and writeBytes would end the run without it.
    QDir().mkpath(storeFolder());
    writeBytes(filePath(), text.toUtf8());
}

void ScratchSettings::writeSettings(const QMap<QString, QString> &values) const
{
    QString text = QStringLiteral("[Settings]\n");
    for (auto it = values.begin(); it != values.end(); ++it)
        text += it.key() + QLatin1Char('=') + it.value() + QLatin1Char('\n');
    writeFile(text);
}

QString ScratchSettings::fileText() const
{
    return QString::fromUtf8(readBytes(filePath()));
}

QMap<QString, QString> ScratchSettings::storedLines() const
{
    QMap<QString, QString> lines;
    bool inSettings = false;
    for (QString line : fileText().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.startsWith(QLatin1Char('['))) {
            inSettings = line == QStringLiteral("[Settings]");
            continue;
        }
        // Splits at the first equals sign, so "Note=a=b" gives "a=b". Lines with no sign, or
        // nothing before it, are skipped, and a repeated key keeps its last value.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inSettings && equals > 0)
            lines.insert(line.left(equals), line.mid(equals + 1));
    }
    return lines;
}

QMap<QString, QString> countdownSettings(const QString &count, int unit, int mode,
                                         const QString &force, const QMap<QString, QString> &more)
{
    QMap<QString, QString> values{{"TimeValue", count},
                                  {"TimeUnits", QString::number(unit)},
                                  {"ShutdownMode", QString::number(mode)},
                                  {"ForceClose", force},
                                  {"Beep", "0"}};
    // Entries in more win over those above: {"Beep", "1"} turns the beeps on.
    values.insert(more);
    return values;
}
