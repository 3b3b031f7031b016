#include "app/TimerApp.h"
#include "platform/core/PrintableText.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

CTimerApp theApp;

bool hasDisplay()
{
    const auto set = [](const char *name) {
        const char *value = std::getenv(name);
        return value && *value;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

// A toolkit that cannot start says why in one line and exits, instead of aborting.
// Its messages may quote what a server or a file said.
void onQtMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    std::fprintf(stderr, "noctavo2: %s\n", platform::printableLine(message.toStdString()).c_str());
    if (type == QtFatalMsg)
        _exit(1);
}

} // namespace

int main(int argc, char *argv[])
{
    if (!hasDisplay()) {
        std::fprintf(stderr, "noctavo2: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
        return 1;
    }
    qInstallMessageHandler(onQtMessage);
    QApplication application(argc, argv);
    // Names the desktop entry, from which Wayland desktops take the window's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quillfern.noctavo2"));
    return theApp.run();
}
