#include "actions/PowerActionTable.h"
#include "app/ScheduleCommand.h"
#include "app/ScheduleFiles.h"
#include "harness/DBusMock.h"
#include "harness/PrivateBus.h"
#include "settings/SettingCodes.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using harness::DBusMock;
using harness::PrivateBus;

// Schedules made, listed and removed among the units of a scratch
// configuration folder, with the user's service manager played by a stand-in
// on a private session bus: nothing reaches the timers of the machine running this.
class tst_Schedules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void madeUnitsPassSystemdVerify_data();
    void madeUnitsPassSystemdVerify();
    void programPathSystemdCannotStartIsRefused_data();
    void programPathSystemdCannotStartIsRefused();
    void badCalendarIsRefusedAndNothingWritten_data();
    void badCalendarIsRefusedAndNothingWritten();
    void withoutSystemdAnalyzeNothingIsWritten();
    void makesListsAndRemoves();
    void foreignUnitIsNeverOverwritten_data();
    void foreignUnitIsNeverOverwritten();
    void unscheduleRefusesWhatItDidNotMake_data();
    void unscheduleRefusesWhatItDidNotMake();
    void managerIsToldToReloadAndStart();
    void managerThatRefusesIsSaid();
    void programSchedulesWithoutDisplay();

private:
    ScheduleOutcome run(const ScheduleRequest &request, const QString &program = {}) const;
    QString unit(const QString &file) const { return m_units.filePath(file); }
    // The folder's files and links, below systemd/.
    QStringList writtenFiles() const;
    void startManager();

    QTemporaryDir m_scratch;
    QString m_config;
    QDir m_units;
    QString m_program; // an executable the services start
    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<DBusMock> m_manager;
};

namespace {

const QString Weekdays = QStringLiteral("Mon..Fri 23:30");
const QString WeekdaysNormalized = QStringLiteral("Mon..Fri *-*-* 23:30:00");

ScheduleRequest making(int mode, std::optional<int> force, const QString &calendar)
{
    ScheduleRequest request;
    request.kind = ScheduleRequest::Kind::Make;
    request.modeCode = mode;
    request.force = force;
    request.calendar = calendar;
    return request;
}

ScheduleRequest removing(const QString &name)
{
    ScheduleRequest request;
    request.kind = ScheduleRequest::Kind::Remove;
    request.name = name;
    return request;
}

ScheduleRequest listing()
{
    return ScheduleRequest{};
}

QString weekdayName()
{
    return schedules::nameFor(actions::factsOf(actions::PowerAction::PowerOff), 1,
                              WeekdaysNormalized);
}

QString readAll(const QString &file)
{
    return QString::fromUtf8(readBytes(file));
}

void writeText(const QString &file, const QString &text)
{
    QDir().mkpath(QFileInfo(file).path());
    writeBytes(file, text.toUtf8());
}

const QString Foreign = QStringLiteral("[Unit]\nDescription=the user's own\n");

} // namespace

void tst_Schedules::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    m_config = m_scratch.filePath(QStringLiteral("config"));
    qputenv("XDG_CONFIG_HOME", m_config.toUtf8());
    m_units.setPath(m_config + QLatin1String("/systemd/user"));
    m_bus = std::make_unique<PrivateBus>(PrivateBus::Kind::Session);
    QString error;
    QVERIFY2(m_bus->start(&error), qPrintable(error));
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus->address().toUtf8());
    m_manager = std::make_unique<DBusMock>(
        *m_bus, DBusMock::Service{"org.freedesktop.systemd1", "/org/freedesktop/systemd1",
                                  "org.freedesktop.systemd1.Manager"});
    m_program = m_scratch.filePath(QStringLiteral("bin/noctavo2"));
    QDir().mkpath(QFileInfo(m_program).path());
    QVERIFY(QFile::copy(QStringLiteral("/bin/true"), m_program));
    QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("systemd-analyze")).isEmpty());
}

void tst_Schedules::init()
{
    QVERIFY(QDir(m_config).removeRecursively());
    QVERIFY(QDir().mkpath(m_config));
}

void tst_Schedules::cleanup()
{
    m_manager->stop();
}

