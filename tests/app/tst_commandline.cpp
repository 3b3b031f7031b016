/*
 * Feeds argument lists to parseCommandLine() through parse(), which fixes the program name and the
 * current time, and checks the CommandLine that comes back: overrides for the window's run, a
 * remote command, a schedule request, or an exit code with its text. Each test reads its rows from
 * the _data function of the same name. Refusals are matched by the text their line must contain,
 * successes by comparing whole values. The --after-exit cases look at live processes, so sleeper()
 * keeps a child running until cleanupTestCase() ends it.
 */
#include "app/CommandLine.h"
#include "settings/SettingCodes.h"
#include "support/SleepingChild.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

// The command line as a table: arguments in, either the window's start or an
// exit with its one line. Runs with TZ=Europe/Berlin, for the clock changes.
class tst_CommandLine : public QObject
{
    Q_OBJECT

private slots:
    void startsWindowWith_data();
    void startsWindowWith();
    void refusesWithOneLine_data();
    void refusesWithOneLine();
    void quotesArgumentsFilteredAndShort_data();
    void quotesArgumentsFilteredAndShort();
    void asksRunningCountdowns_data();
    void asksRunningCountdowns();
    void helpAndVersionExitWithoutWindow_data();
    void helpAndVersionExitWithoutWindow();
    void atCountsMinutesToLocalTime_data();
    void atCountsMinutesToLocalTime();
    void atRefusesTimeTheClockSkips_data();
    void atRefusesTimeTheClockSkips();
    void schedulesWithoutWindow_data();
    void schedulesWithoutWindow();
    void quietWaitsWithTheLimitsGiven_data();
    void quietWaitsWithTheLimitsGiven();
    void triggersWaitInTheOrderGiven_data();
    void triggersWaitInTheOrderGiven();
    void refusesTriggerThatCannotFire_data();
    void refusesTriggerThatCannotFire();
    // Not a test: Qt Test calls it once, after the last one.
    void cleanupTestCase();
};

namespace {

// A fixed local time, so that results do not depend on when the tests run. Rows about the clock
// pass their own.
const QDateTime Noon(QDate(2026, 12, 24), QTime(12, 0));

// The parser expects the program's name as the first argument, as in the list Qt hands to a
// program, so it is put in front here.
CommandLine parse(const QStringList &arguments, const QDateTime &now = Noon)
{
    return parseCommandLine(QStringList{QStringLiteral("noctavo2")} + arguments, now);
}

// Builds an expected run. An empty optional means "not given, keep what is stored", which differs
// from 0. The values go in by position, and the last two members stay empty.
RunOverrides overrides(std::optional<int> count, std::optional<int> unit = {},
                       std::optional<int> mode = {}, std::optional<int> force = {}, bool go = false)
{
    return RunOverrides{count, unit, mode, force, go, {}, {}};
}

// Text for failure messages only. A value that was not given shows as "-", so it cannot be
// mistaken for 0. The zero moment and the triggers are not shown, so two runs that differ only
// there read the same.
QString describe(const RunOverrides &run)
{
    const auto field = [](const std::optional<int> &value) {
        return value ? QString::number(*value) : QStringLiteral("-");
    };
    return QStringLiteral("count %1 unit %2 mode %3 force %4 go %5")
        .arg(field(run.count), field(run.unitCode), field(run.modeCode), field(run.force))
        .arg(run.go);
}

} // namespace

