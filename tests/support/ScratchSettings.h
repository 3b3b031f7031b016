#pragma once

#include "settings/SettingCodes.h"

#include <QMap>
#include <QString>
#include <QTemporaryDir>

// A private per-user settings location for one test: the program's store
// lives in a fresh folder.
class ScratchSettings
{
public:
    ScratchSettings();

    QString folder() const { return m_dir.path(); }
    // The store's own folder within it, and the file there.
    QString storeFolder() const;
    QString filePath() const;

    // Writes the file's text as a person would type it, replacing the file.
    void writeFile(const QString &text) const;
    // The [Settings] group from a hand-written "Key=Value" list.
    void writeSettings(const QMap<QString, QString> &values) const;
    QString fileText() const;
    // Each "Key=Value" line of the [Settings] group, as it stands in the file.
    QMap<QString, QString> storedLines() const;

private:
    QTemporaryDir m_dir;
};

// The settings of a countdown: count in unit (a settings::unit code), then
// the action (a settings::mode code, or another number) plain or forced,
// without beeps; more adds or replaces keys.
QMap<QString, QString> countdownSettings(const QString &count, int unit, int mode,
                                         const QString &force,
                                         const QMap<QString, QString> &more = {});
