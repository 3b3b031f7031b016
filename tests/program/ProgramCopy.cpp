/*
 * Lays out a private folder with the program and, if asked, a power module in bin, and prepares a
 * process to run it there. The environment sends settings and the log of power calls to scratch
 * places, so a test writes its settings first, runs the program and then reads the calls back.
 */
#include "program/ProgramCopy.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

ProgramCopy::ProgramCopy(const QString &modulePath)
{
    QDir(m_dir.path()).mkpath("bin");
    if (!QFile::copy(NOCTAVO_PROGRAM, program()))
        qFatal("cannot copy the program");
    if (!modulePath.isEmpty() && !QFile::copy(modulePath, m_dir.filePath("bin/Shutdown.dll")))
        qFatal("cannot copy the module");
    process.setProcessEnvironment(environment());
    process.setProgram(program());
}

QString ProgramCopy::program() const
{
    return m_dir.filePath("bin/noctavo2");
}

void ProgramCopy::writeAutoStart(int seconds, int mode, const QString &force)
{
    m_settings.writeSettings(countdownSettings(QString::number(seconds), settings::unit::Seconds,
                                               mode, force, {{"AutoStart", "1"}}));
}

QProcessEnvironment ProgramCopy::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", m_settings.folder());
    env.insert("FAKE_SHUTDOWN_LOG", m_dir.filePath("power.log"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

QStringList ProgramCopy::powerCalls() const
{
    QFile log(m_dir.filePath("power.log"));
    // No log file means no entry was called, so the answer is an empty list and not an error.
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
}

QStringList ProgramCopy::withoutPlatformNotes(const QStringList &lines)
{
    // The negative lookahead keeps the lines that do not begin with the note.
    return lines.filter(QRegularExpression("^(?!noctavo2: This plugin does not support )"));
}
