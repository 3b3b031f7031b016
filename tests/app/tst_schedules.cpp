/*
 * Runs the scheduling code against a scratch configuration folder and checks exit codes, messages,
 * the files left behind and the calls a mock service manager received. Requests go in two ways:
 * run() calls runSchedule() inside this process, and program() starts the built executable where
 * the real process matters. initTestCase() sets up the folder and the private bus once, init()
 * empties the folder before each row, and cleanup() stops the mock manager after it. A test that
 * does not call startManager() therefore sees a bus with no manager on it. Most checks compare
 * writtenFiles() with a list, so that a stray file shows as well as an absent one.
 */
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
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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
    void frozenManagerIsAskedOnce();
    void programSchedulesWithoutDisplay();
    void execArgumentKeepsItsTextLiteral_data();
    void execArgumentKeepsItsTextLiteral();
    void programNotOnPathIsSaid_data();
    void programNotOnPathIsSaid();
    void unscheduleLeavesWhatIsNotOurs_data();
    void unscheduleLeavesWhatIsNotOurs();
    void failedWriteLeavesNothing_data();
    void failedWriteLeavesNothing();
    void unreadableUnitIsStillOurs();
    void programOnAFullDiskLeavesNothing();
    void programPastAFileSizeLimitSaysSo();
    void damagedScheduleIsListedRemovedAndMadeAgain_data();
    void damagedScheduleIsListedRemovedAndMadeAgain();
    void unitLinkIsReplacedNotWrittenThrough_data();
    void unitLinkIsReplacedNotWrittenThrough();
    void configReachedThroughALink();
    void fifoIsNeverWaitedOn_data();
    void fifoIsNeverWaitedOn();
    void identicalSchedulesAtOnceAllSucceed();

private:
    ScheduleOutcome run(const ScheduleRequest &request, const QString &program = {}) const;
    // Takes a path below the units folder too, such as "timers.target.wants/x.timer".
    QString unit(const QString &file) const { return m_units.filePath(file); }
    // The folder's files and links, below systemd/.
    QStringList writtenFiles() const;
    void startManager();
    // The program itself, without a display or a manager; exit status and all it printed.
    QProcessEnvironment programEnvironment() const;
    std::pair<int, QString> program(const QStringList &arguments,
                                    const QString &executable = NOCTAVO_PROGRAM) const;

    // Members are destroyed in reverse order: the mock manager first, then the bus it was given by
    // reference, and the scratch folder last.
    QTemporaryDir m_scratch;
    QString m_config;
    QDir m_units;
    QString m_program; // an executable the services start
    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<DBusMock> m_manager;
};

namespace {

const QString Weekdays = QStringLiteral("Mon..Fri 23:30");
// Names, listings and the timer use this normalised form, so expectations are built from it while
// the requests use the shorter one above.
const QString WeekdaysNormalized = QStringLiteral("Mon..Fri *-*-* 23:30:00");
// Far longer than a line, and already in systemd's normalised form.
const QString LongCalendar =
    QStringLiteral("Mon,Wed,Fri *-*-* 00,02,04,06,08,10,12,14,16,18,20,22:01,03,05,07,09,11,13,"
                   "15,17,19,21,23,25,27,29:00");

// The force value has three states. 1 is listed as "forced", 0 as "plain", and an unset one adds
// no word and no option to the command. The three also give different schedule names.
ScheduleRequest making(int mode, std::optional<int> force, const QString &calendar)
{
    ScheduleRequest request;
    request.kind = ScheduleRequest::Kind::Make;
    request.modeCode = mode;
    request.force = force;
    request.calendar = calendar;
    return request;
}

// The name may carry the .timer suffix or go without it, and both forms are used below.
ScheduleRequest removing(const QString &name)
{
    ScheduleRequest request;
    request.kind = ScheduleRequest::Kind::Remove;
    request.name = name;
    return request;
}

// Relies on the listing being what a default-made request asks for.
ScheduleRequest listing()
{
    return ScheduleRequest{};
}

// The name that making(Shutdown, 1, Weekdays) leads to. It is computed from the action, the force
// value and the normalised calendar, so a change to either of those in a test needs another name.
QString weekdayName()
{
    return schedules::nameFor(actions::factsOf(actions::PowerAction::PowerOff), 1,
                              WeekdaysNormalized);
}

QString readAll(const QString &file)
{
    return QString::fromUtf8(readBytes(file));
}

// The folder is made first because init() leaves the configuration folder empty, without
// systemd/user. An empty text gives a file of no bytes, which the damage tests use.
void writeText(const QString &file, const QString &text)
{
    QDir().mkpath(QFileInfo(file).path());
    writeBytes(file, text.toUtf8());
}

// A unit with no X-Noctavo2-Schedule line, standing in for a file the user wrote.
const QString Foreign = QStringLiteral("[Unit]\nDescription=the user's own\n");

} // namespace

void tst_Schedules::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    m_config = m_scratch.filePath(QStringLiteral("config"));
    // Set before the first run(), which refuses to go on if the variable leads anywhere but to
    // m_config.
    qputenv("XDG_CONFIG_HOME", m_config.toUtf8());
    m_units.setPath(m_config + QLatin1String("/systemd/user"));
    m_bus = std::make_unique<PrivateBus>(PrivateBus::Kind::Session);
    QString error;
    // A failure here makes Qt Test skip the test methods altogether, so none of them runs without
    // the private bus.
    QVERIFY2(m_bus->start(&error), qPrintable(error));
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus->address().toUtf8());
    // Only constructed here. startManager() starts it in the tests that want a manager to answer.
    m_manager = std::make_unique<DBusMock>(
        *m_bus, DBusMock::Service{"org.freedesktop.systemd1", "/org/freedesktop/systemd1",
                                  "org.freedesktop.systemd1.Manager"});
    m_program = m_scratch.filePath(QStringLiteral("bin/noctavo2"));
    QDir().mkpath(QFileInfo(m_program).path());
    // A real executable that does nothing and succeeds, so the units name a file that systemd can
    // find and start.
    QVERIFY(QFile::copy(QStringLiteral("/bin/true"), m_program));
    // The calendar is checked by systemd-analyze, so without it nearly all of these tests would
    // fail for a reason of the machine's.
    QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("systemd-analyze")).isEmpty());
}

