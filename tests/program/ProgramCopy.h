#pragma once

#include "support/ScratchSettings.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// The real program, copied into a folder of its own (with or without a power
// module beside it) and run offscreen on scratch settings.
class ProgramCopy
{
public:
    // modulePath: the module to place beside the program as "Shutdown.dll", or empty for none.
    explicit ProgramCopy(const QString &modulePath);

    ScratchSettings &settings() { return m_settings; }
    // Settings that start counting at once: that many seconds, then the
    // action (a settings::mode code) plain or forced, without beeps.
    void writeAutoStart(int seconds, int mode, const QString &force);
    QProcessEnvironment environment() const;
    // The entry points the stand-in module was called with.
    QStringList powerCalls() const;
    // Lines of standard error without the offscreen platform's notes on what
    // it cannot do (raise a window, set its opacity): those are not the program's.
    static QStringList withoutPlatformNotes(const QStringList &lines);

    QProcess process;
    QString program() const;
    // A path inside the copy's own folder (the program is "bin/noctavo2").
    QString path(const QString &relative) const { return m_dir.filePath(relative); }

private:
    QTemporaryDir m_dir;
    ScratchSettings m_settings;
};
