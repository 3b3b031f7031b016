// Go and the last warning, on the tests' private buses with the stand-in
// login manager and a stand-in notification server:
//   go <kind> <ms>       from Go to the first caption seen (the window mapped,
//                        counting), started with --go, Hibernate chosen; kind is
//                        "program" or "reference" (the same sources with the
//                        early word left out), each with the stand-in answering
//                        and, as "...-silent", with it frozen; "program-notray" is
//                        the program with "Tray" 0, no item on the panel
//   item <ms>            in the "program" runs, the item's registration at a
//                        stand-in watcher against the window's map: after it, as
//                        the item waits for the first paint
//   warning <ms>         a 3-second countdown warned 1 s before zero: the Notify
//                        at the stand-in against Go + 2 s
//   tick <ms>            in the same run, the caption "1 Seconds" against Go + 2 s
//   direct <ms>          a Notify sent from here, from the send to its arrival: what
//                        the stand-in itself adds to the warning's figure
// Go is the end of the settings save just before it, as in bench.py: the
// count is started with --go, and the start stores "AutoStart", which these
// settings leave out.
// Usage: go_and_warning <windowwatch> <program> <reference> <runs>
// Nothing runs unless the buses in effect are the test bed's own.
#include "StandInStamps.h"
#include "harness/PowerTestBed.h"
#include "harness/StandIns.h"
#include "settings/SettingCodes.h"
#include "support/StoreInFolder.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// What windowwatch saw, on the monotonic clock in seconds.
struct Seen
{
    double go = -1;
    double mapped = -1;
    double firstCaption = -1;
    QHash<QString, double> captions;
};

Seen parse(const QByteArray &report)
{
    Seen seen;
    double launch = 0;
    QList<double> saves;
    for (const QByteArray &line : report.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        const double at = launch + fields.value(1).toDouble() / 1000.0;
        if (line.startsWith("clock ")) {
            launch = fields.value(1).toDouble();
        } else if (line.startsWith("settings ")) {
            saves << at;
        } else if (line.startsWith("map ")) {
            seen.mapped = at;
        } else if (line.startsWith("caption ")) {
            if (seen.firstCaption < 0)
                seen.firstCaption = at;
            seen.captions.insert(QString::fromUtf8(line).section(QLatin1Char(' '), 2), at);
        }
    }
    for (double save : saves) {
        if (seen.firstCaption >= 0 && save <= seen.firstCaption)
            seen.go = save;
    }
    return seen;
}

class Runner
{
public:
    Runner(const harness::PowerTestBed &bed, QString watcher, const QTemporaryDir &scratch)
        : m_bed(bed), m_watcher(std::move(watcher)), m_scratch(scratch)
    {
    }

    Seen watch(const QString &program, const QByteArray &settings, const QStringList &until)
    {
        const QString config = m_scratch.filePath(QStringLiteral("config%1").arg(++m_runs));
        QDir().mkpath(storeFolderIn(config));
        QFile file(storeFileIn(config));
        if (!file.open(QIODevice::WriteOnly))
            fail(QStringLiteral("cannot write the settings"));
        file.write("[Settings]\n" + settings);
        file.close();

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        m_bed.requireOwnBuses();
        if (!m_bed.ownBusesIn(environment))
            fail(QStringLiteral("refusing: the program would not run on the test bed's buses"));
        QProcess watch;
        watch.setProcessEnvironment(environment);
        watch.start(m_watcher,
                    QStringList{QStringLiteral("--settings"), storeFolderIn(config)} + until +
                        QStringList{QStringLiteral("--"), program, QStringLiteral("--go")});
        if (!watch.waitForFinished(30000))
            fail(QStringLiteral("the program did not end"));
        const Seen seen = parse(watch.readAllStandardOutput());
        if (seen.go < 0)
            fail(QStringLiteral("saw no Go before the first caption"));
        return seen;
    }

private:
    const harness::PowerTestBed &m_bed;
    QString m_watcher;
    const QTemporaryDir &m_scratch;
    int m_runs = 0;
};