void tst_Schedules::init()
{
    // Before the first test the folder does not exist yet, and removeRecursively() counts that as
    // success. Only the configuration goes: programs copied elsewhere in the scratch folder stay
    // from row to row.
    QVERIFY(QDir(m_config).removeRecursively());
    QVERIFY(QDir().mkpath(m_config));
}

void tst_Schedules::cleanup()
{
    // Called after tests that did not start the manager as well as after those that did.
    m_manager->stop();
}

// Only in the scratch folder and on the private bus, whatever a test did to the environment.
ScheduleOutcome tst_Schedules::run(const ScheduleRequest &request, const QString &program) const
{
    // The canonical path of something that does not exist is empty. Without the first check, two
    // absent folders would compare as the same one.
    const auto same = [](const QString &a, const QString &b) {
        return !QFileInfo(a).canonicalFilePath().isEmpty() &&
               QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath();
    };
    // The folder is compared by canonical path, because one test reaches it through a link. qFatal
    // ends the whole run instead of failing one test, so that no later test goes on to touch the
    // user's real units.
    if (!same(qEnvironmentVariable("XDG_CONFIG_HOME"), m_config) ||
        qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS") != m_bus->address() ||
        schedules::unitFolder() != qEnvironmentVariable("XDG_CONFIG_HOME") + "/systemd/user")
        qFatal("Refusing to schedule outside the scratch folder and the private session bus");
    return runSchedule(request, program.isEmpty() ? m_program : program);
}

