#include "platform/ui/Help.h"

#include <QCoreApplication>
#include <QProcess>

namespace platform {

bool launchHelp()
{
    return QProcess::startDetached(QStringLiteral("xdg-open"),
                                   {QStringLiteral("help:") + QCoreApplication::applicationName()});
}

} // namespace platform