void tst_CommandLine::startsWindowWith_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<RunOverrides>("expected");

    QTest::newRow("nothing given: all from the store") << QStringList{} << RunOverrides{};
    QTest::newRow("seconds") << QStringList{"45s"} << overrides(45, settings::unit::Seconds);
    QTest::newRow("minutes") << QStringList{"10m"} << overrides(10, settings::unit::Minutes);
    QTest::newRow("hours") << QStringList{"2h"} << overrides(2, settings::unit::Hours);
    // The unit stays empty and is not filled in as minutes, so the stored one still applies.
    QTest::newRow("bare number keeps the stored unit") << QStringList{"90"} << overrides(90);
    QTest::newRow("zero") << QStringList{"0s"} << overrides(0, settings::unit::Seconds);
    // The limit is on the number and not on the length of time: 3000 hours pass, while 3001 of any
    // unit do not.
    QTest::newRow("the limit") << QStringList{"3000h"} << overrides(3000, settings::unit::Hours);
    // Read as decimal: with a leading zero taken as octal, 0045 would come out as 37.
    QTest::newRow("leading zeros")
        << QStringList{"0045m"} << overrides(45, settings::unit::Minutes);
    // Two or three units count in the smallest of them.
    QTest::newRow("hours and minutes")
        << QStringList{"1h30m"} << overrides(90, settings::unit::Minutes);
    // 2 * 60 + 30 = 150, in seconds because that is the smallest unit given.
    QTest::newRow("minutes and seconds")
        << QStringList{"2m30s"} << overrides(150, settings::unit::Seconds);
    QTest::newRow("hours and seconds")
        << QStringList{"0h50s"} << overrides(50, settings::unit::Seconds);
    // 0 * 3600 + 45 * 60 + 30 = 2730 seconds.
    QTest::newRow("all three") << QStringList{"0h45m30s"}
                               << overrides(2730, settings::unit::Seconds);
    // Even a zero part decides the unit: the result is 120 minutes, not 2 hours.
    QTest::newRow("a zero part") << QStringList{"2h0m"} << overrides(120, settings::unit::Minutes);
    // 50 * 60 + 0 = 3000, the largest sum still accepted; one second more is refused in the table
    // below.
    QTest::newRow("combined to the limit")
        << QStringList{"50m0s"} << overrides(3000, settings::unit::Seconds);
    QTest::newRow("suspend") << QStringList{"--suspend"}
                             << overrides({}, {}, settings::mode::Suspend);
    QTest::newRow("hibernate") << QStringList{"--hibernate"}
                               << overrides({}, {}, settings::mode::Hibernate);
    QTest::newRow("shutdown") << QStringList{"--shutdown"}
                              << overrides({}, {}, settings::mode::Shutdown);
    QTest::newRow("logoff") << QStringList{"--logoff"} << overrides({}, {}, settings::mode::LogOff);
    QTest::newRow("reboot") << QStringList{"--reboot"} << overrides({}, {}, settings::mode::Reboot);
    // Only two different actions contradict each other; repeating one is accepted.
    QTest::newRow("same action twice")
        << QStringList{"--reboot", "--reboot"} << overrides({}, {}, settings::mode::Reboot);
    QTest::newRow("force") << QStringList{"--force"} << overrides({}, {}, {}, 1);
    // Gives 0 and not an empty value, so that it can override a stored choice to force.
    QTest::newRow("no-force") << QStringList{"--no-force"} << overrides({}, {}, {}, 0);
    QTest::newRow("go") << QStringList{"--go"} << overrides({}, {}, {}, {}, true);
    QTest::newRow("all at once, count among options")
        << QStringList{"--hibernate", "2h", "--no-force", "--go"}
        << overrides(2, settings::unit::Hours, settings::mode::Hibernate, 0, true);
    // After "--" the parser treats everything as positional, and the count is still found there.
    QTest::newRow("count after --")
        << QStringList{"--go", "--", "5s"} << overrides(5, settings::unit::Seconds, {}, {}, true);
}

// A start of the window means three things at once: no exit code, no remote command, and nothing
// printed on either stream.
void tst_CommandLine::startsWindowWith()
{
    QFETCH(QStringList, arguments);
    QFETCH(RunOverrides, expected);
    const CommandLine result = parse(arguments);
    QVERIFY2(!result.exitCode, qPrintable(result.standardError));
    QVERIFY(!result.remote);
    QVERIFY(result.standardOutput.isEmpty() && result.standardError.isEmpty());
    QVERIFY2(result.run == expected,
             qPrintable(describe(result.run) + " against " + describe(expected)));
}