QStringList tst_Schedules::writtenFiles() const
{
    QStringList files;
    const QDir systemd(m_config + QLatin1String("/systemd"));
    // QDir::System adds FIFOs and links that lead nowhere, which Files alone leaves out. Without
    // it a dangling link in timers.target.wants would go unnoticed. Links to folders are not
    // entered.
    QDirIterator it(systemd.path(), QDir::Files | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << systemd.relativeFilePath(it.next());
    // The iterator promises no order, and the callers compare whole lists.
    files.sort();
    return files;
}

void tst_Schedules::startManager()
{
    QString error;
    QVERIFY2(m_manager->start(&error), qPrintable(error));
    // Reload takes and returns nothing. StartUnit and StopUnit take two strings, the unit and the
    // job mode, and answer with the object path of a job.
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
    // Its normalised form is far past a line: the timer holds it whole.
    QTest::newRow("a long calendar, shut down")
        << "bin" << settings::mode::Shutdown << std::optional<int>(0) << LongCalendar;
}

void tst_Schedules::madeUnitsPassSystemdVerify()
{
    QFETCH(QString, folder);
    QFETCH(int, mode);
    QFETCH(std::optional<int>, force);
    QFETCH(QString, calendar);
    const QString program = m_scratch.filePath(folder + QLatin1String("/noctavo2"));
    QDir().mkpath(QFileInfo(program).path());
    // QFile::copy does not overwrite, and two rows share the folder "bin" with m_program, which
    // init() leaves in place.
    QFile::remove(program);
    QVERIFY(QFile::copy(QStringLiteral("/bin/true"), program));

    const ScheduleOutcome made = run(making(mode, force, calendar), program);
    QVERIFY2(made.exitCode == 0, qPrintable(made.standardError));
    // Only the folder itself is searched, so the link of the same name in timers.target.wants does
    // not make it two.
    const QStringList timers = m_units.entryList({QStringLiteral("*.timer")}, QDir::Files);
    QCOMPARE(timers.size(), 1);
    // Drops the .timer suffix. The service and the link are then looked up by the same name.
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
    // A warning can be printed with an exit status of 0, for instance about a line systemd
    // ignores, so silence is asked for too.
    QVERIFY2(verify.exitCode() == 0 && said.isEmpty(), qPrintable(said));

    const QString timer = readAll(unit(name + ".timer"));
    // With Persistent=true systemd would make up for a missed time as soon as the timer starts,
    // and the machine could shut down right after a login.
    QVERIFY(timer.contains(QLatin1String("\nPersistent=false\n")));
    QVERIFY(timer.contains(QLatin1String("\nWantedBy=timers.target\n")));
    // This link is what makes timers.target pull the timer in at login. It has to lead to the
    // timer in the units folder by its full path.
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
    // Written as it stands, the part after the break would become a directive of its own in the
    // service.
    QTest::newRow("line break") << "/opt/a\nExecStartPre=/bin/false/noctavo2";
}

void tst_Schedules::programPathSystemdCannotStartIsRefused()
{
    QFETCH(QString, program);
    const ScheduleOutcome made = run(making(settings::mode::Shutdown, 1, Weekdays), program);
    // 1 means the schedule could not be made here, while a calendar the user has to correct gives
    // 2.
    QCOMPARE(made.exitCode, 1);
    QVERIFY2(
        made.standardError.startsWith("noctavo2: systemd cannot start the program by its path"),
        qPrintable(made.standardError));
    // One line even for the path with a line break in it, so the break cannot reach the output as
    // it is.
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
    // Handed on carelessly, this would make systemd-analyze print its help and succeed, and the
    // text would pass as a calendar.
    QTest::newRow("taken for an option") << "--help";
    QTest::newRow("a second line for the unit") << "daily\nExecStartPre=/bin/sh -c reboot";
    // A backslash at the end of a line in a unit file joins the next line to it.
    QTest::newRow("a line continued") << "daily \\";
    // Well formed, but it never comes again, so a timer for it would not fire.
    QTest::newRow("a time passed") << "2020-01-01 00:00";
    QTest::newRow("a day no month has") << "*-02-30 10:00";
}

void tst_Schedules::badCalendarIsRefusedAndNothingWritten()
{
    QFETCH(QString, calendar);
    // A manager is there to be called, which gives the empty list of calls below its meaning: the
    // refusal comes before anything is sent.
    startManager();
    const ScheduleOutcome made = run(making(settings::mode::Shutdown, 1, calendar));
    QCOMPARE(made.exitCode, 2);
    QCOMPARE(m_manager->callTexts(), QStringList());
    QVERIFY(made.standardOutput.isEmpty());
    QVERIFY2(made.standardError.startsWith(QLatin1String("noctavo2: calendar time '")),
             qPrintable(made.standardError));
    // One line, also for the calendar that contains a line break.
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
    // Put back before the checks, because a failed check leaves the method at once and later tests
    // would run with the short PATH.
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
    // The next time depends on the day the test runs, so it is cut out of the output and put into
    // the expected line. Its form is checked further down, by the pattern applied to the listing.
    QCOMPARE(first.standardOutput.section('\n', 0, 0),
             "Scheduled: " + name + ": shut down, forced at " + WeekdaysNormalized + ", next " +
                 first.standardOutput.section(", next ", 1).section('\n', 0, 0));
    // m_program lies in a folder that is not on PATH, which brings the first of these sentences.
    // The last one appears because this test starts no manager.
    QCOMPARE(first.standardOutput.section('\n', 1),
             "It starts " + m_program +
                 ", which is not installed: the schedule depends on that file staying where it "
                 "is.\n\"noctavo2 --unschedule " +
                 name +
                 "\" removes it (do so before uninstalling noctavo2).\n"
                 "No user service manager runs now: the schedule starts with the next login.\n");
    const ScheduleOutcome second = run(making(settings::mode::Reboot, {}, "daily"));
    QCOMPARE(second.exitCode, 0);
    // The same schedule again is the same one.
    QCOMPARE(run(making(settings::mode::Shutdown, 1, Weekdays)).exitCode, 0);

    // "daily" is normalised to "*-*-* 00:00:00" before the name is formed from it.
    const QString other =
        schedules::nameFor(actions::factsOf(actions::PowerAction::Reboot), {}, "*-*-* 00:00:00");
    // Three entries for each schedule: the service, the timer, and the link that enables the
    // timer.
    QStringList all{"user/" + name + ".service",
                    "user/" + name + ".timer",
                    "user/" + other + ".service",
                    "user/" + other + ".timer",
                    "user/timers.target.wants/" + name + ".timer",
                    "user/timers.target.wants/" + other + ".timer"};
    all.sort();
    QCOMPARE(writtenFiles(), all);
    // Each argument is quoted by itself. A schedule with no force value goes from the action
    // straight to "1m", as the reboot below shows.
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

    // Given with its suffix here. The answer names the schedule without it.
    const ScheduleOutcome removed = run(removing(name + ".timer"));
    QVERIFY2(removed.exitCode == 0, qPrintable(removed.standardError));
    QCOMPARE(removed.standardOutput, "Removed " + name + ".\n");
    QCOMPARE(writtenFiles(), (QStringList{"user/" + other + ".service", "user/" + other + ".timer",
                                          "user/timers.target.wants/" + other + ".timer"}));
    QCOMPARE(run(listing()).standardOutput.count('\n'), 1);
    // The schedule is gone by now, so asking again is an error in the request, with exit status 2,
    // and not a silent success.
    QCOMPARE(run(removing(name)).exitCode, 2);
}

// A unit of the user's own, of the name a schedule would get: nothing of the
// schedule is written, and the user's file stays as it was.
void tst_Schedules::foreignUnitIsNeverOverwritten_data()
{
    QTest::addColumn<QString>("foreign");

    QTest::newRow("timer") << weekdayName() + ".timer";
    QTest::newRow("service") << weekdayName() + ".service";
    // Here the timer and service names are free and only the enabling link is taken, by one that
    // leads to the user's own timer.
    QTest::newRow("link to another unit") << "timers.target.wants/" + weekdayName() + ".timer";
}

void tst_Schedules::foreignUnitIsNeverOverwritten()
{
    QFETCH(QString, foreign);
    // Only the link row has a slash in its path.
    const bool link = foreign.contains('/');
    if (link) {
        QDir().mkpath(unit("timers.target.wants"));
        writeText(unit("theirs.timer"), Foreign);
        QVERIFY(QFile::link(unit("theirs.timer"), unit(foreign)));
    } else {
        writeText(unit(foreign), Foreign);
    }
    // Taken after the user's files are in place, so the comparison catches both a file added and a
    // file lost.
    const QStringList before = writtenFiles();

    const ScheduleOutcome made = run(making(settings::mode::Shutdown, 1, Weekdays));
    QCOMPARE(made.exitCode, 1);
    // The message has to name the very file that stands in the way, not just the schedule.
    QVERIFY2(made.standardError.contains(unit(foreign) + " is not of noctavo2's making"),
             qPrintable(made.standardError));
    QCOMPARE(writtenFiles(), before);
    QCOMPARE(readAll(unit(link ? QStringLiteral("theirs.timer") : foreign)), Foreign);
    // The file has the name of a schedule but not its contents, so it is not listed as one.
    QCOMPARE(run(listing()).standardOutput, QStringLiteral("No schedules.\n"));
}

void tst_Schedules::unscheduleRefusesWhatItDidNotMake_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("said");

    const QString notOurs = QStringLiteral("' is not a schedule of noctavo2's making;");
    QTest::newRow("a timer of our kind of name, not ours") << weekdayName() << notOurs;
    QTest::newRow("a timer of the user's") << "backup" << notOurs;
    // A name that climbs out of the units folder is treated as no schedule at all, not followed as
    // a path.
    QTest::newRow("another folder") << "../../" + weekdayName() << "there is no schedule '";
    QTest::newRow("not our kind of name") << "nightly"
                                          << "there is no schedule '";
    // The right form of name with no file behind it.
    QTest::newRow("none of that name") << "noctavo2-reboot-0123abcd"
                                       << "there is no schedule '";
}

