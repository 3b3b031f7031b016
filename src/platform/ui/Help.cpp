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

// The program's own data folder: a build tree's, or that of the prefix it
// was installed to, which the desktop's data folders may not name.
QDir ownData()
{
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../share"));
}

// The data folder that holds the pages for the help viewer: the program's
// own or one of the desktop's; empty when there are none.
QString helpPagesFolder(const QString &name)
{
    const QString index = QStringLiteral("help/C/%1/index.page").arg(name);
    if (QFileInfo(ownData().filePath(index)).isFile())
        return ownData().canonicalPath();
    const QString installed = QStandardPaths::locate(QStandardPaths::GenericDataLocation, index);
    return installed.isEmpty() ? QString() : installed.left(installed.size() - index.size() - 1);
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
    for (const QString &language : htmlLanguages()) {
        const QString relative = QStringLiteral("%1/help/%2/index.html").arg(name, language);
        if (QFileInfo(ownData().filePath(relative)).isFile())
            return QFileInfo(ownData().filePath(relative)).canonicalFilePath();
        const QString installed =
            QStandardPaths::locate(QStandardPaths::GenericDataLocation, relative);
        if (!installed.isEmpty())
            return installed;
    }
    return {};
}

// Hands the address to the desktop's opener; dataFolder goes first among the
// data folders it and the help viewer search, so that a viewer started for
// it finds pages the desktop's folders do not hold.
bool open(const QString &address, const QString &dataFolder = {})
{
    QProcess opener;
    opener.setProgram(QStringLiteral("xdg-open"));
    opener.setArguments({address});
    if (!dataFolder.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString folders = environment.value(QStringLiteral("XDG_DATA_DIRS"),
                                                  QStringLiteral("/usr/local/share:/usr/share"));
        environment.insert(QStringLiteral("XDG_DATA_DIRS"), dataFolder + u':' + folders);
        opener.setProcessEnvironment(environment);
    }
    return opener.startDetached();
}

bool openHelp(const std::function<bool()> &wanted, const QString &name, const QString &html)
{
    const QString pages = helpPagesFolder(name);
    if (!pages.isEmpty() && desktopHandles(QStringLiteral("x-scheme-handler/help")) && wanted() &&
        open(QStringLiteral("help:") + name, pages))
        return true;
    return wanted() && !html.isEmpty() && desktopHandles(QStringLiteral("text/html")) && wanted() &&
           open(QUrl::fromLocalFile(html).toString());
}

} // namespace

HelpOutcome launchHelp(const std::function<bool()> &wanted)
{
    // F1 again while the desktop is still being asked: the first press opens it.
    static bool underway = false;
    if (underway)
        return {true, {}};
    underway = true;
    const QString name = QCoreApplication::applicationName();
    const QString html = htmlCopy(name);
    const bool opened = openHelp(wanted, name, html);
    underway = false;
    return {opened, opened ? QString() : html};
}

} // namespace platform