void tst_CommandLine::refusesWithOneLine_data()
{
    // Each row needs only a part of the line that shows the right cause was named; the test itself
    // checks the shape of the line.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named"); // what the line must say

    QTest::newRow("one past the limit") << QStringList{"3001"} << "'3001'";
    // 4294967297 is 2^32 + 1. Cut to 32 bits it would be 1 and pass as a one-second countdown.
    QTest::newRow("wraps to 1 in 32 bits") << QStringList{"4294967297s"} << "'4294967297s'";
    // Too large even for 64 bits, so a failed conversion must end in a refusal and not in a count
    // of 0.
    QTest::newRow("too long for any integer")
        << QStringList{"99999999999999999999999m"} << "'99999999999999999999999m'";
    QTest::newRow("negative after --")
        << QStringList{"--", "-5"} << "count '-5' cannot be negative";
    // The leading dash makes this look like an option. The user should still hear about a negative
    // count and not about an unknown option.
    QTest::newRow("negative, as the parser sees an option")
        << QStringList{"--go", "-5m"} << "count '-5m' cannot be negative";
    QTest::newRow("negative in two units")
        << QStringList{"-1h30m"} << "count '-1h30m' cannot be negative";
    // What follows --at is its value, so the complaint is about the time and not about a negative
    // count.
    QTest::newRow("--at given what looks negative")
        << QStringList{"--at", "-5"} << "--at '-5' not understood";
    QTest::newRow("signed") << QStringList{"+5"} << "'+5'";
    QTest::newRow("unknown unit") << QStringList{"45x"} << "'45x'";
    QTest::newRow("unit in capitals") << QStringList{"45M"} << "'45M'";
    QTest::newRow("unit without number") << QStringList{"m"} << "'m'";
    QTest::newRow("empty count") << QStringList{""} << "''";
    // In a regular expression, $ also matches before a final newline, so a count ending in one
    // needs its own row. In the message the newline has become a space.
    QTest::newRow("trailing newline") << QStringList{"5\n"} << "count '5 ' not understood";
    QTest::newRow("escape sequence is not echoed")
        << QStringList{"5\x1b[2J"} << "count '5 [2J' not understood";
    QTest::newRow("control in an unknown option") << QStringList{"--bo\rgus"} << "'bo gus'";
    // Each part is within the limit, but 3600 + 30 = 3630 seconds is not; the line gives the sum
    // so that the refusal can be understood.
    QTest::newRow("two units beyond the limit")
        << QStringList{"1h30s"} << "count '1h30s' comes to 3630s, beyond 3000";
    QTest::newRow("two units one past the limit")
        << QStringList{"50m1s"} << "count '50m1s' comes to 3001s, beyond 3000";
    // The hours alone are beyond the limit, so the line states no sum.
    QTest::newRow("one of two units beyond the limit")
        << QStringList{"99999999999999999999h30m"}
        << "count '99999999999999999999h30m' is beyond 3000";
    QTest::newRow("units out of order") << QStringList{"30m1h"} << "count '30m1h' not understood";
    QTest::newRow("a unit twice") << QStringList{"1m1m"} << "count '1m1m' not understood";
    // Without its unit, the 30 could be minutes or seconds, so it is refused and not guessed.
    QTest::newRow("bare number after a unit")
        << QStringList{"1h30"} << "count '1h30' not understood";
    // A forgotten pair of dashes gets a hint naming the option, and the valid count beside it does
    // not start anything.
    QTest::newRow("action word without its dashes")
        << QStringList{"shutdown", "10m"} << "'shutdown' is not a count (the option is --shutdown)";
    QTest::newRow("action word alone")
        << QStringList{"suspend"} << "'suspend' is not a count (the option is --suspend)";
    QTest::newRow("at without its dashes")
        << QStringList{"at", "19:00"} << "'at' is not a count (the option is --at HH:MM)";
    QTest::newRow("two counts") << QStringList{"5s", "6s"} << "'5s', '6s'";
    QTest::newRow("count and --at")
        << QStringList{"--at", "19:00", "30m"} << "count '30m' and --at 19:00 cannot be combined";
    // Both spellings, "--at TIME" and "--at=TIME", count towards the same option.
    QTest::newRow("--at twice") << QStringList{"--at", "19:00", "--at=20:00"}
                                << "more than one --at ('19:00', '20:00')";
    QTest::newRow("--at with a trailing newline")
        << QStringList{"--at", "10:00\n"} << "--at '10:00 ' not understood";
    QTest::newRow("unknown long option") << QStringList{"--bogus"} << "bogus";
    QTest::newRow("unknown short option") << QStringList{"-x"} << "'x'";
    QTest::newRow("value on a switch") << QStringList{"--go=yes"} << "--go";
    QTest::newRow("two actions") << QStringList{"--suspend", "--reboot"}
                                 << "--suspend and --reboot";
    // The line names the pair in its own order, not in the order given: --no-force comes first
    // here but second in the message.
    QTest::newRow("force and no-force")
        << QStringList{"--no-force", "--force"} << "--force and --no-force";
    QTest::newRow("--at without a time") << QStringList{"--at"} << "--at";
    QTest::newRow("--at hour 24") << QStringList{"--at", "24:00"} << "'24:00'";
    QTest::newRow("--at minute 60") << QStringList{"--at", "9:60"} << "'9:60'";
    QTest::newRow("--at without minutes") << QStringList{"--at", "9"} << "'9'";
    QTest::newRow("--at with seconds") << QStringList{"--at=09:30:15"} << "'09:30:15'";
    QTest::newRow("--status with a run option")
        << QStringList{"--status", "--go"} << "--status and --go cannot be combined";
    QTest::newRow("--cancel after an action")
        << QStringList{"--shutdown", "--cancel"} << "--cancel and --shutdown cannot be combined";
    // Given the other way round as well; the message keeps --status first.
    QTest::newRow("--status and --cancel")
        << QStringList{"--cancel", "--status"} << "--status and --cancel cannot be combined";
    QTest::newRow("--cancel with a count")
        << QStringList{"--cancel", "5m"} << "--cancel takes no count ('5m')";
    // Errors are looked for before help is shown, so --help cannot hide a mistyped option.
    QTest::newRow("help does not excuse a bad argument")
        << QStringList{"--help", "--bogus"} << "bogus";
    QTest::newRow("--every without an action")
        << QStringList{"--every", "daily"} << "--every needs an action";
    // Same arguments as the row above, but this one checks the second half of the line, where the
    // accepted form is explained.
    QTest::newRow("--every without an action: plain or forced left optional")
        << QStringList{"--every", "daily"}
        << "accepted: --every CALENDAR with one action, such as --shutdown; --force or "
           "--no-force may be added";
    QTest::newRow("--every with only plain or forced")
        << QStringList{"--force", "--every", "daily"} << "--every needs an action";
    QTest::newRow("--every and a count") << QStringList{"--shutdown", "--every", "daily", "5m"}
                                         << "--every cannot be combined with a count";
    QTest::newRow("--every and --at")
        << QStringList{"--shutdown", "--every", "daily", "--at", "23:30"}
        << "--every cannot be combined with a count, --at";
    QTest::newRow("--every and --go")
        << QStringList{"--reboot", "--go", "--every", "daily"} << "--at or --go";
    QTest::newRow("--every twice") << QStringList{"--reboot", "--every", "daily", "--every=weekly"}
                                   << "more than one --every ('daily', 'weekly')";
    QTest::newRow("--every without its calendar")
        << QStringList{"--reboot", "--every"} << "--every";
    // Two actions are reported as such even with --every present, and again in the line's own
    // order.
    QTest::newRow("--every and two actions")
        << QStringList{"--reboot", "--suspend", "--every", "daily"} << "--suspend and --reboot";
    QTest::newRow("--schedules with an action")
        << QStringList{"--schedules", "--reboot"} << "--schedules cannot be combined";
    QTest::newRow("--schedules with a count")
        << QStringList{"--schedules", "5"} << "--schedules cannot be combined";
    QTest::newRow("--unschedule with --every")
        << QStringList{"--unschedule", "x", "--reboot", "--every", "daily"}
        << "--unschedule cannot be combined";
    QTest::newRow("--unschedule twice") << QStringList{"--unschedule", "x", "--unschedule", "y"}
                                        << "--unschedule cannot be combined";
    QTest::newRow("--unschedule without a name") << QStringList{"--unschedule"} << "--unschedule";
    QTest::newRow("schedules without its dashes")
        << QStringList{"schedules"} << "'schedules' is not a count (the option is --schedules)";
    // Trigger durations follow the same grammar as the count, with the option's name in front of
    // the message.
    QTest::newRow("quiet for a bad duration")
        << QStringList{"--after-quiet", "5q"} << "--after-quiet: count '5q' not understood";
    QTest::newRow("quiet for a negative duration")
        << QStringList{"--after-quiet", "-5m"} << "--after-quiet: count '-5m' cannot be negative";
    QTest::newRow("a quiet limit without --after-quiet")
        << QStringList{"--quiet-net", "50KB/s", "10m"} << "--quiet-net is for --after-quiet";
    // Another trigger is not enough: the quiet limits mean something only together with
    // --after-quiet.
    QTest::newRow("a quiet limit beside another trigger only")
        << QStringList{"--after-idle", "10m", "--quiet-cpu", "5%"}
        << "--quiet-cpu is for --after-quiet";
    QTest::newRow("processor beyond all")
        << QStringList{"--after-quiet", "5m", "--quiet-cpu", "150%"}
        << "--quiet-cpu '150%' not understood";
    // The unit is case-sensitive: a small b would mean bits, so it is refused and not read as
    // bytes.
    QTest::newRow("network in bits") << QStringList{"--after-quiet", "5m", "--quiet-net", "50kb/s"}
                                     << "--quiet-net '50kb/s' not understood";
    // A rate needs its "/s"; a bare amount is not taken as one.
    QTest::newRow("disk without a second")
        << QStringList{"--after-quiet", "5m", "--quiet-disk", "1MB"}
        << "--quiet-disk '1MB' not understood";
    QTest::newRow("sound neither 0 nor 1")
        << QStringList{"--after-quiet", "5m", "--quiet-sound", "off"}
        << "--quiet-sound 'off' not understood";
    QTest::newRow("a quiet limit twice")
        << QStringList{"--after-quiet", "5m", "--quiet-net", "1MB/s", "--quiet-net=2MB/s"}
        << "more than one --quiet-net ('1MB/s', '2MB/s')";
    QTest::newRow("a quiet limit's control characters")
        << QStringList{"--after-quiet", "5m", "--quiet-net", "5\x1b[2J"}
        << "--quiet-net '5 [2J' not understood";
}

