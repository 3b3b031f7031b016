// Zero to request, on the tests' private buses with the stand-in login manager:
// the real program counts down one second with Suspend chosen and the time
// from the zero on its caption (seen by windowwatch) to the request arriving
// at the stand-in is printed as "program <ms>"; then the module's Suspend is
// called straight from here, "direct <ms>", as the reference.
// Usage: request_latency <windowwatch> <program> <module> <runs>
// Nothing runs unless the buses in effect are the test bed's own.
#include "StandInStamps.h"
#include "harness/PowerTestBed.h"
#include "settings/SettingCodes.h"
#include "support/StoreInFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <dlfcn.h>

namespace {

// The time of the zero on the program's caption, from windowwatch's report.
double zeroSeen(const QByteArray &report)
{
    double launch = 0;
    for (const QByteArray &line : report.split('\n')) {
        if (line.startsWith("clock "))
            launch = line.split(' ').value(1).toDouble();
        else if (line.startsWith("caption ") && line.endsWith(" 0 Seconds"))
            return launch + line.split(' ').value(1).toDouble() / 1000.0;
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() != 5)
        fail(QStringLiteral("usage: request_latency <windowwatch> <program> <module> <runs>"));
    const QString watcher = args[1], program = args[2], module = args[3];
    const int runs = args[4].toInt();

    harness::PowerTestBed bed;
    QString error;
    if (!bed.start(&error))
        fail(error);
    QTemporaryDir scratch;
    const QString stampFile = scratch.filePath(QStringLiteral("stamps"));
    bed.loginManager().behaveLike(harness::Logind::From248To256, stampingCode(stampFile));

    void *library = dlopen(qPrintable(module), RTLD_NOW | RTLD_LOCAL);
    auto *suspend = library ? reinterpret_cast<int (*)()>(dlsym(library, "Suspend")) : nullptr;
    if (!suspend)
        fail(QStringLiteral("no Suspend in %1").arg(module));

    for (int run = 0; run < runs; ++run) {
        const QString config = scratch.filePath(QStringLiteral("config%1").arg(run));
        QDir().mkpath(storeFolderIn(config));
        QFile settings(storeFileIn(config));
        if (!settings.open(QIODevice::WriteOnly))
            fail(QStringLiteral("cannot write the settings"));
        // Longer than the keep-awake locks are held before zero: taken, and let go as a user's are.
        settings.write("[Settings]\nAutoStart=1\nTimeValue=4\nTimeUnits=" +
                       QByteArray::number(settings::unit::Seconds) + "\nShutdownMode=" +
                       QByteArray::number(settings::mode::Suspend) + "\nForceClose=0\nBeep=0\n");
        settings.close();

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        bed.requireOwnBuses();
        if (!bed.ownBusesIn(environment))
            fail(QStringLiteral("refusing: the program would not run on the test bed's buses"));
        QProcess watch;
        watch.setProcessEnvironment(environment);
        watch.start(watcher, {QStringLiteral("--until-caption"), QStringLiteral("0 Seconds"),
                              QStringLiteral("--linger"), QStringLiteral("5000"),
                              QStringLiteral("--"), program});
        if (!watch.waitForFinished(30000))
            fail(QStringLiteral("the program did not end"));
        const double zero = zeroSeen(watch.readAllStandardOutput());
        const QList<double> stamps = takeStamps(stampFile);
        if (zero < 0 || stamps.size() != 1)
            fail(QStringLiteral("expected the zero and one request, saw %1 requests")
                     .arg(stamps.size()));
        std::printf("program %.3f\n", (stamps.first() - zero) * 1000.0);

        double called = 0;
        bed.call([&] {
            called = monotonicSeconds();
            return suspend();
        });
        const QList<double> direct = takeStamps(stampFile);
        if (direct.size() != 1)
            fail(QStringLiteral("the module called directly made %1 requests").arg(direct.size()));
        std::printf("direct %.3f\n", (direct.first() - called) * 1000.0);
        std::fflush(stdout);
    }
    return 0;
}
