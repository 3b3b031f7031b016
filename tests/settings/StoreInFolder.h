#pragma once

#include <QCoreApplication>
#include <QString>

// The program's own store names, kept in configFolder as the user's
// configuration folder.
inline void useStoreIn(const QString &configFolder)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Quillfern"));
    QCoreApplication::setApplicationName(QStringLiteral("noctavo2"));
    qputenv("XDG_CONFIG_HOME", configFolder.toLocal8Bit());
}