// Only in the scratch folder and on the private bus, whatever a test did to the environment.
ScheduleOutcome tst_Schedules::run(const ScheduleRequest &request, const QString &program) const
{
    if (qEnvironmentVariable("XDG_CONFIG_HOME") != m_config ||
        qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS") != m_bus->address() ||
        schedules::unitFolder() != m_units.path())
        qFatal("Refusing to schedule outside the scratch folder and the private session bus");
    return runSchedule(request, program.isEmpty() ? m_program : program);
}

QStringList tst_Schedules::writtenFiles() const
{
    QStringList files;
    const QDir systemd(m_config + QLatin1String("/systemd"));
    QDirIterator it(systemd.path(), QDir::Files | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << systemd.relativeFilePath(it.next());
    files.sort();
    return files;
}

void tst_Schedules::startManager()
{
    QString error;
    QVERIFY2(m_manager->start(&error), qPrintable(error));
    m_manager->addMethod(QStringLiteral("Reload"), {});
    for (const char *method : {"StartUnit", "StopUnit"})
        m_manager->addMethod(QLatin1String(method), QStringLiteral("ss"),
                             QStringLiteral("ret = '/org/freedesktop/systemd1/job/1'"),
                             QStringLiteral("o"));
}

// systemd's own reading of the units: the quoted program path must name the
// executable there, specifiers and variables in it kept literal.
void tst_Schedules::madeUnitsPassSystemdVerify_data()
{
    QTest::addColumn<QString>("folder"); // where the program lies
    QTest::addColumn<int>("mode");
    QTest::addColumn<std::optional<int>>("force");
    QTest::addColumn<QString>("calendar");

    QTest::newRow("plain folder, forced shut down")
        << "bin" << settings::mode::Shutdown << std::optional<int>(1) << Weekdays;
    QTest::newRow("blanks, plain reboot")
        << "my programs" << settings::mode::Reboot << std::optional<int>(0) << "daily";
    QTest::newRow("specifier and variable, suspend")
        << "100%n $HOME ${USER}" << settings::mode::Suspend << std::optional<int>() << "Sat 08:00";
    QTest::newRow("semicolon and brackets, log off")
        << "a ; b (c) [d]" << settings::mode::LogOff << std::optional<int>() << "hourly";
    QTest::newRow("non-ASCII, hibernate") << "Programme für Ärger" << settings::mode::Hibernate
                                          << std::optional<int>(1) << "*-*-* 06:00";
}

void tst_Schedules::madeUnitsPassSystemdVerify()
{
    QFETCH(QString, folder);
    QFETCH(int, mode);
    QFETCH(std::optional<int>, force);
    QFETCH(QString, calendar);
    const QString program = m_scratch.filePath(folder + QLatin1String("/noctavo2"));
    QDir().mkpath(QFileInfo(program).path());
    QFile::remove(program);
    QVERIFY(QFile::copy(QStringLiteral("/bin/true"), program));

    const ScheduleOutcome made = run(making(mode, force, calendar), program);
    QVERIFY2(made.exitCode == 0, qPrintable(made.standardError));
    const QStringList timers = m_units.entryList({QStringLiteral("*.timer")}, QDir::Files);
    QCOMPARE(timers.size(), 1);
    const QString name = QFileInfo(timers.first()).completeBaseName();
    QVERIFY2(name.startsWith(QLatin1String("noctavo2-") +
                             QLatin1String(actions::factsForMode(mode)->optionName) + '-'),
             qPrintable(name));

    // verify --user reads units as the user's manager would; it needs a runtime folder.
    QTemporaryDir runtime;
    QProcess verify;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    verify.setProcessEnvironment(env);
    verify.start(QStringLiteral("systemd-analyze"),
                 {QStringLiteral("verify"), QStringLiteral("--user"), unit(name + ".timer"),
                  unit(name + ".service")});
    QVERIFY(verify.waitForFinished(30000));
    const QString said =
        QString::fromUtf8(verify.readAllStandardError() + verify.readAllStandardOutput());
    QVERIFY2(verify.exitCode() == 0 && said.isEmpty(), qPrintable(said));

    const QString timer = readAll(unit(name + ".timer"));
    QVERIFY(timer.contains(QLatin1String("\nPersistent=false\n")));
    QVERIFY(timer.contains(QLatin1String("\nWantedBy=timers.target\n")));
    QCOMPARE(QFileInfo(unit("timers.target.wants/" + name + ".timer")).symLinkTarget(),
             unit(name + ".timer"));
}

// However quoted, systemd refuses these: a schedule that could never start is not made.
void tst_Schedules::programPathSystemdCannotStartIsRefused_data()
{
    QTest::addColumn<QString>("program");

    QTest::newRow("quote") << "/opt/it's/noctavo2";
    QTest::newRow("double quote") << "/opt/\"x\"/noctavo2";
    QTest::newRow("backslash") << "/opt/a\\b/noctavo2";
    QTest::newRow("line break") << "/opt/a\nExecStartPre=/bin/false/noctavo2";
}

void tst_Schedules::programPathSystemdCannotStartIsRefused()
{
    QFETCH(QString, program);
    const ScheduleOutcome made = run(making(settings::mode::Shutdown, 1, Weekdays), program);
    QCOMPARE(made.exitCode, 1);
    QVERIFY2(
        made.standardError.startsWith("noctavo2: systemd cannot start the program by its path"),
        qPrintable(made.standardError));
    QCOMPARE(made.standardError.count('\n'), 1);
    QCOMPARE(writtenFiles(), QStringList());
}

void tst_Schedules::badCalendarIsRefusedAndNothingWritten_data()
{
    QTest::addColumn<QString>("calendar");

    QTest::newRow("words") << "bogus";
    QTest::newRow("empty") << "";
    QTest::newRow("no such hour") << "Mon..Fri 25:00";
    QTest::newRow("no such weekday") << "Mun 23:30";
    QTest::newRow("taken for an option") << "--help";
    QTest::newRow("a second line for the unit") << "daily\nExecStartPre=/bin/sh -c reboot";
    QTest::newRow("a line continued") << "daily \\";
}

void tst_Schedules::badCalendarIsRefusedAndNothingWritten()
{
    QFETCH(QString, calendar);
    startManager();
    const ScheduleOutcome made = run(making(settings::mode::Shutdown, 1, calendar));
    QCOMPARE(made.exitCode, 2);
    QCOMPARE(m_manager->callTexts(), QStringList());
    QVERIFY(made.standardOutput.isEmpty());
    QVERIFY2(made.standardError.startsWith(QLatin1String("noctavo2: calendar time '")),
             qPrintable(made.standardError));
    QCOMPARE(made.standardError.count(QLatin1Char('\n')), 1);
    QVERIFY2(made.standardError.contains(QLatin1String("accepted: ")),
             qPrintable(made.standardError));
    QCOMPARE(writtenFiles(), QStringList());
}

// A calendar time that cannot be checked is not written either.
void tst_Schedules::withoutSystemdAnalyzeNothingIsWritten()
{
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", m_scratch.filePath(QStringLiteral("bin")).toUtf8());
    const ScheduleOutcome made = run(making(settings::mode::Shutdown, 1, Weekdays));
    qputenv("PATH", path);
    QCOMPARE(made.exitCode, 1);
    QCOMPARE(made.standardError, QStringLiteral("noctavo2: cannot check the calendar time: "
                                                "systemd-analyze is not installed\n"));
    QCOMPARE(writtenFiles(), QStringList());
}

void tst_Schedules::makesListsAndRemoves()
{
    QCOMPARE(run(listing()).standardOutput, QStringLiteral("No schedules.\n"));
    const ScheduleOutcome first = run(making(settings::mode::Shutdown, 1, Weekdays));
    QVERIFY2(first.exitCode == 0 && first.standardError.isEmpty(), qPrintable(first.standardError));
    const QString name = weekdayName();
    QCOMPARE(first.standardOutput.section('\n', 0, 0),
             "Scheduled: " + name + ": shut down, forced at " + WeekdaysNormalized + ", next " +
                 first.standardOutput.section(", next ", 1).section('\n', 0, 0));
    QCOMPARE(first.standardOutput.section('\n', 1),
             "No user service manager runs now: the schedule starts with the next login.\n");
    const ScheduleOutcome second = run(making(settings::mode::Reboot, {}, "daily"));
    QCOMPARE(second.exitCode, 0);
    // The same schedule again is the same one.
    QCOMPARE(run(making(settings::mode::Shutdown, 1, Weekdays)).exitCode, 0);

    const QString other =
        schedules::nameFor(actions::factsOf(actions::PowerAction::Reboot), {}, "*-*-* 00:00:00");
    QStringList all{"user/" + name + ".service",
                    "user/" + name + ".timer",
                    "user/" + other + ".service",
                    "user/" + other + ".timer",
                    "user/timers.target.wants/" + name + ".timer",
                    "user/timers.target.wants/" + other + ".timer"};
    all.sort();
    QCOMPARE(writtenFiles(), all);
    QVERIFY(readAll(unit(name + ".service"))
                .contains("\nExecStart=\"" + m_program +
                          "\" \"--shutdown\" \"--force\" \"1m\" \"--go\"\n"));
    QVERIFY(readAll(unit(other + ".service")).contains("\" \"--reboot\" \"1m\" \"--go\"\n"));

    static const QRegularExpression next(
        QStringLiteral(", next \\w+ \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d"));
    const QStringList lines = run(listing()).standardOutput.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    for (const QString &line : lines)
        QVERIFY2(next.match(line).hasMatch(), qPrintable(line));
    QVERIFY(lines.filter(name + ": shut down, forced at " + WeekdaysNormalized).size() == 1);
    QVERIFY(lines.filter(other + ": reboot at *-*-* 00:00:00").size() == 1);

    const ScheduleOutcome removed = run(removing(name + ".timer"));
    QVERIFY2(removed.exitCode == 0, qPrintable(removed.standardError));
    QCOMPARE(removed.standardOutput, "Removed " + name + ".\n");
    QCOMPARE(writtenFiles(), (QStringList{"user/" + other + ".service", "user/" + other + ".timer",
                                          "user/timers.target.wants/" + other + ".timer"}));
    QCOMPARE(run(listing()).standardOutput.count('\n'), 1);
    QCOMPARE(run(removing(name)).exitCode, 2);
}

// A unit of the user's own, of the name a schedule would get: nothing of the
// schedule is written, and the user's file stays as it was.
void tst_Schedules::foreignUnitIsNeverOverwritten_data()
{
    QTest::addColumn<QString>("foreign");

    QTest::newRow("timer") << weekdayName() + ".timer";
    QTest::newRow("service") << weekdayName() + ".service";
    QTest::newRow("link to another unit") << "timers.target.wants/" + weekdayName() + ".timer";
}

void tst_Schedules::foreignUnitIsNeverOverwritten()
{
    QFETCH(QString, foreign);
    const bool link = foreign.contains('/');
    if (link) {
        QDir().mkpath(unit("timers.target.wants"));
        writeText(unit("theirs.timer"), Foreign);
        QVERIFY(QFile::link(unit("theirs.timer"), unit(foreign)));
    } else {
        writeText(unit(foreign), Foreign);
    }
    const QStringList before = writtenFiles();

    const ScheduleOutcome made = run(making(settings::mode::Shutdown, 1, Weekdays));
    QCOMPARE(made.exitCode, 1);
    QVERIFY2(made.standardError.contains(unit(foreign) + " is not of noctavo2's making"),
             qPrintable(made.standardError));
    QCOMPARE(writtenFiles(), before);
    QCOMPARE(readAll(unit(link ? QStringLiteral("theirs.timer") : foreign)), Foreign);
    QCOMPARE(run(listing()).standardOutput, QStringLiteral("No schedules.\n"));
}

void tst_Schedules::unscheduleRefusesWhatItDidNotMake_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("a timer of our kind of name, not ours") << weekdayName();
    QTest::newRow("another folder") << "../../" + weekdayName();
    QTest::newRow("not our kind of name") << "backup";
    QTest::newRow("none of that name") << "noctavo2-reboot-0123abcd";
}