void tst_Schedules::unscheduleRefusesWhatItDidNotMake()
{
    QFETCH(QString, name);
    QFETCH(QString, said);
    // Both foreign timers are there for every row, whichever name is asked for.
    writeText(unit(weekdayName() + ".timer"), Foreign + "[Timer]\nOnCalendar=daily\n");
    writeText(unit("backup.timer"), Foreign + "[Timer]\nOnCalendar=daily\n");
    // One real schedule stands beside them, so that removing the wrong one would change the list
    // of files.
    QCOMPARE(run(making(settings::mode::Reboot, 0, "weekly")).exitCode, 0);
    const QStringList before = writtenFiles();

    const ScheduleOutcome removed = run(removing(name));
    QCOMPARE(removed.exitCode, 2);
    const QString line = removed.standardError;
    // The two messages place the name differently. For "backup" the line starts "noctavo2:
    // 'backup' is not a schedule", for "nightly" it starts "noctavo2: there is no schedule
    // 'nightly';". A leading quote in the expected text tells them apart.
    QVERIFY2(said.startsWith("'") ? line.startsWith("noctavo2: '" + name + said)
                                  : line.startsWith("noctavo2: " + said + name + "';"),
             qPrintable(line));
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

    // Forgets the calls of the making, so the list below holds only those of the removal.
    m_manager->clearCalls();
    const ScheduleOutcome removed = run(removing(timer));
    QVERIFY2(removed.exitCode == 0 && removed.standardError.isEmpty(),
             qPrintable(removed.standardError));
    QVERIFY(removed.standardOutput.endsWith("\nThe user service manager has stopped it.\n"));
    // The other way round from making: the timer is stopped while the manager still knows it, and
    // the reload then lets the manager forget the removed files.
    QCOMPARE(m_manager->callTexts(),
             (QStringList{"StopUnit(\"" + timer + "\", \"replace\")", "Reload()"}));
    QCOMPARE(writtenFiles(), QStringList());
}

// Its files hold from the next login: the schedule is made, and the manager's word said.
void tst_Schedules::managerThatRefusesIsSaid()
{
    startManager();
    // Has to come after startManager(), which gave StartUnit an answer that succeeds. This one
    // raises a D-Bus error in its place.
    m_manager->addMethod(QStringLiteral("StartUnit"), QStringLiteral("ss"),
                         QStringLiteral("raise dbus.exceptions.DBusException('Unit is masked.', "
                                        "name='org.freedesktop.systemd1.UnitMasked')"),
                         QStringLiteral("o"));
    const ScheduleOutcome made = run(making(settings::mode::Shutdown, 1, Weekdays));
    // The files are written and enabled, so the request counts as done. The manager's refusal goes
    // to standard error as a remark.
    QCOMPARE(made.exitCode, 0);
    QCOMPARE(made.standardError,
             QStringLiteral("The user service manager did not start it "
                            "(org.freedesktop.systemd1.UnitMasked: Unit is masked.): it starts "
                            "with the next login.\n"));
    // The service, the timer and the enabling link are all kept.
    QCOMPARE(writtenFiles().size(), 3);
}

QProcessEnvironment tst_Schedules::programEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A socket path that does not exist, so the program finds no session bus, neither the private
    // one nor that of the user running the tests.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=/nonexistent/noctavo2-test-session-bus"));
    env.insert(QStringLiteral("DISPLAY"), QString());
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), QString());
    // A test run may set this to a platform that needs no display, which would hide a program that
    // wrongly asks for one.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Compared as text, unlike in run(), so the variable must hold the folder's own path here and
    // not a link to it.
    if (env.value(QStringLiteral("XDG_CONFIG_HOME")) != m_config)
        qFatal("Refusing to start the program outside the scratch folder");
    return env;
}

std::pair<int, QString> tst_Schedules::program(const QStringList &arguments,
                                               const QString &executable) const
{
    QProcess process;
    process.setProcessEnvironment(programEnvironment());
    process.start(executable, arguments);
    // A program that hangs is ended after 30 seconds, so it fails its test instead of stopping the
    // run.
    if (!process.waitForFinished(30000))
        process.kill();
    // Standard output comes first and standard error after it, whatever the order of printing.
    // Checks on the start or end of the text depend on this.
    return std::make_pair(process.exitCode(), QString::fromUtf8(process.readAllStandardOutput() +
                                                                process.readAllStandardError()));
}

// The program itself: no display, no manager, the service starting it by its own path.
void tst_Schedules::programSchedulesWithoutDisplay()
{
    const auto refused = program({"--shutdown", "--every", "Mun 23:30"});
    QCOMPARE(refused.first, 2);
    QCOMPARE(writtenFiles(), QStringList());
    const auto made = program({"--reboot", "--no-force", "--every", "daily"});
    QVERIFY2(made.first == 0, qPrintable(made.second));
    QVERIFY2(made.second.endsWith("the schedule starts with the next login.\n"),
             qPrintable(made.second));
    // --no-force gives the force value 0, which leads to another name than leaving the option out.
    const QString name =
        schedules::nameFor(actions::factsOf(actions::PowerAction::Reboot), 0, "*-*-* 00:00:00");
    // The service is to name the program's canonical path, so a link in the build path is resolved
    // here before comparing.
    const QString installed = QFileInfo(QStringLiteral(NOCTAVO_PROGRAM)).canonicalFilePath();
    QVERIFY(readAll(unit(name + ".service")).contains("ExecStart=\"" + installed + "\" "));
    const auto listed = program({"--schedules"});
    QCOMPARE(listed.first, 0);
    QVERIFY2(listed.second.startsWith(name + ": reboot, plain at *-*-* 00:00:00, next "),
             qPrintable(listed.second));
    const auto removed = program({"--unschedule", name});
    // Equality with the whole output also shows that nothing was said on standard error, though
    // there is no manager to stop the timer.
    QCOMPARE(removed, std::make_pair(0, "Removed " + name + ".\n"));
    QCOMPARE(writtenFiles(), QStringList());
}

