/*
 * Puts the reason the module cannot do an entry into a clause without a full stop, since callers
 * set it into sentences that end with their own. Paths pass through printable() before they are
 * shown.
 */
#include "ui/MissingEntryText.h"

#include "platform/core/PrintableText.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Folders come from the environment and the file system.
QString printable(const std::string &path)
{
    return QString::fromStdString(platform::printableLine(path));
}

} // namespace

QString missingEntryText(const MissingEntry &missing, ModuleEntry entry)
{
    switch (missing.kind) {
    case MissingEntry::Kind::NoModule: {
        QStringList folders;
        for (const std::string &folder : missing.module.lookedIn)
            folders << printable(folder);
        // Folders /a and /b give "(looked in /a, /b)".
        return QCoreApplication::translate("PowerModule",
                                           "Shutdown.dll was not found (looked in %1)")
            .arg(folders.join(QStringLiteral(", ")));
    }
    case MissingEntry::Kind::UnusableModule:
        return QCoreApplication::translate("PowerModule",
                                           "Shutdown.dll could not be loaded from %1")
            .arg(printable(missing.module.found));
    // Leaves the switch for the return below it, the one reason that names the entry instead of a
    // path.
    case MissingEntry::Kind::NoSuchEntry:
        break;
    }
    return QCoreApplication::translate("PowerModule", "Shutdown.dll has no %1")
        .arg(QLatin1String(nameOf(entry)));
}