void tst_Schedules::unscheduleRefusesWhatItDidNotMake()
{
    QFETCH(QString, name);
    writeText(unit(weekdayName() + ".timer"), Foreign + "[Timer]\nOnCalendar=daily\n");
    QCOMPARE(run(making(settings::mode::Reboot, 0, "weekly")).exitCode, 0);
    const QStringList before = writtenFiles();

    const ScheduleOutcome removed = run(removing(name));
    QCOMPARE(removed.exitCode, 2);
    QVERIFY2(removed.standardError.startsWith("noctavo2: '" + name + "' is not a schedule"),
             qPrintable(removed.standardError));
    QCOMPARE(writtenFiles(), before);
}

void tst_Schedules::managerIsToldToReloadAndStart()
{
    startManager();
    const ScheduleOutcome made = run(making(settings::mode::Hibernate, {}, Weekdays));
    QVERIFY2(made.exitCode == 0 && made.standardError.isEmpty(), qPrintable(made.standardError));
    QVERIFY2(made.standardOutput.endsWith("\nThe user service manager has started it.\n"),
             qPrintable(made.standardOutput));
    const QString timer = schedules::nameFor(actions::factsOf(actions::PowerAction::Hibernate), {},
                                             WeekdaysNormalized) +
                          ".timer";
    // Reloaded first, so that it knows the new files when asked to start them.
    QCOMPARE(m_manager->callTexts(),
             (QStringList{"Reload()", "StartUnit(\"" + timer + "\", \"replace\")"}));

    m_manager->clearCalls();
    const ScheduleOutcome removed = run(removing(timer));
    QVERIFY2(removed.exitCode == 0 && removed.standardError.isEmpty(),
             qPrintable(removed.standardError));
    QVERIFY(removed.standardOutput.endsWith("\nThe user service manager has stopped it.\n"));
    QCOMPARE(m_manager->callTexts(),
             (QStringList{"StopUnit(\"" + timer + "\", \"replace\")", "Reload()"}));
    QCOMPARE(writtenFiles(), QStringList());
}

