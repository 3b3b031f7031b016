// The connections the real program and its module open to each private bus,
// counted by the buses themselves (harness::ConnectionsOpened), beside a
// stand-in GNOME session manager and the stand-in login manager:
//   <action> before <system> <session>   from the launch to one second before zero
//   <action> zero <system> <session>     from then to the program's end: at zero,
//                                        nothing but the request and its answer
// for a plain shut down ("shutdown") and a plain log off ("logoff"), a count
// of four seconds started at once. While the program only counts, it asks
// nothing of the buses, so the second's start stands for zero.
// Usage: zero_connections <windowwatch> <program> <runs>
// Nothing runs unless the buses in effect are the test bed's own.
#include "StandInStamps.h"
#include "harness/ConnectionsOpened.h"
#include "harness/PowerTestBed.h"
#include "harness/StandIns.h"
#include "settings/SettingCodes.h"
#include "support/StoreInFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

namespace {

struct Counts
{
    int system = -1;
    int session = -1;
};

Counts countsOf(const harness::ConnectionsOpened &system, const harness::ConnectionsOpened &session)
{
    return {system.count(), session.count()};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() != 4)
        fail(QStringLiteral("usage: zero_connections <windowwatch> <program> <runs>"));
    const QString watcher = args[1], program = args[2];
    const int runs = args[3].toInt();

    harness::PowerTestBed bed;
    QString error;
    if (!bed.start(&error))
        fail(error);
    bed.loginManager().behaveLike(harness::Logind::From248To256);
    harness::StandInSessionManager gnome(bed.sessionBus(), harness::Desktop::Gnome);
    if (!gnome.start(&error))
        fail(error);
    QTemporaryDir scratch;

    const QList<QPair<const char *, int>> actions{{"shutdown", settings::mode::Shutdown},
                                                  {"logoff", settings::mode::LogOff}};
    for (int run = 0; run < runs; ++run) {
        for (const auto &[label, mode] : actions) {
            const QString config =
                scratch.filePath(QStringLiteral("config-%1-%2").arg(label).arg(run));
            QDir().mkpath(storeFolderIn(config));
            QFile settings(storeFileIn(config));
            if (!settings.open(QIODevice::WriteOnly))
                fail(QStringLiteral("cannot write the settings"));
            settings.write("[Settings]\nAutoStart=1\nTimeValue=4\nTimeUnits=" +
                           QByteArray::number(settings::unit::Seconds) + "\nShutdownMode=" +
                           QByteArray::number(mode) + "\nForceClose=0\nBeep=0\n");
            settings.close();

            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
            bed.requireOwnBuses();
            if (!bed.ownBusesIn(environment))
                fail(QStringLiteral("refusing: the program would not run on the test bed's buses"));

            std::optional<harness::ConnectionsOpened> systemFromLaunch(bed.systemBus()),
                sessionFromLaunch(bed.sessionBus()), systemFromZero, sessionFromZero;
            Counts before;
            QProcess watch;
            QEventLoop ended;
            QObject::connect(&watch, &QProcess::readyReadStandardOutput, [&] {
                while (watch.canReadLine()) {
                    const QByteArray line = watch.readLine().trimmed();
                    if (!systemFromZero && line.startsWith("caption ") &&
                        line.endsWith(" 1 Seconds")) {
                        before = countsOf(*systemFromLaunch, *sessionFromLaunch);
                        systemFromZero.emplace(bed.systemBus());
                        sessionFromZero.emplace(bed.sessionBus());
                    }
                }
            });
            QObject::connect(&watch, &QProcess::finished, &ended, &QEventLoop::quit);
            watch.setProcessEnvironment(environment);
            watch.start(watcher, {QStringLiteral("--timeout"), QStringLiteral("30000"),
                                  QStringLiteral("--"), program});
            ended.exec();
            if (!systemFromZero)
                fail(QStringLiteral("the program's caption never showed one second left"));
            const Counts zero = countsOf(*systemFromZero, *sessionFromZero);
            if (bed.loginManager().requestTexts().isEmpty() && gnome.callTexts().isEmpty())
                fail(QStringLiteral("%1: nothing was requested").arg(label));
            bed.loginManager().clearCalls();
            gnome.clearCalls();
            std::printf("%s before %d %d\n%s zero %d %d\n", label, before.system, before.session,
                        label, zero.system, zero.session);
            std::fflush(stdout);
        }
    }
    return 0;
}
