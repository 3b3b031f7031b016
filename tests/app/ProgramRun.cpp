/*
 * Gives a test a copy of the program to run under one directory, which also holds its settings
 * file and the log of power calls. The constructor lays out the tree and prepares the process but
 * does not start it, so settings can still be written first. Once the program has run,
 * powerCalls() reads back what was logged.
 */
#include "ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

ProgramRun::ProgramRun(const QString &modulePath)
{
    QDir(m_dir.path()).mkpath("bin");
    QDir(m_dir.path()).mkpath("config/Quillfern");
    if (!QFile::copy(NOCTAVO_PROGRAM, program()))
        qFatal("cannot copy the program");
    // The copy is named Shutdown.dll whatever the source is called; an empty path leaves the
    // program without a module.
    if (!modulePath.isEmpty() && !QFile::copy(modulePath, m_dir.filePath("bin/Shutdown.dll")))
        qFatal("cannot copy the module");
    process.setProcessEnvironment(environment());
    process.setProgram(program());
}

QString ProgramRun::program() const
{
    return m_dir.filePath("bin/noctavo2");
}

void ProgramRun::writeSettings(const QMap<QString, QString> &values)
{
    QFile file(m_dir.filePath("config/Quillfern/noctavo2.conf"));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write settings");
    file.write("[Settings]\n");
    for (auto it = values.begin(); it != values.end(); ++it)
        file.write((it.key() + '=' + it.value() + '\n').toUtf8());
}

void ProgramRun::writeAutoStart(int seconds, const QString &mode, const QString &force)
{
    writeSettings({{"AutoStart", "1"},
                   {"TimeValue", QString::number(seconds)},
                   {"TimeUnits", "1"},
                   {"ShutdownMode", mode},
                   {"ForceClose", force},
                   {"Beep", "0"}});
}

QProcessEnvironment ProgramRun::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", m_dir.filePath("config"));
    env.insert("FAKE_SHUTDOWN_LOG", m_dir.filePath("power.log"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

QStringList ProgramRun::withoutPlatformNotes(const QStringList &lines)
{
    // The negative lookahead drops lines that begin with this note and keeps the others in order.
    return lines.filter(QRegularExpression("^(?!noctavo2: This plugin does not support )"));
}

QStringList ProgramRun::powerCalls() const
{
    QFile log(m_dir.filePath("power.log"));
    // A log that cannot be opened, such as one never created, counts as no calls.
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
}