void tst_CommandLine::refusesWithOneLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    const CommandLine result = parse(arguments);
    QCOMPARE(result.exitCode, std::optional<int>(ExitBadArguments));
    QVERIFY(result.standardOutput.isEmpty());
    const QString line = result.standardError;
    // Prefix, final newline and a newline count of 1 together prove that the output is exactly one
    // line, even when an argument contained newlines.
    QVERIFY2(line.startsWith("noctavo2: ") && line.endsWith('\n') && line.count('\n') == 1,
             qPrintable(line));
    QVERIFY2(line.contains(named), qPrintable(line));
    // Every refusal also says what would have been accepted.
    QVERIFY2(line.contains("; accepted: "), qPrintable(line));
}

void tst_CommandLine::quotesArgumentsFilteredAndShort_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("quoted"); // what the line must quote, exactly

    // ESC and BEL each turn into one space, so the sequence could no longer set a terminal's
    // title; the printable characters between them stay.
    QTest::newRow("terminal title sequence")
        << QStringList{"\x1b]2;owned\x07"} << "count ' ]2;owned ' not understood";
    QTest::newRow("C1 CSI") << QStringList{QStringLiteral("5\u009b2J")}
                            << "count '5 2J' not understood";
    // U+202E turns the reading direction around, so left in it could reorder the rest of the line
    // on screen.
    QTest::newRow("bidi override")
        << QStringList{QStringLiteral("5\u202em")} << "count '5 m' not understood";
    QTest::newRow("newline in --at")
        << QStringList{"--at", "10:00\nFAKE"} << "--at '10:00 FAKE' not understood";
    // This message is worded by the option parser and not by the count check, so its quoted text
    // has to be filtered as well. U+2066 also ends up as a space.
    QTest::newRow("newline in an unknown option")
        << QStringList{"--bo\ngus\u2066"} << "Unknown option 'bo gus '";
    // A zero-width space is invisible; as a plain space it shows why "6 s" is not simply "6s".
    QTest::newRow("zero width in two counts")
        << QStringList{"5s", QStringLiteral("6\u200bs")} << "more than one count ('5s', '6 s')";
    // 79 digits and the ellipsis U+2026 make 80 characters. The value is still judged as a number,
    // beyond the limit, although only its beginning is quoted.
    QTest::newRow("a count of 100,000 digits")
        << QStringList{QString(100000, '9')}
        << "count '" + QString(79, '9') + QChar(0x2026) + "' is beyond 3000";
    // The cut is made by characters and not by bytes: the 79 letters kept take 158 bytes in UTF-8,
    // and none is split.
    QTest::newRow("long, in many-byte characters")
        << QStringList{QString(100, QChar(0x00E4))}
        << "count '" + QString(79, QChar(0x00E4)) + QChar(0x2026) + "' not understood";
}

