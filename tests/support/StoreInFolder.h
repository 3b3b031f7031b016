#pragma once

#include <QCoreApplication>
#include <QString>

// The program's store names, each spelled here alone: the file is
// <configuration folder>/Quillfern/noctavo2.conf.
inline const QString StoreVendor = QStringLiteral("Quillfern");
inline const QString StoreApplication = QStringLiteral("noctavo2");

inline QString storeFolderIn(const QString &configFolder)
{
    return configFolder + QLatin1Char('/') + StoreVendor;
}

inline QString storeFileName()
{
    return StoreApplication + QStringLiteral(".conf");
}

inline QString storeFileIn(const QString &configFolder)
{
    return storeFolderIn(configFolder) + QLatin1Char('/') + storeFileName();
}

// Points this process's store at configFolder as the user's configuration
// folder.
inline void useStoreIn(const QString &configFolder)
{
    QCoreApplication::setOrganizationName(StoreVendor);
    QCoreApplication::setApplicationName(StoreApplication);
    qputenv("XDG_CONFIG_HOME", configFolder.toLocal8Bit());
}
