#pragma once

#include <QCoreApplication>
#include <QSettings>
#include <QString>

// For the small programs that save into one store at once: the program's own
// store names, kept in the folder given on the command line.
inline void useStoreIn(const char *configFolder)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Quillfern"));
    QCoreApplication::setApplicationName(QStringLiteral("noctavo2"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromLocal8Bit(configFolder));
}