// Its files hold from the next login: the schedule is made, and the manager's word said.
void tst_Schedules::managerThatRefusesIsSaid()
{
    startManager();
    m_manager->addMethod(QStringLiteral("StartUnit"), QStringLiteral("ss"),
                         QStringLiteral("raise dbus.exceptions.DBusException('Unit is masked.', "
                                        "name='org.freedesktop.systemd1.UnitMasked')"),
                         QStringLiteral("o"));
    const ScheduleOutcome made = run(making(settings::mode::Shutdown, 1, Weekdays));
    QCOMPARE(made.exitCode, 0);
    QCOMPARE(made.standardError,
             QStringLiteral("The user service manager did not start it "
                            "(org.freedesktop.systemd1.UnitMasked: Unit is masked.): it starts "
                            "with the next login.\n"));
    QCOMPARE(writtenFiles().size(), 3);
}

// The program itself: no display, no manager, the service starting it by its own path.
void tst_Schedules::programSchedulesWithoutDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=/nonexistent/noctavo2-test-session-bus"));
    env.insert(QStringLiteral("DISPLAY"), QString());
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), QString());
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (env.value(QStringLiteral("XDG_CONFIG_HOME")) != m_config)
        qFatal("Refusing to start the program outside the scratch folder");
    const auto program = [&](const QStringList &arguments) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(NOCTAVO_PROGRAM), arguments);
        if (!process.waitForFinished(30000))
            process.kill();
        return std::make_pair(
            process.exitCode(),
            QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError()));
    };

    const auto refused = program({"--shutdown", "--every", "Mun 23:30"});
    QCOMPARE(refused.first, 2);
    QCOMPARE(writtenFiles(), QStringList());
    const auto made = program({"--reboot", "--no-force", "--every", "daily"});
    QVERIFY2(made.first == 0, qPrintable(made.second));
    QVERIFY2(made.second.endsWith("the schedule starts with the next login.\n"),
             qPrintable(made.second));
    const QString name =
        schedules::nameFor(actions::factsOf(actions::PowerAction::Reboot), 0, "*-*-* 00:00:00");
    const QString installed = QFileInfo(QStringLiteral(NOCTAVO_PROGRAM)).canonicalFilePath();
    QVERIFY(readAll(unit(name + ".service")).contains("ExecStart=\"" + installed + "\" "));
    const auto listed = program({"--schedules"});
    QCOMPARE(listed.first, 0);
    QVERIFY2(listed.second.startsWith(name + ": reboot, plain at *-*-* 00:00:00, next "),
             qPrintable(listed.second));
    const auto removed = program({"--unschedule", name});
    QCOMPARE(removed, std::make_pair(0, "Removed " + name + ".\n"));
    QCOMPARE(writtenFiles(), QStringList());
}

QTEST_GUILESS_MAIN(tst_Schedules)
#include "tst_schedules.moc"