// A manager that let StopUnit time out is not asked to reload as well: one wait, not two.
void tst_Schedules::frozenManagerIsAskedOnce()
{
    startManager();
    // Made while the manager still answers, so that only the removal meets the frozen one.
    QCOMPARE(run(making(settings::mode::Shutdown, 1, Weekdays)).exitCode, 0);
    m_manager->clearCalls();
    m_manager->freeze();
    const ScheduleOutcome removed = run(removing(weekdayName()));
    // Thawed before the checks, as a failed one would leave the method with the manager still
    // frozen. It also has to answer again before its calls can be read.
    m_manager->thaw();
    QCOMPARE(removed.exitCode, 0);
    QVERIFY2(removed.standardError.startsWith("The user service manager did not stop it ("),
             qPrintable(removed.standardError));
    // The files go even though the manager gave no answer.
    QCOMPARE(writtenFiles(), QStringList());
    // What it had been sent while frozen, read now that it answers.
    QCOMPARE(m_manager->callTexts(),
             QStringList{"StopUnit(\"" + weekdayName() + ".timer\", \"replace\")"});
}

// systemd unquotes ExecStart arguments: "\\" and "\"" are C escapes, "$$" and
// "%%" stand for "$" and "%"; anything else there would change the argument.
void tst_Schedules::execArgumentKeepsItsTextLiteral_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("quoted");

    QTest::newRow("plain") << "--shutdown"
                           << "\"--shutdown\"";
    QTest::newRow("blank") << "a b"
                           << "\"a b\"";
    QTest::newRow("variable") << "$HOME"
                              << "\"$$HOME\"";
    // Only the dollar sign is doubled. The braces stay as they are, because without a single "$"
    // before them they mean nothing to systemd.
    QTest::newRow("braced variable") << "${USER}x"
                                     << "\"$${USER}x\"";
    QTest::newRow("specifier") << "100%n"
                               << "\"100%%n\"";
    QTest::newRow("backslash") << "a\\b"
                               << "\"a\\\\b\"";
    // Two characters go in, a backslash and a quote. Each gets a backslash before it, so four
    // stand between the outer quotes.
    QTest::newRow("backslash before a quote") << "\\\""
                                              << "\"\\\\\\\"\"";
    // A real line break would end the ExecStart line in the unit file, so it is written as an
    // escape of four characters.
    QTest::newRow("line break") << "a\nb"
                                << "\"a\\x0ab\"";
    QTest::newRow("delete") << "a\x7f"
                            << "\"a\\x7f\"";
}

void tst_Schedules::execArgumentKeepsItsTextLiteral()
{
    QFETCH(QString, argument);
    QFETCH(QString, quoted);
    QCOMPARE(schedules::execArgument(argument), quoted);
}

// A schedule of a program that PATH does not find (a build tree) says what it depends on.
void tst_Schedules::programNotOnPathIsSaid_data()
{
    QTest::addColumn<bool>("onPath");

    QTest::newRow("on PATH") << true;
    QTest::newRow("not on PATH") << false;
}

void tst_Schedules::programNotOnPathIsSaid()
{
    QFETCH(bool, onPath);
    const QByteArray path = qgetenv("PATH");
    // The program's folder goes in front of the old PATH, so this copy is found before an
    // installed one. The rest must stay, because systemd-analyze is looked up there.
    if (onPath)
        qputenv("PATH", QFileInfo(m_program).path().toUtf8() + ':' + path);
    const ScheduleOutcome made = run(making(settings::mode::Reboot, 0, "daily"));
    // Restored before the checks, which may leave the method early.
    qputenv("PATH", path);
    QCOMPARE(made.exitCode, 0);
    QCOMPARE(made.standardOutput.contains("It starts " + m_program + ", which is not installed"),
             !onPath);
}

// Only our own files go: a service of the user's by our timer's name, or a
// link in timers.target.wants to another unit, stays as it is.
void tst_Schedules::unscheduleLeavesWhatIsNotOurs_data()
{
    QTest::addColumn<QString>("theirs");

    QTest::newRow("service") << weekdayName() + ".service";
    QTest::newRow("link to another unit") << "timers.target.wants/" + weekdayName() + ".timer";
}

void tst_Schedules::unscheduleLeavesWhatIsNotOurs()
{
    QFETCH(QString, theirs);
    QCOMPARE(run(making(settings::mode::Shutdown, 1, Weekdays)).exitCode, 0);
    // The schedule's own file has to go first: QFile::link does not replace a file, and writing
    // text to an existing path would keep that file in place.
    QVERIFY(QFile::remove(unit(theirs)));
    const bool link = theirs.contains('/');
    if (link) {
        writeText(unit("theirs.timer"), Foreign);
        QVERIFY(QFile::link(unit("theirs.timer"), unit(theirs)));
    } else {
        writeText(unit(theirs), Foreign);
    }

    const ScheduleOutcome removed = run(removing(weekdayName()));
    // Leaving the user's file behind does not count as a failure of the removal.
    QVERIFY2(removed.exitCode == 0, qPrintable(removed.standardError));
    // In the link row two entries remain, the link and the timer it leads to. In the service row
    // it is the service alone.
    QStringList left{"user/" + theirs};
    if (link)
        left << "user/theirs.timer";
    left.sort();
    QCOMPARE(writtenFiles(), left);
    // In the link row this reads through the link, so it also shows that the link still leads to
    // the user's timer.
    QCOMPARE(readAll(unit(theirs)), Foreign);
}

// Past a file-size limit (as on a full disk) nothing of the schedule is left,
// and one made before stays as it was.
void tst_Schedules::failedWriteLeavesNothing_data()
{
    QTest::addColumn<int>("limit"); // bytes a file may have; -1: the service's own size
    QTest::addColumn<bool>("madeBefore");

    QTest::newRow("no byte") << 0 << false;
    QTest::newRow("the start of a unit") << 64 << false;
    // The limit is set to the exact size of the service, which then just fits, while the longer
    // timer is cut off.
    QTest::newRow("the service whole, not the timer") << -1 << false;
    QTest::newRow("no byte, made before") << 0 << true;
    QTest::newRow("the start of a unit, made before") << 64 << true;
    QTest::newRow("the service whole, not the timer, made before") << -1 << true;
}