// What the line quotes of an argument cannot steer the terminal, break the
// line or turn it around, and stays short.
void tst_CommandLine::quotesArgumentsFilteredAndShort()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, quoted);
    const CommandLine result = parse(arguments);
    QCOMPARE(result.exitCode, std::optional<int>(ExitBadArguments));
    const QString line = result.standardError;
    // The text after the quote is part of the comparison, so anything left over at its end would
    // fail.
    QVERIFY2(line.startsWith("noctavo2: " + quoted + "; accepted: "), qPrintable(line));
    QVERIFY2(line.endsWith('\n') && line.count('\n') == 1, qPrintable(line));
}

void tst_CommandLine::asksRunningCountdowns_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<RemoteCommand>("command");

    QTest::newRow("status") << QStringList{"--status"} << RemoteCommand::Status;
    QTest::newRow("cancel") << QStringList{"--cancel"} << RemoteCommand::Cancel;
    // As with the actions, saying the same thing twice is no conflict.
    QTest::newRow("status twice") << QStringList{"--status", "--status"} << RemoteCommand::Status;
}

void tst_CommandLine::asksRunningCountdowns()
{
    QFETCH(QStringList, arguments);
    QFETCH(RemoteCommand, command);
    const CommandLine result = parse(arguments);
    QVERIFY2(!result.exitCode, qPrintable(result.standardError));
    QCOMPARE(result.remote, std::optional(command));
    // Asking other countdowns must not carry settings for a run of its own.
    QVERIFY(result.run == RunOverrides{});
}

void tst_CommandLine::helpAndVersionExitWithoutWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("begins");

    QTest::newRow("--help") << QStringList{"--help"} << "Usage: noctavo2 [OPTION]... [COUNT]\n";
    QTest::newRow("-h") << QStringList{"-h"} << "Usage: noctavo2 [OPTION]... [COUNT]\n";
    // Valid options beside --help are accepted and then ignored; nothing starts.
    QTest::newRow("help among other options")
        << QStringList{"--suspend", "5m", "--help"} << "Usage: ";
    // NOCTAVO_VERSION is a string macro, joined here to the literals on both sides by the
    // compiler.
    QTest::newRow("--version") << QStringList{"--version"} << "noctavo2 " NOCTAVO_VERSION "\n";
}

void tst_CommandLine::helpAndVersionExitWithoutWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, begins);
    const CommandLine result = parse(arguments);
    // Help was asked for, so the exit code is 0 and the text goes to standard output, where it can
    // be piped.
    QCOMPARE(result.exitCode, std::optional<int>(0));
    QVERIFY2(result.standardOutput.startsWith(begins), qPrintable(result.standardOutput));
    QVERIFY(result.standardError.isEmpty());
}

void tst_CommandLine::atCountsMinutesToLocalTime_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("at");
    QTest::addColumn<int>("minutes");

    const QDate day(2026, 12, 24);
    QTest::newRow("whole minutes") << QDateTime(day, QTime(10, 15)) << "10:45" << 30;
    // 29.5 minutes remain; rounded down, the count would end before the time asked for.
    QTest::newRow("part minute rounds up") << QDateTime(day, QTime(10, 15, 30)) << "10:45" << 30;
    // 59.999 seconds remain, which must give 1 and not 0.
    QTest::newRow("a millisecond short of a minute")
        << QDateTime(day, QTime(10, 15, 0, 1)) << "10:16" << 1;
    QTest::newRow("one digit hour") << QDateTime(day, QTime(8, 0)) << "9:05" << 65;
    QTest::newRow("past midnight") << QDateTime(day, QTime(23, 50)) << "00:10" << 20;
    // 23 hours, 59 minutes and 30 seconds remain, rounded up to 24 * 60 = 1440.
    QTest::newRow("passed: tomorrow") << QDateTime(day, QTime(10, 15, 30)) << "10:15" << 1440;
    // A time equal to now means a full day ahead, never a count of 0 that would act at once.
    QTest::newRow("this very minute: tomorrow") << QDateTime(day, QTime(10, 15)) << "10:15" << 1440;
    // The clock changes: real minutes, not the difference on the clock face.
    QTest::newRow("clock goes forward")
        << QDateTime(QDate(2026, 3, 29), QTime(1, 30)) << "03:30" << 60;
    // 01:30 is in summer time (23:30 UTC) and 03:30 in winter time (02:30 UTC), so three real
    // hours lie between them, not two.
    QTest::newRow("clock goes back")
        << QDateTime(QDate(2026, 10, 25), QTime(1, 30)) << "03:30" << 180;
    // 02:00 to 02:59 come twice that night, first in summer time (UTC+2).
    const QDate back(2026, 10, 25);
    // The earlier 02:45 is still ahead, 75 minutes away; the later one would be 135.
    QTest::newRow("clock goes back: the first of the two")
        << QDateTime(back, QTime(1, 30)) << "02:45" << 75;
    // 14 hours and 45 minutes, all in summer time, make 885. Taking the second 02:45 would give
    // 945.
    QTest::newRow("clock goes back, the day before: the first")
        << QDateTime(back.addDays(-1), QTime(12, 0)) << "02:45" << 885;
    // The start is given in UTC because local 02:50 would be ambiguous that night. The second
    // 02:45 is 01:45 UTC, 55 minutes on.
    QTest::newRow("clock goes back, the first passed: the second")
        << QDateTime(back, QTime(0, 50), Qt::UTC) << "02:45" << 55; // 02:50 summer time
    // 02:45 winter time is 01:45 UTC, 35 minutes after 01:10 UTC.
    QTest::newRow("clock goes back, in the second hour")
        << QDateTime(back, QTime(1, 10), Qt::UTC) << "02:45" << 35; // 02:10 winter time
    // That day's 02:30 never happened, but it would be over anyway, so the next day's counts: 16.5
    // hours, or 990 minutes.
    QTest::newRow("clock goes forward, skipped time passed: tomorrow's")
        << QDateTime(QDate(2026, 3, 29), QTime(10, 0)) << "02:30" << 990;
    // The time asked for is in local time, whatever zone the current time was given in.
    QTest::newRow("from another time zone")
        << QDateTime(day, QTime(9, 0), Qt::UTC) << "11:00" << 60; // 10:00 in Berlin
}