// A notification as the program sends it, straight from here; the send's time.
double notifyDirectly(const QDBusConnection &bus)
{
    QDBusMessage notify = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    notify.setArguments({QStringLiteral("go_and_warning"), 0u, QString(),
                         QStringLiteral("Suspend in 1 seconds"), QString(), QStringList{},
                         QVariantMap{}, 0});
    const double sent = monotonicSeconds();
    const QDBusMessage answer = bus.call(notify, QDBus::Block, 10000);
    if (answer.type() != QDBusMessage::ReplyMessage)
        fail(QStringLiteral("the stand-in notification server did not answer: %1")
                 .arg(answer.errorMessage()));
    return sent;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() != 5)
        fail(QStringLiteral("usage: go_and_warning <windowwatch> <program> <reference> <runs>"));
    const QString program = args[2], reference = args[3];
    const int runs = args[4].toInt();

    harness::PowerTestBed bed;
    QString error;
    if (!bed.start(&error))
        fail(error);
    harness::StandInLoginManager &logind = bed.loginManager();
    logind.behaveLike(harness::Logind::From248To256);
    harness::StandInNotificationServer notifications(bed.sessionBus());
    if (!notifications.start(&error))
        fail(error);
    QTemporaryDir scratch;
    const QString stampFile = scratch.filePath(QStringLiteral("stamps"));
    notifications.addMethod(QStringLiteral("Notify"), QStringLiteral("susssasa{sv}i"),
                            stampingCode(stampFile, QStringLiteral("ret = 1")),
                            QStringLiteral("u"));
    harness::StandInStatusWatcher watcher(bed.sessionBus());
    if (!watcher.start(&error))
        fail(error);
    const QString itemStampFile = scratch.filePath(QStringLiteral("item-stamps"));
    watcher.addMethod(QStringLiteral("RegisterStatusNotifierItem"), QStringLiteral("s"),
                      stampingCode(itemStampFile));
    Runner runner(bed, args[1], scratch);
    const QDBusConnection session =
        QDBusConnection::connectToBus(bed.sessionBus().address(), QStringLiteral("go_and_warning"));

    const QByteArray seconds = QByteArray::number(settings::unit::Seconds);
    const QByteArray goSettings =
        "TimeValue=60\nTimeUnits=" + seconds +
        "\nShutdownMode=" + QByteArray::number(settings::mode::Hibernate) +
        "\nForceClose=0\nBeep=0\nMinimize=0\nTransparency=170\nWarnBefore=0\n";
    const QStringList hold{QStringLiteral("--hold"), QStringLiteral("300"),
                           QStringLiteral("--timeout"), QStringLiteral("10000")};
    const QByteArray warnSettings =
        "TimeValue=3\nTimeUnits=" + seconds +
        "\nShutdownMode=" + QByteArray::number(settings::mode::Suspend) +
        "\nForceClose=0\nBeep=0\nMinimize=0\nTransparency=170\nWarnBefore=1\nKeepAwake=1\n";
    const QStringList untilZero{QStringLiteral("--until-caption"), QStringLiteral("0 Seconds"),
                                QStringLiteral("--linger"),        QStringLiteral("2000"),
                                QStringLiteral("--timeout"),       QStringLiteral("10000")};

    for (int run = 0; run <= runs; ++run) { // the first of each warms the caches
        for (const bool silent : {false, true}) {
            if (silent)
                logind.freeze();
            // The program keeps the machine awake while it counts (the default);
            // "program-asleep" is the same run without the locks.
            const struct
            {
                const char *kind;
                const QString &path;
                QByteArray settings;
            } variants[] = {{"program", program, goSettings + "KeepAwake=1\n"},
                            {"program-asleep", program, goSettings + "KeepAwake=0\n"},
                            {"program-notray", program, goSettings + "KeepAwake=1\nTray=0\n"},
                            {"reference", reference, goSettings + "KeepAwake=1\n"}};
            for (const auto &[kind, path, settings] : variants) {
                const Seen seen = runner.watch(path, settings, hold);
                const QList<double> items = takeStamps(itemStampFile);
                if (run)
                    std::printf("go %s%s %.3f\n", kind, silent ? "-silent" : "",
                                (seen.firstCaption - seen.go) * 1000.0);
                if (QByteArray(kind) != "program" || silent)
                    continue;
                if (items.size() != 1 || seen.mapped < 0)
                    fail(QStringLiteral("expected one item registered and the map, saw %1 items")
                             .arg(items.size()));
                if (run)
                    std::printf("item %.3f\n", (items.first() - seen.mapped) * 1000.0);
            }
            if (silent)
                logind.thaw();
        }

        const Seen seen = runner.watch(program, warnSettings, untilZero);
        const QList<double> stamps = takeStamps(stampFile);
        takeStamps(itemStampFile); // its item is no figure here
        const double tick = seen.captions.value(QStringLiteral("1 Seconds"), -1);
        if (stamps.size() != 1 || tick < 0)
            fail(QStringLiteral("expected one notification and the tick, saw %1 notifications")
                     .arg(stamps.size()));
        if (run) {
            std::printf("warning %.3f\n", (stamps.first() - seen.go - 2.0) * 1000.0);
            std::printf("tick %.3f\n", (tick - seen.go - 2.0) * 1000.0);
        }
        const double sent = notifyDirectly(session);
        const QList<double> direct = takeStamps(stampFile);
        if (direct.size() != 1)
            fail(QStringLiteral("the Notify sent directly arrived %1 times").arg(direct.size()));
        if (run)
            std::printf("direct %.3f\n", (direct.first() - sent) * 1000.0);
        std::fflush(stdout);
    }
    return 0;
}