void tst_Schedules::failedWriteLeavesNothing()
{
    QFETCH(int, limit);
    QFETCH(bool, madeBefore);
    // Its timer holds the calendar twice, the service once: the timer is the longer.
    const QString name =
        schedules::nameFor(actions::factsOf(actions::PowerAction::PowerOff), 1, LongCalendar);
    // Built by hand with the same action, force value and calendar as the request below, to learn
    // the size of the service before it is written.
    schedules::Schedule schedule{
        name, &actions::factsOf(actions::PowerAction::PowerOff), 1, LongCalendar, {}};
    const QString description = "noctavo2: shut down, forced at " + LongCalendar;
    const qsizetype serviceSize =
        schedules::serviceText(schedule, description, m_program).toUtf8().size();
    // The rows with -1 depend on this. If the timer were not the longer one, it would fit as well
    // and nothing would fail.
    QVERIFY(schedules::timerText(schedule, description).toUtf8().size() > serviceSize);
    startManager();
    // QMap keeps its keys sorted, so before.keys() can be compared with the sorted writtenFiles().
    // Left empty, it stands for no files at all.
    QMap<QString, QString> before;
    if (madeBefore) {
        QCOMPARE(run(making(settings::mode::Shutdown, 1, LongCalendar)).exitCode, 0);
        for (const QString &file : writtenFiles())
            before[file] = readAll(m_config + "/systemd/" + file);
        // Confirms that the size computed above is that of the file really written, as the -1
        // limit has to match it to the byte.
        QCOMPARE(before.value("user/" + name + ".service").toUtf8().size(), serviceSize);
        m_manager->clearCalls();
    }
    QDir().mkpath(unit("timers.target.wants"));
    // By default this signal ends the process. Ignored, it lets the write fail with an error that
    // the code under test can report.
    const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &old) == 0);
    // Only the soft limit is lowered. The hard one stays, so the process may raise the soft one
    // again afterwards.
    rlimit small = old;
    small.rlim_cur = rlim_t(limit < 0 ? serviceSize : limit);
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    const ScheduleOutcome made = run(making(settings::mode::Shutdown, 1, LongCalendar));
    // Limit and signal are restored before the checks, or a failed check would leave later tests
    // unable to write their files.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, ignored);

    QCOMPARE(made.exitCode, 1);
    QVERIFY(made.standardOutput.isEmpty());
    // The service is written first, so the small limits stop it there. With -1 it passes, and the
    // timer is named as the file that failed.
    const QString failed = unit(name + (limit < 0 ? ".timer: " : ".service: "));
    QVERIFY2(made.standardError.startsWith("noctavo2: cannot write the schedule: " + failed),
             qPrintable(made.standardError));
    // The manager hears nothing of a schedule whose files were not all written.
    QCOMPARE(m_manager->callTexts(), QStringList());
    QCOMPARE(writtenFiles(), before.keys());
    // A schedule made before must keep its contents as well as its files, so a half-written
    // replacement would show here.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(readAll(m_config + "/systemd/" + it.key()), it.value());
}

// A unit of ours that cannot be read (its permissions taken away; as root,
// the program runs without the right to override them): still listed,
// made again and removed.
void tst_Schedules::unreadableUnitIsStillOurs()
{
    // Stays empty for an ordinary user. As root it holds the command that starts the program
    // without the two capabilities that pass over file permissions.
    QStringList wrapper;
    if (geteuid() == 0) {
        if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
            QSKIP("running as root, with no setpriv to give up the right to read any file");
        wrapper << QStringLiteral("setpriv")
                << QStringLiteral("--bounding-set=-dac_override,-dac_read_search")
                << QStringLiteral(NOCTAVO_PROGRAM);
    }
    const auto unreadable = [&](const QStringList &arguments) {
        if (wrapper.isEmpty())
            return program(arguments);
        // The first word of the wrapper is the executable, and the others, with the real program
        // last, go before the arguments.
        return program(wrapper.mid(1) + arguments, wrapper.first());
    };
    const QString name = weekdayName();
    // Makes the schedule afresh each time, then takes every permission from its timer. It is
    // needed twice because the remake in between gives a readable timer back.
    const auto takeAway = [&] {
        QCOMPARE(run(making(settings::mode::Shutdown, 1, Weekdays)).exitCode, 0);
        QVERIFY(QFile::setPermissions(unit(name + ".timer"), {}));
    };
    takeAway();
    const auto listed = unreadable({"--schedules"});
    QCOMPARE(listed, std::make_pair(0, name +
                                           ": cannot be read (Permission denied); "
                                           "--unschedule " +
                                           name + " removes it\n"));
    const auto made = unreadable({"--shutdown", "--force", "--every", Weekdays});
    QVERIFY2(made.first == 0, qPrintable(made.second));
    // The timer can be read again and holds the calendar, so it was written anew and did not keep
    // the permissions taken away.
    QVERIFY(readAll(unit(name + ".timer")).contains("\nOnCalendar=" + WeekdaysNormalized + "\n"));
    takeAway();
    const auto removed = unreadable({"--unschedule", name});
    QVERIFY2(removed.first == 0, qPrintable(removed.second));
    QCOMPARE(writtenFiles(), QStringList());
}