void tst_CommandLine::atCountsMinutesToLocalTime()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, at);
    QFETCH(int, minutes);
    const CommandLine result = parse({"--shutdown", "--at", at, "--go"}, now);
    QVERIFY2(!result.exitCode, qPrintable(result.standardError));
    // overrides() leaves the zero moment empty, so it is taken out for the comparison and checked
    // by itself below.
    RunOverrides counted = result.run;
    counted.zeroAt.reset();
    QVERIFY2(counted ==
                 overrides(minutes, settings::unit::Minutes, settings::mode::Shutdown, {}, true),
             qPrintable(describe(result.run)));
    // Zero is the moment itself, within the last of the minutes counted.
    QVERIFY(result.run.zeroAt);
    // The H:mm format takes hours of one or two digits, so "9:05" and "00:10" both work.
    QCOMPARE(result.run.zeroAt->toLocalTime().time(), QTime::fromString(at, "H:mm"));
    // The count is the real distance rounded up. From 10:15:30 to 10:45 it is 1,770,000 ms, above
    // 29 minutes (1,740,000) and at most 30 (1,800,000).
    const qint64 toZero = now.msecsTo(*result.run.zeroAt);
    QVERIFY2(toZero > qint64(minutes - 1) * 60000 && toZero <= qint64(minutes) * 60000,
             qPrintable(QString::number(toZero)));
}

void tst_CommandLine::atRefusesTimeTheClockSkips_data()
{
    QTest::addColumn<QDateTime>("now");

    // 02:00 to 02:59 do not happen on 29 March: counting to them must not
    // become a count of 0, nor quietly tomorrow's while tonight's is ahead.
    QTest::newRow("tonight") << QDateTime(QDate(2026, 3, 29), QTime(1, 0));
    // 02:30 has passed on the 28th, so the next one would fall on the 29th, in the hour that is
    // skipped.
    QTest::newRow("tomorrow, today's passed") << QDateTime(QDate(2026, 3, 28), QTime(10, 0));
}

void tst_CommandLine::atRefusesTimeTheClockSkips()
{
    QFETCH(QDateTime, now);
    const CommandLine result = parse({"--at", "02:30", "--go"}, now);
    QCOMPARE(result.exitCode, std::optional<int>(ExitBadArguments));
    // Both rows must name the same date, the one on which the time is missing and not the current
    // one.
    QVERIFY2(result.standardError.startsWith("noctavo2: --at 02:30 does not occur on 2026-03-29"),
             qPrintable(result.standardError));
}

// The schedule's work, done without a window: nothing of the run is kept.
void tst_CommandLine::schedulesWithoutWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<ScheduleRequest>("expected");

    // Fills only the fields that a new schedule uses; the name stays empty, as it belongs to
    // removal.
    const auto make = [](int mode, std::optional<int> force, const QString &calendar) {
        ScheduleRequest request;
        request.kind = ScheduleRequest::Kind::Make;
        request.modeCode = mode;
        request.force = force;
        request.calendar = calendar;
        return request;
    };
    ScheduleRequest remove;
    remove.kind = ScheduleRequest::Kind::Remove;
    remove.name = "noctavo2-shutdown-0123abcd";

    QTest::newRow("forced shut down on weekdays")
        << QStringList{"--shutdown", "--force", "--every", "Mon..Fri 23:30"}
        << make(settings::mode::Shutdown, 1, "Mon..Fri 23:30");
    QTest::newRow("plain, the calendar given with =")
        << QStringList{"--every=daily", "--no-force", "--suspend"}
        << make(settings::mode::Suspend, 0, "daily");
    // Neither --force nor --no-force was given, so the request keeps that open and does not settle
    // on 0.
    QTest::newRow("plain or forced left to the defaults")
        << QStringList{"--logoff", "--every", "Sat 08:00"}
        << make(settings::mode::LogOff, std::nullopt, "Sat 08:00");
    // Checked by systemd-analyze, not here.
    QTest::newRow("a calendar that looks like an option")
        << QStringList{"--reboot", "--every", "-1"} << make(settings::mode::Reboot, {}, "-1");
    // A default-made request stands for listing, so --schedules must leave each field at its
    // default.
    QTest::newRow("list") << QStringList{"--schedules"} << ScheduleRequest{};
    QTest::newRow("remove") << QStringList{"--unschedule", "noctavo2-shutdown-0123abcd"} << remove;
}

