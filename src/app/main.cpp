#include "app/CommandLine.h"
#include "app/RunningCountdowns.h"
#include "app/ScheduleCommand.h"
#include "app/TimerApp.h"
#include "platform/core/PrintableText.h"
#include "platform/ui/FontPreload.h"
#include "platform/ui/SleepWatch.h"
#include "platform/ui/Translations.h"
#include "platform/ui/WindowSystem.h"

#include <QApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

CTimerApp theApp;

bool isSet(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value;
}

bool hasDisplay()
{
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM");
}

// Qt's Wayland plugin can neither keep a window on top nor make it
// translucent; the X server beside a Wayland desktop can. A platform the user
// chose is left alone, and Wayland is the fallback when X will not open.
void choosePlatform()
{
    if (!isSet("QT_QPA_PLATFORM") && isSet("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", isSet("DISPLAY") ? "xcb;wayland" : "wayland");
}

// A toolkit that cannot start says why in one line and exits, instead of aborting.
// Its messages may quote what a server or a file said.
void onQtMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    std::fprintf(stderr, "noctavo2: %s\n", platform::printableLine(message.toStdString()).c_str());
    if (type == QtFatalMsg)
        _exit(1);
}

// A start from a desktop's menu has no arguments: no parser to build and no
// clock to read, both of which would delay the window.
CommandLine readCommandLine(const QStringList &arguments)
{
    return arguments.size() > 1 ? parseCommandLine(arguments, platform::SleepWatch::wallNow())
                                : CommandLine{};
}

int printed(const QString &out, const QString &err, int exitCode)
{
    std::fputs(out.toLocal8Bit().constData(), stdout);
    std::fputs(err.toLocal8Bit().constData(), stderr);
    return exitCode;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    CommandLine commandLine = readCommandLine(arguments);
    if (commandLine.exitCode || commandLine.schedule || commandLine.remote || !hasDisplay()) {
        // Help, version, schedules, bad arguments, the questions for the
        // countdowns running and a missing display need no window,
        // but speak the user's language: its texts need an application
        // object, which a run that opens its window makes only once.
        int coreArgc = 1;
        const QCoreApplication core(coreArgc, argv);
        const platform::Translations translations(QStringLiteral("noctavo2"));
        commandLine = readCommandLine(arguments);
        if (commandLine.exitCode) {
            return printed(commandLine.standardOutput, commandLine.standardError,
                           *commandLine.exitCode);
        }
        if (commandLine.schedule) {
            // Past a file-size limit a write fails and is said, rather than
            // the signal ending the program halfway through its files.
            std::signal(SIGXFSZ, SIG_IGN);
            const ScheduleOutcome outcome =
                runSchedule(*commandLine.schedule, QCoreApplication::applicationFilePath());
            return printed(outcome.standardOutput, outcome.standardError, outcome.exitCode);
        }
        if (commandLine.remote)
            return askRunningCountdowns(*commandLine.remote);
        if (!hasDisplay()) {
            std::fprintf(stderr, "noctavo2: %s\n",
                         qPrintable(QCoreApplication::translate(
                             "main", "no display to open a window on (neither DISPLAY nor "
                                     "WAYLAND_DISPLAY is set)")));
            return 1;
        }
    }
    qInstallMessageHandler(onQtMessage);
    choosePlatform();
#ifdef __GLIBC__
    // One heap for the program's few threads: the font load's thread would
    // otherwise leave memory in a heap of its own that the window cannot reuse.
    mallopt(M_ARENA_MAX, 1);
#endif
    platform::FontPreload fonts;
    // The arguments are ours alone: the toolkit gets only the program's name.
    int toolkitArgc = 1;
    QApplication application(toolkitArgc, argv);
    fonts.finish();
    const platform::Translations translations(QStringLiteral("noctavo2"));
    // Names the desktop entry, from which Wayland desktops take the window's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quillfern.noctavo2"));
    if (platform::onWayland())
        std::fprintf(
            stderr, "noctavo2: %s\n",
            qPrintable(QCoreApplication::translate(
                "main", "on Wayland the window can neither stay on top nor be translucent")));
    theApp.setRunOverrides(commandLine.run);
    return theApp.run();
}
