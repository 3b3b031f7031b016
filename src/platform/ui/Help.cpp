#include "platform/ui/Help.h"

#include "platform/ui/BackgroundCall.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace platform {

namespace {

// The desktop's handler lookup may hang (a stuck desktop service behind it);
// after this long it counts as no handler.
constexpr int HandlerLookupMs = 2000;

// Whether the desktop has a program for this type (a "x-scheme-handler/..."
// type for an address scheme), asked off the window's thread.
bool desktopHandles(const QString &mimeType)
{
    return callInBackground([mimeType] {
        QProcess query;
        query.start(QStringLiteral("xdg-mime"),
                    {QStringLiteral("query"), QStringLiteral("default"), mimeType});
        if (!query.waitForFinished(HandlerLookupMs)) {
            query.kill();
            query.waitForFinished();
            return false;
        }
        return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0 &&
               !query.readAllStandardOutput().trimmed().isEmpty();
    });
}

bool helpPagesInstalled(const QString &name)
{
    return !QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                   QStringLiteral("help/C/%1/index.page").arg(name))
                .isEmpty();
}

// The folders of the copy to try, best first: each of the user's languages
// with its country and without ("pt_BR", "pt"), then the English pages.
QStringList htmlLanguages()
{
    QStringList folders;
    for (QString language : QLocale().uiLanguages()) {
        language.replace('-', '_');
        for (const QString &folder : {language, language.section('_', 0, 0)})
            if (!folder.isEmpty() && !folders.contains(folder))
                folders << folder;
    }
    folders << QStringLiteral("C");
    return folders;
}

// The program's own copy first (a build tree, a private prefix), then the
// desktop's data folders, in the user's language where there is one.
QString htmlCopy(const QString &name)
{
    const QDir own(QCoreApplication::applicationDirPath() + QStringLiteral("/../share"));
    for (const QString &language : htmlLanguages()) {
        const QString relative = QStringLiteral("%1/help/%2/index.html").arg(name, language);
        if (QFileInfo(own.filePath(relative)).isFile())
            return QFileInfo(own.filePath(relative)).canonicalFilePath();
        const QString installed =
            QStandardPaths::locate(QStandardPaths::GenericDataLocation, relative);
        if (!installed.isEmpty())
            return installed;
    }
    return {};
}

bool open(const QString &address)
{
    return QProcess::startDetached(QStringLiteral("xdg-open"), {address});
}

bool openHelp(const std::function<bool()> &wanted)
{
    const QString name = QCoreApplication::applicationName();
    if (helpPagesInstalled(name) && desktopHandles(QStringLiteral("x-scheme-handler/help")) &&
        wanted() && open(QStringLiteral("help:") + name))
        return true;
    const QString html = htmlCopy(name);
    return wanted() && !html.isEmpty() && desktopHandles(QStringLiteral("text/html")) && wanted() &&
           open(QUrl::fromLocalFile(html).toString());
}

} // namespace

bool launchHelp(const std::function<bool()> &wanted)
{
    // F1 again while the desktop is still being asked: the first press opens it.
    static bool underway = false;
    if (underway)
        return true;
    underway = true;
    const bool opened = openHelp(wanted);
    underway = false;
    return opened;
}

} // namespace platform