// A filesystem of its own, full to the byte, in a mount namespace of the
// program's own: the files are looked at from within, as it ends.
void tst_Schedules::programOnAFullDiskLeavesNothing()
{
    if (QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty())
        QSKIP("no unshare here");
    QProcess process;
    process.setProcessEnvironment(programEnvironment());
    // The mount is seen only inside the new namespace and goes when the shell ends. In the script
    // "$1" is the configuration folder and "$2" the program. The folders are made before the
    // filler takes all the space, so the program fails on a unit file and not on a folder. The
    // filler lies outside systemd/, where the final search for leftovers does not look.
    process.start(QStringLiteral("unshare"),
                  {QStringLiteral("--mount"), QStringLiteral("--propagation"),
                   QStringLiteral("private"), QStringLiteral("sh"), QStringLiteral("-c"),
                   QStringLiteral("mount -t tmpfs -o size=64k tmpfs \"$1\" || exit 0\n"
                                  "mkdir -p \"$1/systemd/user/timers.target.wants\"\n"
                                  "cat /dev/zero > \"$1/filler\" 2>/dev/null\n"
                                  "\"$2\" --reboot --every daily\n"
                                  "echo \"exit $?\"\n"
                                  "cd \"$1/systemd\" && find . ! -type d\n"),
                   QStringLiteral("sh"), m_config, QStringLiteral(NOCTAVO_PROGRAM)});
    QVERIFY(process.waitForFinished(60000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // The script prints this word only after the mount has worked. Without the right to mount, the
    // test is skipped and not failed.
    if (!out.contains("exit "))
        QSKIP(qPrintable("no small filesystem can be made here: " + err));
    QVERIFY2(out.startsWith("exit 1\n"), qPrintable(out));
    // The list of leftovers would follow the exit line, so equality means that not one file or
    // link remains.
    QCOMPARE(out, QStringLiteral("exit 1\n"));
    QVERIFY2(err.startsWith("noctavo2: cannot write the schedule: ") &&
                 err.contains("No space left on device"),
             qPrintable(err));
}

// The program itself under a file-size limit, the signal for it as it comes:
// it says so and leaves nothing, rather than being ended halfway.
void tst_Schedules::programPastAFileSizeLimitSaysSo()
{
    QProcess process;
    process.setProcessEnvironment(programEnvironment());
    // Runs in the child between fork and exec. The limit and the default signal handling carry
    // over to the program, and this process keeps its own. Output is not affected, since it goes
    // through pipes and not to files.
    process.setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    process.start(QStringLiteral(NOCTAVO_PROGRAM),
                  {QStringLiteral("--reboot"), QStringLiteral("--every"), QStringLiteral("daily")});
    QVERIFY(process.waitForFinished(30000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // A program ended by the signal would show as CrashExit. A normal exit shows that it dealt
    // with the signal itself and lived to report the error.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QVERIFY2(err.startsWith("noctavo2: cannot write the schedule: "), qPrintable(err));
    QCOMPARE(writtenFiles(), QStringList());
}

// What a failed write of an earlier version left: still listed as ours,
// removable, and made again over.
void tst_Schedules::damagedScheduleIsListedRemovedAndMadeAgain_data()
{
    QTest::addColumn<QStringList>("emptied"); // files made empty
    QTest::addColumn<QStringList>("removed"); // files taken away
    QTest::addColumn<QString>("damage");

    const QString timer = weekdayName() + ".timer";
    const QString service = weekdayName() + ".service";
    QTest::newRow("both empty, linked") << QStringList{timer, service} << QStringList{} << "empty";
    QTest::newRow("the timer empty") << QStringList{timer} << QStringList{} << "empty";
    QTest::newRow("the service empty") << QStringList{service} << QStringList{} << "empty";
    QTest::newRow("the service gone")
        << QStringList{} << QStringList{service} << "its service is missing";
    // Both lists are empty here. The word "incomplete" is what tells the test to cut the timer
    // short.
    QTest::newRow("the timer cut short") << QStringList{} << QStringList{} << "incomplete";
    QTest::newRow("only the service left")
        << QStringList{} << QStringList{timer, "timers.target.wants/" + timer}
        << "its timer is missing";
    // The enabling link then leads nowhere, and it is the only thing left to recognise the
    // schedule by.
    QTest::newRow("only the link left")
        << QStringList{} << QStringList{timer, service} << "its timer is missing";
}

void tst_Schedules::damagedScheduleIsListedRemovedAndMadeAgain()
{
    QFETCH(QStringList, emptied);
    QFETCH(QStringList, removed);
    QFETCH(QString, damage);
    const QString name = weekdayName();
    // Starts from a whole schedule each time and then damages it, so it can be called again after
    // the schedule was repaired.
    const auto damageIt = [&] {
        QCOMPARE(run(making(settings::mode::Shutdown, 1, Weekdays)).exitCode, 0);
        for (const QString &file : emptied)
            writeText(unit(file), {});
        for (const QString &file : removed)
            QVERIFY(QFile::remove(unit(file)));
        if (damage == QLatin1String("incomplete")) {
            const QString timer = readAll(unit(name + ".timer"));
            // Keeps all that comes before the first OnCalendar= line, so the timer has a beginning
            // but no time to fire at.
            writeText(unit(name + ".timer"), timer.left(timer.indexOf("OnCalendar=")));
        }
    };
    damageIt();
    // The listing still succeeds. It gives the damage in place of the action and time, with the
    // command that clears it away.
    QCOMPARE(run(listing()).standardOutput,
             name + ": cannot be read (" + damage + "); --unschedule " + name + " removes it\n");

    // Made again straight over the damaged files, with no removal first.
    QCOMPARE(run(making(settings::mode::Shutdown, 1, Weekdays)).exitCode, 0);
    QVERIFY(run(listing()).standardOutput.startsWith(name + ": shut down, forced at "));
    QCOMPARE(writtenFiles().size(), 3);

    // The remake mended the schedule, so it is damaged once more before the removal is tried.
    damageIt();
    const ScheduleOutcome gone = run(removing(name));
    QVERIFY2(gone.exitCode == 0, qPrintable(gone.standardError));
    QCOMPARE(writtenFiles(), QStringList());
}

// A unit of ours that is a link to a file elsewhere: the link is replaced by
// the unit, the file it led to is left as it was.
void tst_Schedules::unitLinkIsReplacedNotWrittenThrough_data()
{
    QTest::addColumn<QString>("file");

    QTest::newRow("timer") << weekdayName() + ".timer";
    QTest::newRow("service") << weekdayName() + ".service";
}

void tst_Schedules::unitLinkIsReplacedNotWrittenThrough()
{
    QFETCH(QString, file);
    QCOMPARE(run(making(settings::mode::Shutdown, 1, Weekdays)).exitCode, 0);
    const QString elsewhere = m_config + "/elsewhere.unit";
    // The unit's own text is kept so that the file still passes for one of ours. The added line is
    // what writing through the link would lose.
    const QString kept = readAll(unit(file)) + "# kept\n";
    writeText(elsewhere, kept);
    QVERIFY(QFile::remove(unit(file)));
    QVERIFY(QFile::link(elsewhere, unit(file)));
    // A unit reached through a link is listed like another, and only once.
    QCOMPARE(run(listing()).standardOutput.count(weekdayName()), 1);

    QCOMPARE(run(making(settings::mode::Shutdown, 1, Weekdays)).exitCode, 0);
    QCOMPARE(readAll(elsewhere), kept);
    QVERIFY(!QFileInfo(unit(file)).isSymLink());
    // Both the timer and the service carry this line, so the one check serves both rows.
    QVERIFY(readAll(unit(file)).contains("X-Noctavo2-Schedule=--shutdown --force\n"));

    // The units are plain files again by now, and removing them must not touch the file the link
    // once led to.
    QCOMPARE(run(removing(weekdayName())).exitCode, 0);
    QCOMPARE(readAll(elsewhere), kept);
}

// Made through a link to the configuration folder and removed through the
// folder itself, or the other way round: nothing is left, and it can be made again.
void tst_Schedules::configReachedThroughALink()
{
    // Lies beside the configuration folder, not in it, so init() does not clear it and this test
    // removes it itself.
    const QString linked = m_scratch.filePath(QStringLiteral("linked-config"));
    QFile::remove(linked);
    QVERIFY(QFile::link(m_config, linked));
    for (const bool madeThroughLink : {true, false}) {
        // run() accepts the link because it compares the folders by their canonical paths.
        qputenv("XDG_CONFIG_HOME", (madeThroughLink ? linked : m_config).toUtf8());
        const ScheduleOutcome made = run(making(settings::mode::Shutdown, 1, Weekdays));
        qputenv("XDG_CONFIG_HOME", (madeThroughLink ? m_config : linked).toUtf8());
        const ScheduleOutcome removed = run(removing(weekdayName()));
        // Set back before the checks, because the tests that follow, and programEnvironment()
        // above all, expect the folder's own path.
        qputenv("XDG_CONFIG_HOME", m_config.toUtf8());
        QVERIFY2(made.exitCode == 0, qPrintable(made.standardError));
        QVERIFY2(removed.exitCode == 0, qPrintable(removed.standardError));
        // The enabling link may have been made under one path and looked for under the other. It
        // must be known as ours either way, or it would be left here.
        QCOMPARE(writtenFiles(), QStringList());
    }
    QFile::remove(linked);
}

// A FIFO where a unit would be is no unit: nothing waits for a writer to open it.
void tst_Schedules::fifoIsNeverWaitedOn_data()
{
    QTest::addColumn<QString>("fifo");
    QTest::addColumn<bool>("linked"); // reached through a link

    QTest::newRow("timer") << weekdayName() + ".timer" << false;
    QTest::newRow("service") << weekdayName() + ".service" << false;
    QTest::newRow("link to a FIFO as the timer") << weekdayName() + ".timer" << true;
}

void tst_Schedules::fifoIsNeverWaitedOn()
{
    QFETCH(QString, fifo);
    QFETCH(bool, linked);
    // init() leaves no units folder, and mkfifo does not make the folders above its node.
    QVERIFY(m_units.mkpath(QStringLiteral(".")));
    const QString node = linked ? m_config + "/a-fifo" : unit(fifo);
    // The owner may read and write it, so opening it would not be refused: a plain open for
    // reading would wait until a writer came.
    QVERIFY(mkfifo(QFile::encodeName(node).constData(), 0600) == 0);
    if (linked)
        QVERIFY(QFile::link(node, unit(fifo)));
    const QStringList before = writtenFiles();

    // Run as a separate program because of the time limit in program(): a wait on the FIFO then
    // ends in a failed check, where a call to run() would hang the tests.
    const auto made = program({"--shutdown", "--force", "--every", Weekdays});
    QCOMPARE(made.first, 1);
    QVERIFY2(made.second.contains(unit(fifo) + " is not of noctavo2's making"),
             qPrintable(made.second));
    // Listing passes over the FIFO without a word, as it does with a unit of the user's own.
    QCOMPARE(program({"--schedules"}), std::make_pair(0, QStringLiteral("No schedules.\n")));
    QCOMPARE(program({"--unschedule", weekdayName()}).first, 2);
    // The FIFO itself, and the link to it, are still there after all three commands.
    QCOMPARE(writtenFiles(), before);
}

// Each its own scratch names: none of them finds another's half-made file.
void tst_Schedules::identicalSchedulesAtOnceAllSucceed()
{
    // Held by pointer, since a QProcess can be neither copied nor moved when the vector grows.
    std::vector<std::unique_ptr<QProcess>> processes;
    // start() does not wait for the program to finish, so the twenty overlap. The waiting is left
    // to a loop of its own, as waiting here would run them one after another.
    for (int i = 0; i < 20; ++i) {
        processes.push_back(std::make_unique<QProcess>());
        processes.back()->setProcessEnvironment(programEnvironment());
        processes.back()->start(QStringLiteral(NOCTAVO_PROGRAM),
                                {"--shutdown", "--force", "--every", Weekdays});
    }
    for (const auto &process : processes) {
        QVERIFY(process->waitForFinished(60000));
        const QString err = QString::fromUtf8(process->readAllStandardError());
        // Silence is asked for as well, so a program that succeeds but complains of another's file
        // fails the test.
        QVERIFY2(process->exitCode() == 0 && err.isEmpty(), qPrintable(err));
    }
    const QString name = weekdayName();
    // Twenty makings of one schedule end in a single set of three files.
    QCOMPARE(writtenFiles(), (QStringList{"user/" + name + ".service", "user/" + name + ".timer",
                                          "user/timers.target.wants/" + name + ".timer"}));
}

// Gives the tests a QCoreApplication, without a display.
QTEST_GUILESS_MAIN(tst_Schedules)
#include "tst_schedules.moc"