void tst_CommandLine::schedulesWithoutWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(ScheduleRequest, expected);
    const CommandLine result = parse(arguments);
    QVERIFY2(!result.exitCode, qPrintable(result.standardError));
    // Checked before the next line dereferences it: on failure QVERIFY leaves the function.
    QVERIFY(result.schedule);
    QVERIFY(*result.schedule == expected);
    // An action given with --every belongs to the schedule, so it must not appear in the run as
    // well.
    QVERIFY2(result.run == RunOverrides{}, qPrintable(describe(result.run)));
}

// Allows the limits as a column type. The macro has to stand outside any namespace and before the
// first use of the type.
Q_DECLARE_METATYPE(triggers::QuietLimits)

void tst_CommandLine::quietWaitsWithTheLimitsGiven_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<qint64>("quietMs");
    QTest::addColumn<triggers::QuietLimits>("limits");
    QTest::addColumn<int>("countMinutes"); // the count once it fires

    // Without any --quiet option the limits must equal a default-made QuietLimits, whatever its
    // values are.
    const triggers::QuietLimits defaults;
    QTest::newRow("the defaults, a minute's count")
        << QStringList{"--shutdown", "--after-quiet", "5m"} << qint64(300'000) << defaults << 1;
    // The value after the option is the quiet time, 10 * 60,000 = 600,000 ms; the separate "3m" is
    // the count that follows once it is quiet.
    QTest::newRow("a bare duration is minutes, the count given")
        << QStringList{"--after-quiet", "10", "3m"} << qint64(600'000) << defaults << 3;
    // KB is counted in thousands, so 200KB/s gives 200,000. MiB is binary, so 1MiB/s gives 1024 *
    // 1024 = 1,048,576.
    triggers::QuietLimits all;
    all.processorPercent = 2.5;
    all.networkBytesPerSecond = 200'000;
    all.diskBytesPerSecond = 1'048'576;
    all.sound = false;
    QTest::newRow("every limit")
        << QStringList{"--quiet-cpu",  "2.5%",   "--after-quiet", "90s", "--quiet-net=200KB/s",
                       "--quiet-disk", "1MiB/s", "--quiet-sound", "0"}
        << qint64(90'000) << all << 1;
    // Only the processor limit departs from the defaults; its percent sign may be left out.
    triggers::QuietLimits sound;
    sound.sound = true;
    sound.processorPercent = 10;
    QTest::newRow("sound counted, as by default; the processor limit as given")
        << QStringList{"--after-quiet", "1h", "--quiet-sound", "1", "--quiet-cpu", "10"}
        << qint64(3'600'000) << sound << 1;
}

void tst_CommandLine::quietWaitsWithTheLimitsGiven()
{
    QFETCH(QStringList, arguments);
    QFETCH(qint64, quietMs);
    QFETCH(triggers::QuietLimits, limits);
    QFETCH(int, countMinutes);
    const CommandLine result = parse(arguments);
    QVERIFY2(!result.exitCode, qPrintable(result.standardError));
    // The size has to be checked first, because front() on an empty vector is undefined.
    QCOMPARE(result.run.triggers.size(), size_t(1));
    const triggers::Wish &wish = result.run.triggers.front();
    QCOMPARE(wish.kind, triggers::Standing::Kind::Quiet);
    QCOMPARE(wish.durationMs, quietMs);
    QVERIFY(wish.quiet == limits);
    QCOMPARE(result.run.count, std::optional<int>(countMinutes));
    QCOMPARE(result.run.unitCode, std::optional<int>(settings::unit::Minutes));
}

namespace {

using triggers::Standing;
using triggers::Wish;

// A Wish takes its kind, target, duration and quiet limits by position. This kind uses the target,
// a pid or a program's name, and leaves the duration at 0.
Wish exitOf(const QString &target)
{
    return Wish{Standing::Kind::ProgramEnds, target, 0, {}};
}

Wish idleFor(qint64 ms)
{
    return Wish{Standing::Kind::Idle, {}, ms, {}};
}

// The empty last member means the default quiet limits.
Wish quietFor(qint64 ms)
{
    return Wish{Standing::Kind::Quiet, {}, ms, {}};
}

// The defaults are the one-minute count that a trigger gets when the user gives none.
RunOverrides waiting(std::vector<Wish> wishes, int count = 1, int unit = settings::unit::Minutes)
{
    RunOverrides run = overrides(count, unit);
    run.triggers = std::move(wishes);
    return run;
}

// A program of this user's that runs for the whole test, found by its name.
QProcess &sleeper()
{
    // Static, so the first call creates the child and later calls return the same one.
    static SleepingChild process;
    // A name is looked up while the arguments are parsed, so the child must already be running
    // when a row is tested.
    process.waitForStarted();
    return process;
}

} // namespace

void tst_CommandLine::triggersWaitInTheOrderGiven_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<RunOverrides>("expected");

    // If the child did not start, this stops here, before any row is added, and not with a
    // misleading refusal later.
    QVERIFY(sleeper().state() == QProcess::Running);
    // The test's own pid is certain to belong to a running process.
    const QString self = QString::number(QCoreApplication::applicationPid());
    QTest::newRow("a pid, a minute's count")
        << QStringList{"--after-exit", self} << waiting({exitOf(self)});
    // waiting() cannot set an action, so a lambda called on the spot adds it to the expected run.
    QTest::newRow("a name") << QStringList{"--shutdown", "--after-exit", "sleep"} << [] {
        RunOverrides run = waiting({exitOf("sleep")});
        run.modeCode = settings::mode::Shutdown;
        return run;
    }();
    // The first duration belongs to the trigger, and the bare "5s" after it replaces the default
    // count of one minute.
    QTest::newRow("idle, with the count after it")
        << QStringList{"--after-idle", "10m", "5s"}
        << waiting({idleFor(600000)}, 5, settings::unit::Seconds);
    // 90 minutes * 60,000 = 5,400,000 ms.
    QTest::newRow("idle in two units")
        << QStringList{"--after-idle=1h30m"} << waiting({idleFor(5400000)});
    QTest::newRow("idle bare is minutes")
        << QStringList{"--after-idle", "10"} << waiting({idleFor(600000)});
    QTest::newRow("exit, then idle") << QStringList{"--after-exit", "sleep", "--after-idle", "90s"}
                                     << waiting({exitOf("sleep"), idleFor(90000)});
    // The same kind may come twice with different durations, and neither is merged or moved.
    QTest::newRow("idle, then exit, then idle again")
        << QStringList{"--after-idle", "1m", "--after-exit=" + self, "--after-idle", "2m"}
        << waiting({idleFor(60000), exitOf(self), idleFor(120000)});
    QTest::newRow("exit, then quiet") << QStringList{"--after-exit", self, "--after-quiet", "5m"}
                                      << waiting({exitOf(self), quietFor(300000)});
    // The count is found by being positional, so it may also stand before the triggers.
    QTest::newRow("a count before the triggers")
        << QStringList{"2h", "--after-exit", self}
        << waiting({exitOf(self)}, 2, settings::unit::Hours);
}

void tst_CommandLine::triggersWaitInTheOrderGiven()
{
    QFETCH(QStringList, arguments);
    QFETCH(RunOverrides, expected);
    const CommandLine result = parse(arguments);
    QVERIFY2(!result.exitCode, qPrintable(result.standardError));
    // Guards the loop, which indexes the result by the expected size and would otherwise read past
    // its end.
    QCOMPARE(result.run.triggers.size(), expected.triggers.size());
    for (std::size_t i = 0; i < expected.triggers.size(); ++i) {
        QCOMPARE(result.run.triggers[i].kind, expected.triggers[i].kind);
        QCOMPARE(result.run.triggers[i].target, expected.triggers[i].target);
        QCOMPARE(result.run.triggers[i].durationMs, expected.triggers[i].durationMs);
    }
    // Compared field by field above because describe() does not show triggers; this last check
    // covers the rest of the run.
    QVERIFY2(result.run == expected,
             qPrintable(describe(result.run) + " against " + describe(expected)));
}

void tst_CommandLine::refusesTriggerThatCannotFire_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");

    // The largest signed 32-bit number, far above the highest pid that Linux hands out, so no
    // process can have it.
    QTest::newRow("no such pid") << QStringList{"--after-exit", "2147483647"}
                                 << "no process 2147483647 is running";
    QTest::newRow("no such program")
        << QStringList{"--after-exit", "noctavo-no-such-program"}
        << "no program of yours named 'noctavo-no-such-program' is running";
    // One trigger that cannot fire refuses the whole line, although the idle one before it is
    // valid.
    QTest::newRow("one of two not there")
        << QStringList{"--after-idle", "5m", "--after-exit", "noctavo-no-such-program"}
        << "'noctavo-no-such-program'";
    QTest::newRow("idle not a duration")
        << QStringList{"--after-idle", "10x"} << "--after-idle: count '10x' not understood";
    QTest::newRow("idle negative")
        << QStringList{"--after-idle", "-5m"} << "--after-idle: count '-5m' cannot be negative";
    QTest::newRow("idle without a duration") << QStringList{"--after-idle"} << "--after-idle";
    // A fixed time and a wait of unknown length contradict each other, so neither is preferred
    // over the other.
    QTest::newRow("with --at") << QStringList{"--at", "19:00", "--after-idle", "5m"}
                               << "--at cannot be combined with a trigger";
}

void tst_CommandLine::refusesTriggerThatCannotFire()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    const CommandLine result = parse(arguments);
    QCOMPARE(result.exitCode, std::optional<int>(ExitBadArguments));
    QVERIFY2(result.standardError.contains(named), qPrintable(result.standardError));
    QVERIFY2(result.standardError.contains("; accepted: "), qPrintable(result.standardError));
    // A refused line leaves no trigger behind, not even a valid one that was read before the bad
    // one.
    QVERIFY(result.run.triggers.empty());
}

void tst_CommandLine::cleanupTestCase()
{
    // Killed and then waited for, so that the process is gone before its QProcess is destroyed at
    // exit. When only other tests were run, this call first starts the child.
    sleeper().kill();
    sleeper().waitForFinished();
}

// Parsing needs no window, so a QCoreApplication is enough and the tests run without a display.
QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
