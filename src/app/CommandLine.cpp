/*
 * Turns the program's arguments into a CommandLine: text and an exit code, a question for the
 * countdowns already running, a schedule's work, or the overrides for one run of the window. One
 * table of options feeds the parser, the help text and the lists in refusals. parseCommandLine
 * looks for a negative count, lets Qt parse, answers help and version, then tries askRunning.
 * After that a table of rules fills a shared RunOverrides in a fixed order, since some rules lean
 * on earlier ones, and readSchedule judges the result. The first refusal ends the reading with one
 * line for standard error.
 */
#include "app/CommandLine.h"

#include "app/WrapColumns.h"

#include "actions/PowerActionTable.h"
#include "app/CountText.h"
#include "app/LocalTime.h"
#include "platform/core/PrintableText.h"
#include "settings/Settings.h"
#include "triggers/Processes.h"
#include "triggers/QuietLimitText.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <variant>

namespace {

// The options, in the order --help lists them; action names the power action
// an option chooses, none for the others.
struct Option
{
    // Null except for help; addOptions and helpText test it before use.
    const char *shortName;
    const char *longName;
    // Null for a plain flag. Otherwise the parser expects a value, and takesNextAsValue steps over
    // the argument that follows.
    const char *valueName;
    // Source text, marked for translation in the table and translated where it is used, because
    // the table itself is built at compile time.
    const char *description;
    const actions::PowerActionFacts *action = nullptr;
};

// The option's name comes from the power action table, so it is spelled in one place. The entry
// must have static storage, since its address is kept in a constexpr table.
constexpr Option actionOption(actions::PowerAction action, const char *description)
{
    return {nullptr, actions::factsOf(action).optionName, nullptr, description,
            &actions::factsOf(action)};
}

// A new entry reaches the parser, the help text and the accepted lists by itself, but has no
// effect until some rule reads it. Rules look options up by their long name as text, so a name
// changed here must be changed there too.
constexpr Option Options[] = {
    actionOption(actions::PowerAction::Suspend,
                 QT_TRANSLATE_NOOP("CommandLine", "suspend at zero")),
    actionOption(actions::PowerAction::Hibernate,
                 QT_TRANSLATE_NOOP("CommandLine", "hibernate at zero")),
    actionOption(actions::PowerAction::PowerOff,
                 QT_TRANSLATE_NOOP("CommandLine", "shut down at zero")),
    actionOption(actions::PowerAction::LogOff, QT_TRANSLATE_NOOP("CommandLine", "log off at zero")),
    actionOption(actions::PowerAction::Reboot, QT_TRANSLATE_NOOP("CommandLine", "reboot at zero")),
    {nullptr, "force", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "forced: go ahead even if a program asks to hold it off")},
    {nullptr, "no-force", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "plain: nothing happens while a program holds it off")},
    {nullptr, "at", "HH:MM",
     QT_TRANSLATE_NOOP("CommandLine",
                       "count the minutes to this local time (tomorrow's if it has passed)")},
    {nullptr, "go", nullptr, QT_TRANSLATE_NOOP("CommandLine", "start counting at once")},
    {nullptr, "every", "CALENDAR",
     QT_TRANSLATE_NOOP("CommandLine", "schedule the action, a minute after a warning, whenever "
                                      "this systemd calendar time comes (\"Mon..Fri 23:30\")")},
    {nullptr, "schedules", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "list the schedules and exit")},
    {nullptr, "unschedule", "NAME",
     QT_TRANSLATE_NOOP("CommandLine", "remove that schedule and exit")},
    {nullptr, "status", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "list the countdowns running for this user and exit")},
    {nullptr, "cancel", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "pause the countdowns running for this user and exit")},
    // The triggers: the window waits for each in turn, then counts.
    {nullptr, "after-exit", "PID|NAME",
     QT_TRANSLATE_NOOP("CommandLine", "count once that process, or every one of yours by that "
                                      "name, has ended")},
    {nullptr, "after-idle", "DURATION",
     QT_TRANSLATE_NOOP("CommandLine",
                       "count once nobody has touched keyboard or mouse for that long")},
    {nullptr, "after-quiet", "DURATION",
     QT_TRANSLATE_NOOP("CommandLine", "count once the machine has been quiet for that long")},
    {nullptr, "quiet-cpu", "PERCENT",
     QT_TRANSLATE_NOOP("CommandLine", "quiet: processor use at most this (10%)")},
    {nullptr, "quiet-net", "RATE",
     QT_TRANSLATE_NOOP("CommandLine", "quiet: network traffic at most this (50KB/s)")},
    {nullptr, "quiet-disk", "RATE",
     QT_TRANSLATE_NOOP("CommandLine", "quiet: disk writes at most this (1MB/s)")},
    {nullptr, "quiet-sound", "0|1",
     QT_TRANSLATE_NOOP("CommandLine", "quiet: 0 lets sound play (1: no sound)")},
    {"h", "help", nullptr, QT_TRANSLATE_NOOP("CommandLine", "show this help and exit")},
    {nullptr, "version", nullptr, QT_TRANSLATE_NOOP("CommandLine", "show the version and exit")},
};

// Gives "--at HH:MM" for an option with a value and "--go" for one without.
QString spelling(const Option &option)
{
    QString text = QStringLiteral("--") + QLatin1String(option.longName);
    if (option.valueName)
        text += QLatin1Char(' ') + QLatin1String(option.valueName);
    return text;
}

QString acceptedOptions()
{
    QStringList all;
    for (const Option &option : Options)
        all << spelling(option);
    return all.join(QStringLiteral(", "));
}

QString helpText()
{
    QString text = QCoreApplication::translate(
        "CommandLine",
        "Usage: noctavo2 [OPTION]... [COUNT]\n"
        "Count down, then suspend, hibernate, shut down, log off or reboot.\n"
        "\n"
        "COUNT is 0 to 3000 with its unit: 45s, 10m or 2h; a bare number counts in the\n"
        "default unit. Two units count in the smaller one, within 3000: 1h30m is 90\n"
        "minutes, 2m30s 150 seconds. What is not given here comes from the defaults;\n"
        "nothing given here is saved.\n"
        "\n"
        "Options:\n");
    for (const Option &option : Options) {
        // Both forms are six characters wide ("  -h, " or six spaces), so the long names line up.
        QString names = option.shortName
                            ? QStringLiteral("  -%1, ").arg(QLatin1String(option.shortName))
                            : QStringLiteral("      ");
        names += spelling(option);
        // A name too long for its column, two spaces before it, takes a line
        // of its own (as help2man reads it, too).
        constexpr int Column = 24;
        // A name may take 22 of the 24 columns. "--every CALENDAR" with its six characters in
        // front is exactly 22 and shares its line with the description; "--unschedule NAME" comes
        // to 23 and gets a line of its own.
        text += (names.size() <= Column - 2
                     ? names.leftJustified(Column)
                     : names + QLatin1Char('\n') + QString(Column, QLatin1Char(' '))) +
                QCoreApplication::translate("CommandLine", option.description) + QLatin1Char('\n');
    }
    text += QCoreApplication::translate(
        "CommandLine",
        "\n"
        "With --after-exit or --after-idle the window waits first: the count starts\n"
        "when the trigger fires, with its warning (one minute when no COUNT is given).\n"
        "DURATION is written as COUNT is, in minutes when bare. Triggers given together\n"
        "wait in turn, each once the one before has fired; Pause stops waiting.\n"
        "  noctavo2 --shutdown --after-exit firefox\n"
        "                                 shut down a minute after firefox has ended\n"
        "  noctavo2 --suspend --after-exit 4242 --after-idle 10m 5m\n"
        "                                 once process 4242 has ended and then nobody\n"
        "                                 has touched the machine for 10 minutes,\n"
        "                                 suspend in 5 minutes\n");
    text += QCoreApplication::translate(
        "CommandLine",
        "\n"
        "--after-quiet waits in the same way until the machine has been quiet for\n"
        "DURATION without a break: processor use at most 10% (and under half of one\n"
        "processor), network traffic at most 50KB/s, disk writes at most 1MB/s, and\n"
        "no sound playing. One second over them after half a minute of quiet is let\n"
        "pass. RATE is bytes a second: 800B/s, 50KB/s, 1.5MB/s (K, M, G: thousands;\n"
        "Ki, Mi, Gi: of 1024).\n"
        "  noctavo2 --shutdown --after-quiet 5m\n"
        "                                 shut down once the download or the render\n"
        "                                 has ended and the machine is quiet for 5\n"
        "                                 minutes\n"
        "  noctavo2 --suspend --after-quiet 10m --quiet-net 200KB/s --quiet-sound 0\n"
        "                                 the same with music on and a busier network\n");
    text += QCoreApplication::translate(
        "CommandLine",
        "\n"
        "Schedules:\n"
        "  each --every is a timer among your user units; it stays, even after\n"
        "  noctavo2 is uninstalled, until --unschedule NAME removes it: remove them\n"
        "  first (--schedules lists them)\n");
    text += QCoreApplication::translate(
        "CommandLine",
        "\n"
        "Examples:\n"
        "  noctavo2 --suspend 45m --go    suspend in 45 minutes\n"
        "  noctavo2 --shutdown 1h30m --go\n"
        "                                 shut down in an hour and a half\n"
        "  noctavo2 --shutdown --at 23:30 --go\n"
        "                                 shut down at half past eleven\n"
        "  noctavo2 --reboot --no-force 90s\n"
        "                                 open the window set to reboot in 90 seconds\n"
        "\n"
        "Files:\n"
        "  ~/.config/Quillfern/noctavo2.conf\n"
        "                                 the defaults (in $XDG_CONFIG_HOME when that is\n"
        "                                 set); set them under Configure Defaults in the\n"
        "                                 window's menu (right-click the window,\n"
        "                                 Shift+F10 or the Menu key)\n"
        "\n"
        "Exit status:\n"
        "  0  the window closed, or --help, --version or a schedule's work done, or\n"
        "     --status or --cancel found a countdown\n"
        "  1  no display to open the window on, a schedule's work not done, or no\n"
        "     countdown running\n"
        "  2  a bad argument\n");
    // Wrapped last, over the joined text, because the descriptions are added unbroken and a
    // translation may be longer than its source.
    return wrapToColumns(text, 80);
}

// The exit code marks a result that is finished here; run, schedule and remote keep their
// defaults.
CommandLine exitWith(int code, const QString &out, const QString &err = {})
{
    CommandLine result;
    result.exitCode = code;
    result.standardOutput = out;
    result.standardError = err;
    return result;
}

using Verdict = std::optional<Refusal>;

// The problem echoes the user's argument: a control or format character in it
// must neither break the one line nor steer the terminal.
CommandLine refuse(const Refusal &refusal)
{
    return exitWith(ExitBadArguments, {}, refusalLine(refusal.problem, refusal.accepted));
}

// An option given as "--name" whose value is the next argument.
bool takesNextAsValue(const QString &argument)
{
    // Matches the bare spelling alone: "--at=23:30" holds its own value, so the argument after it
    // must not be skipped. Both walks over the raw arguments, in negativeCount and
    // triggerOptionsInOrder, depend on this to stay in step with the parser.
    return std::any_of(std::begin(Options), std::end(Options), [&](const Option &option) {
        return option.valueName && argument == QLatin1String("--") + QLatin1String(option.longName);
    });
}

// A negative count looks like short options to the parser ("-5m" would be the
// unknown options 5 and m); it is found first, outside the values of options.
Verdict negativeCount(const QStringList &arguments)
{
    static const QRegularExpression looksNegative(QStringLiteral("^-[0-9]"));
    // Starts at 1, past the program's own name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // After "--" the parser takes everything as positional, so a "-5m" there is no longer
        // mistaken for options and reaches countInUnits as a count.
        if (argument == QLatin1String("--"))
            break;
        // An option's value is skipped and left to the rule that reads that option. For the rest,
        // readCount must refuse any text that begins with a minus and a digit: std::get throws if
        // it returns a Count instead.
        if (takesNextAsValue(argument))
            ++i;
        else if (looksNegative.match(argument).hasMatch())
            return std::get<Refusal>(readCount(argument));
    }
    return std::nullopt;
}

// What the rules read: the parsed options, the arguments in their order and
// the clock that --at counts from.
struct Given
{
    // The parser is a local of parseCommandLine and the arguments are its parameter, both held by
    // reference, so a Given must not be kept beyond that call.
    const QCommandLineParser &parser;
    const QStringList &arguments;
    QDateTime now;

    bool isSet(const char *name) const { return parser.isSet(QLatin1String(name)); }
    // Whatever is neither an option nor an option's value, as typed; countInUnits is the rule that
    // finds out whether it reads as a count.
    QStringList counts() const { return parser.positionalArguments(); }
    QStringList ats() const { return parser.values(QStringLiteral("at")); }
};

// Goes through the whole table instead of stopping at the first action, so that the refusal can
// name them all, in the table's order: "--reboot --suspend" is refused as "--suspend and --reboot
// cannot be combined". With no action modeCode stays unset; that passes here, but readSchedule
// refuses it for --every.
Verdict oneAction(const Given &given, RunOverrides &run)
{
    QStringList chosen;
    for (const Option &option : Options) {
        if (option.action && given.isSet(option.longName)) {
            chosen << spelling(option);
            run.modeCode = option.action->modeCode;
        }
    }
    if (chosen.size() > 1)
        return Refusal{QCoreApplication::translate("CommandLine", "%1 cannot be combined")
                           .arg(chosen.join(QStringLiteral(" and "))),
                       QCoreApplication::translate("CommandLine", "one action")};
    return std::nullopt;
}

Verdict plainOrForced(const Given &given, RunOverrides &run)
{
    const bool force = given.isSet("force");
    const bool plain = given.isSet("no-force");
    if (force && plain)
        return Refusal{
            QCoreApplication::translate("CommandLine", "--force and --no-force cannot be combined"),
            QCoreApplication::translate("CommandLine", "one of them")};
    // Written only when one of the two was given, so that saying neither leaves the field at its
    // default and is not taken for --no-force.
    if (force || plain)
        run.force = force ? 1 : 0;
    return std::nullopt;
}

// "shutdown 10m": an option's name without its dashes is taken for a count.
Verdict noBareOptionName(const Given &given, RunOverrides &)
{
    // Has to run before oneCount and countInUnits. "shutdown 10m" holds two positional arguments,
    // and oneCount would call it more than one count without pointing to --shutdown.
    for (const QString &count : given.counts()) {
        for (const Option &option : Options) {
            if (count == QLatin1String(option.longName))
                return Refusal{QCoreApplication::translate("CommandLine",
                                                           "'%1' is not a count (the option is %2)")
                                   .arg(echoed(count), spelling(option)),
                               acceptedOptions()};
        }
    }
    return std::nullopt;
}

// Protects the next two rules, which read the first value of their list and both write run.count:
// without this check a second count would be dropped unnoticed, and --at would overwrite a COUNT.
Verdict oneCount(const Given &given, RunOverrides &)
{
    const QStringList counts = given.counts();
    const QStringList ats = given.ats();
    const QString accepted =
        QCoreApplication::translate("CommandLine", "one COUNT or one --at HH:MM");
    // Fits inside the quotes the messages already have: 5m and 10m joined by it in ('%1') come out
    // as ('5m', '10m').
    const QString list = QStringLiteral("', '");
    if (counts.size() > 1)
        return Refusal{QCoreApplication::translate("CommandLine", "more than one count ('%1')")
                           .arg(echoed(counts.join(list))),
                       accepted};
    if (ats.size() > 1)
        return Refusal{QCoreApplication::translate("CommandLine", "more than one --at ('%1')")
                           .arg(echoed(ats.join(list))),
                       accepted};
    if (!counts.isEmpty() && !ats.isEmpty())
        return Refusal{
            QCoreApplication::translate("CommandLine", "count '%1' and --at %2 cannot be combined")
                .arg(echoed(counts.first()), echoed(ats.first())),
            accepted};
    return std::nullopt;
}

Verdict countInUnits(const Given &given, RunOverrides &run)
{
    if (given.counts().isEmpty())
        return std::nullopt;
    const std::variant<Count, Refusal> read = readCount(given.counts().first());
    if (const Refusal *refusal = std::get_if<Refusal>(&read))
        return *refusal;
    const Count count = std::get<Count>(read);
    run.count = count.value;
    // A bare number has no unit code. The run's unit is then left alone, so the default unit
    // applies; 90s sets both count and unit.
    if (count.unitCode)
        run.unitCode = count.unitCode;
    return std::nullopt;
}

Verdict minutesToLocalTime(const Given &given, RunOverrides &run)
{
    if (given.ats().isEmpty())
        return std::nullopt;
    const std::variant<LocalZero, Refusal> zero = zeroAtLocalTime(given.ats().first(), given.now);
    if (const Refusal *refusal = std::get_if<Refusal>(&zero))
        return *refusal;
    // Keeps the moment itself beside the minutes up to it. The unit is set too, because the count
    // is in minutes whatever the default unit is. Filling run.count also lets readSchedule turn
    // down --at beside --every without asking for the option.
    run.zeroAt = std::get<LocalZero>(zero).zeroAt;
    run.count = std::get<LocalZero>(zero).minutes;
    run.unitCode = settings::unit::Minutes;
    return std::nullopt;
}

std::variant<triggers::Wish, Refusal> programEnd(const QString &target)
{
    // The target goes in as typed, pid or name. The length of time after it belongs to the idle
    // and quiet triggers and is 0 here.
    triggers::Wish wish{triggers::Standing::Kind::ProgramEnds, target, 0, {}};
    // The program has to be running while the arguments are read, so a mistyped name is refused
    // now, before any window waits for it.
    if (triggers::processes::running(target))
        return wish;
    const QString accepted =
        QCoreApplication::translate("CommandLine", "a running program's pid or name");
    // This decides the wording alone: a target that reads as a pid is reported as a number, and
    // any other text is echoed as a name.
    if (const std::optional<pid_t> pid = triggers::processes::pidIn(target))
        return Refusal{
            QCoreApplication::translate("CommandLine", "--after-exit: no process %1 is running")
                .arg(*pid),
            accepted};
    return Refusal{QCoreApplication::translate("CommandLine", "--after-exit: no program of yours "
                                                              "named '%1' is running")
                       .arg(echoed(target)),
                   accepted};
}

// Written as a count is; a bare number is minutes.
std::variant<triggers::Wish, Refusal> lasting(triggers::Standing::Kind kind, const char *option,
                                              const QString &text)
{
    const std::variant<Count, Refusal> read = readCount(text);
    // readCount does not know which option the text came from, so the option's name is put in
    // front of its problem.
    if (const Refusal *refusal = std::get_if<Refusal>(&read))
        return Refusal{QLatin1String(option) + QStringLiteral(": ") + refusal->problem,
                       refusal->accepted};
    const Count count = std::get<Count>(read);
    const qint64 periodMs =
        settings::unit::lengthMs(count.unitCode ? count.unitCode : settings::unit::Minutes);
    // Worked out in 64 bits: 10m, or a bare 10, gives 10 * 60000 = 600000 ms, while 3000h gives
    // 10,800,000,000 ms, more than 32 bits can hold.
    return triggers::Wish{kind, {}, qint64(count.value) * periodMs, {}};
}

// Fixes the kind and the option's name, which leaves the one-argument shape that the function
// pointers in TriggerOptions need. quietFor does the same.
std::variant<triggers::Wish, Refusal> idleFor(const QString &text)
{
    return lasting(triggers::Standing::Kind::Idle, "--after-idle", text);
}

std::variant<triggers::Wish, Refusal> quietFor(const QString &text)
{
    return lasting(triggers::Standing::Kind::Quiet, "--after-quiet", text);
}

// Each trigger option and what reads its value.
struct TriggerOption
{
    // Without dashes, and equal to a long name in Options, since the parser is asked for values by
    // it.
    const char *name;
    // Called once for each value given; a Refusal from it ends the whole reading.
    std::variant<triggers::Wish, Refusal> (*wish)(const QString &value);
};

// The order here has no bearing on which trigger waits first; that comes from the arguments. The
// addresses of these entries serve as keys in triggersInTurn.
constexpr TriggerOption TriggerOptions[] = {
    {"after-exit", programEnd}, {"after-idle", idleFor}, {"after-quiet", quietFor}};

// The trigger options in the order given: the parser keeps each option's
// values in order, not the order between options.
QList<const TriggerOption *> triggerOptionsInOrder(const Given &given)
{
    // An option given twice is listed twice, once for each of its values, so triggersInTurn can
    // take one value per entry.
    QList<const TriggerOption *> order;
    for (qsizetype i = 1; i < given.arguments.size(); ++i) {
        const QString &argument = given.arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        for (const TriggerOption &option : TriggerOptions) {
            const QString spelled = QStringLiteral("--") + QLatin1String(option.name);
            // Accepts both spellings, "--after-idle 10m" and "--after-idle=10m", as the parser
            // does.
            if (argument == spelled || argument.startsWith(spelled + QLatin1Char('=')))
                order << &option;
        }
        // Steps over the value, which may itself look like an option: in "--after-exit
        // --after-idle" the second word is the name of a program, not a trigger.
        if (takesNextAsValue(argument))
            ++i;
    }
    return order;
}

// Each trigger waits once the one before has fired; the count runs after the
// last, and is a minute when none is given.
Verdict triggersInTurn(const Given &given, RunOverrides &run)
{
    // Merges two orders: the parser keeps the values of one option in turn, and
    // triggerOptionsInOrder tells which option comes next. Taking the front value of that option
    // each time turns "--after-exit a --after-idle 10m --after-exit b" into a, 10m, b.
    QHash<const TriggerOption *, QStringList> values;
    for (const TriggerOption &option : TriggerOptions)
        values[&option] = given.parser.values(QLatin1String(option.name));
    for (const TriggerOption *option : triggerOptionsInOrder(given)) {
        QStringList &left = values[option];
        // takeFirst must not be called on an empty list, should the walk over the arguments count
        // more occurrences than the parser has values.
        if (left.isEmpty())
            break;
        const std::variant<triggers::Wish, Refusal> wish = option->wish(left.takeFirst());
        if (const Refusal *refusal = std::get_if<Refusal>(&wish))
            return *refusal;
        run.triggers.push_back(std::get<triggers::Wish>(wish));
    }
    if (run.triggers.empty())
        return std::nullopt;
    // --at names a fixed moment, whereas a count behind a trigger starts whenever the last one
    // fires, so the two cannot both hold.
    if (!given.ats().isEmpty())
        return Refusal{
            QCoreApplication::translate("CommandLine", "--at cannot be combined with a trigger"),
            QCoreApplication::translate("CommandLine", "a COUNT to count once the trigger fires")};
    // A COUNT that was given is already in run from countInUnits. The unit is set along with the
    // 1, or the default unit could make it a second or an hour. A run without triggers has
    // returned above and keeps its count unset.
    if (given.counts().isEmpty()) {
        run.count = 1;
        run.unitCode = settings::unit::Minutes;
    }
    return std::nullopt;
}

// The limits of a quiet machine, each given at most once, for every
// --after-quiet of the run.
Verdict quietLimits(const Given &given, RunOverrides &run)
{
    struct Limit
    {
        const char *name;
        const char *accepted;
        // Writes the value into the limits and returns whether it was understood. On false the
        // limits may hold a filler such as 0, which is dropped with them when the refusal is
        // returned.
        bool (*apply)(const QString &value, triggers::QuietLimits &limits);
    };
    static constexpr Limit Limits[] = {
        {"quiet-cpu", QT_TRANSLATE_NOOP("CommandLine", "a share of the processor from 0% to 100%"),
         [](const QString &value, triggers::QuietLimits &limits) {
             limits.processorPercent = triggers::readPercent(value.toStdString());
             return limits.processorPercent.has_value();
         }},
        {"quiet-net",
         QT_TRANSLATE_NOOP("CommandLine", "bytes a second up to 100GB/s: 800B/s, 50KB/s, 1.5MB/s"),
         [](const QString &value, triggers::QuietLimits &limits) {
             const std::optional<double> rate = triggers::readByteRate(value.toStdString());
             limits.networkBytesPerSecond = rate.value_or(0);
             return rate.has_value();
         }},
        {"quiet-disk",
         QT_TRANSLATE_NOOP("CommandLine", "bytes a second up to 100GB/s: 800B/s, 50KB/s, 1.5MB/s"),
         [](const QString &value, triggers::QuietLimits &limits) {
             const std::optional<double> rate = triggers::readByteRate(value.toStdString());
             limits.diskBytesPerSecond = rate.value_or(0);
             return rate.has_value();
         }},
        {"quiet-sound", QT_TRANSLATE_NOOP("CommandLine", "0 (sound may play) or 1"),
         [](const QString &value, triggers::QuietLimits &limits) {
             // True asks for silence, so the option's 1 becomes true and 0 false. Any other text
             // also gives false here, but the line below rejects it.
             limits.sound = value == QLatin1String("1");
             return value == QLatin1String("0") || value == QLatin1String("1");
         }},
    };
    // Looks at the wishes that triggersInTurn has stored, so this rule must come after it; run
    // earlier, it would refuse any quiet limit as lacking --after-quiet.
    const bool waitsForQuiet =
        std::any_of(run.triggers.begin(), run.triggers.end(), [](const triggers::Wish &wish) {
            return wish.kind == triggers::Standing::Kind::Quiet;
        });
    // Begins with the defaults of QuietLimits and replaces what was given: "--quiet-net 200KB/s"
    // alone changes the network limit and leaves the other three.
    triggers::QuietLimits limits;
    for (const Limit &limit : Limits) {
        const QString option = QStringLiteral("--") + QLatin1String(limit.name);
        const QStringList values = given.parser.values(QLatin1String(limit.name));
        if (values.isEmpty())
            continue;
        if (!waitsForQuiet)
            return Refusal{
                QCoreApplication::translate("CommandLine", "%1 is for --after-quiet").arg(option),
                QCoreApplication::translate("CommandLine", "--after-quiet DURATION with it")};
        // The parser collects repeated values without complaint, so a second one has to be caught
        // here or it would be ignored.
        if (values.size() > 1)
            return Refusal{QCoreApplication::translate("CommandLine", "more than one %1 ('%2')")
                               .arg(option, echoed(values.join(QStringLiteral("', '")))),
                           QCoreApplication::translate("CommandLine", "one of each")};
        if (!limit.apply(values.first(), limits))
            return Refusal{QCoreApplication::translate("CommandLine", "%1 '%2' not understood")
                               .arg(option, echoed(values.first())),
                           QCoreApplication::translate("CommandLine", limit.accepted)};
    }
    // Done after the loop, so that no wish receives a half-read set. Without any --quiet option
    // the quiet wishes still get the default limits.
    for (triggers::Wish &wish : run.triggers) {
        if (wish.kind == triggers::Standing::Kind::Quiet)
            wish.quiet = limits;
    }
    return std::nullopt;
}

Verdict startAtOnce(const Given &given, RunOverrides &run)
{
    // Assigned either way, so it is false without --go. readSchedule reads it afterwards, to
    // refuse --go beside --every.
    run.go = given.isSet("go");
    return std::nullopt;
}

// Each rule checks one thing and sets what it reads; the first refusal ends.
using Rule = Verdict (*)(const Given &, RunOverrides &);
// The order matters. noBareOptionName precedes the count rules, whose messages would hide its
// hint; oneCount precedes the two rules that read just the first value; quietLimits follows
// triggersInTurn, whose wishes it changes.
constexpr Rule Rules[] = {oneAction,      plainOrForced, noBareOptionName,
                          oneCount,       countInUnits,  minutesToLocalTime,
                          triggersInTurn, quietLimits,   startAtOnce};

// --schedules and --unschedule do one thing, alone; --every schedules the
// action chosen, plain or forced, instead of a run of the window.
std::variant<std::optional<ScheduleRequest>, Refusal> readSchedule(const Given &given,
                                                                   const RunOverrides &run)
{
    for (const char *alone : {"schedules", "unschedule"}) {
        if (!given.isSet(alone))
            continue;
        const QString option = QStringLiteral("--") + QLatin1String(alone);
        // optionNames repeats a name that was given twice, so "--unschedule a --unschedule b" is
        // refused as well, and the name read below is the sole one.
        if (given.parser.optionNames().size() > 1 || !given.counts().isEmpty())
            return Refusal{QCoreApplication::translate("CommandLine",
                                                       "%1 cannot be combined with anything else")
                               .arg(option),
                           QCoreApplication::translate("CommandLine", "%1 alone").arg(option)};
        ScheduleRequest request;
        request.kind =
            given.isSet("schedules") ? ScheduleRequest::Kind::List : ScheduleRequest::Kind::Remove;
        // Empty for --schedules, which has no name to give.
        request.name = given.parser.value(QStringLiteral("unschedule"));
        return request;
    }
    // An empty optional is not a refusal: no schedule was asked for, and the reading goes on to a
    // run of the window.
    if (!given.isSet("every"))
        return std::nullopt;
    const QStringList calendars = given.parser.values(QStringLiteral("every"));
    const QString accepted = QCoreApplication::translate(
        "CommandLine", "--every CALENDAR with one action, such as --shutdown; --force or "
                       "--no-force may be added");
    if (calendars.size() > 1)
        return Refusal{QCoreApplication::translate("CommandLine", "more than one --every ('%1')")
                           .arg(echoed(calendars.join(QStringLiteral("', '")))),
                       accepted};
    // oneAction has set this if an action was given; a schedule has no default action to fall back
    // on here.
    if (!run.modeCode)
        return Refusal{QCoreApplication::translate("CommandLine", "--every needs an action"),
                       accepted};
    // --at fills run.count too, and so does a trigger, with its one minute when no COUNT is given,
    // so this turns away triggers beside --every as well.
    if (run.count || run.go)
        return Refusal{QCoreApplication::translate(
                           "CommandLine", "--every cannot be combined with a count, --at or --go"),
                       accepted};
    ScheduleRequest request;
    request.kind = ScheduleRequest::Kind::Make;
    request.modeCode = *run.modeCode;
    // Copied as plainOrForced left it, so a choice that was not made arrives in the request as not
    // made.
    request.force = run.force;
    request.calendar = calendars.first();
    return request;
}

// --status and --cancel ask the countdowns running, and nothing else: checked
// before the rules of a run, none of which applies to them.
Verdict askRunning(const Given &given, CommandLine &result)
{
    const bool status = given.isSet("status");
    const bool cancel = given.isSet("cancel");
    // No refusal can mean two things: nothing was asked, or the question was accepted.
    // result.remote, set past the last check, tells parseCommandLine which it was.
    if (!status && !cancel)
        return std::nullopt;
    const QString accepted =
        QCoreApplication::translate("CommandLine", "--status or --cancel, alone");
    const QString asked = status ? QStringLiteral("--status") : QStringLiteral("--cancel");
    // With both given, asked is --status, and --cancel is then found as the other option and
    // refused. The same option twice matches itself and passes.
    for (const QString &name : given.parser.optionNames()) {
        const QString other = QStringLiteral("--") + name;
        if (other != asked)
            return Refusal{QCoreApplication::translate("CommandLine", "%1 cannot be combined")
                               .arg(asked + QStringLiteral(" and ") + other),
                           accepted};
    }
    if (!given.counts().isEmpty())
        return Refusal{QCoreApplication::translate("CommandLine", "%1 takes no count ('%2')")
                           .arg(asked, echoed(given.counts().first())),
                       accepted};
    result.remote = status ? RemoteCommand::Status : RemoteCommand::Cancel;
    return std::nullopt;
}

void addOptions(QCommandLineParser &parser)
{
    for (const Option &option : Options) {
        QStringList names{QLatin1String(option.longName)};
        if (option.shortName)
            names.prepend(QLatin1String(option.shortName));
        QCommandLineOption qtOption(names,
                                    QCoreApplication::translate("CommandLine", option.description));
        // With no value name Qt treats the option as a flag and fails to parse a value attached to
        // it, as in "--go=1".
        if (option.valueName)
            qtOption.setValueName(QLatin1String(option.valueName));
        parser.addOption(qtOption);
    }
}

// Serves any failure of the parser, a missing value as well as an unknown option, with the
// parser's own words as the problem.
Refusal unknownOption(const QCommandLineParser &parser)
{
    QString problem = echoed(parser.errorText());
    // refusalLine puts a semicolon after the problem, so a full stop at the end of Qt's sentence
    // has to go.
    if (problem.endsWith(QLatin1Char('.')))
        problem.chop(1);
    return Refusal{problem, acceptedOptions()};
}

} // namespace

QString refusalLine(const QString &problem, const QString &accepted)
{
    // Both texts go into a single arg() call, which replaces the markers in one pass: a "%2" typed
    // by the user and echoed in the problem stays as it is, where chained calls would put the
    // accepted text there.
    return QStringLiteral("noctavo2: %1; %2\n")
        .arg(QString::fromStdString(platform::printableLine(problem.toStdString())),
             QCoreApplication::translate("CommandLine", "accepted: %1").arg(accepted));
}

CommandLine parseCommandLine(const QStringList &arguments, const QDateTime &now)
{
    if (const Verdict negative = negativeCount(arguments))
        return refuse(*negative);
    QCommandLineParser parser;
    addOptions(parser);
    // parse() reports failure to its caller, whereas QCommandLineParser's process() would print
    // the error and end the program itself.
    if (!parser.parse(arguments))
        return refuse(unknownOption(parser));
    // Looked at after a successful parse but before any rule, so "--help --suspend --reboot" still
    // shows the help, while an unknown option beside --help is refused above.
    if (parser.isSet(QStringLiteral("help")))
        return exitWith(0, helpText());
    if (parser.isSet(QStringLiteral("version")))
        return exitWith(0, QStringLiteral("noctavo2 " NOCTAVO_VERSION "\n"));

    CommandLine result;
    const Given given{parser, arguments, now};
    if (const Verdict refusal = askRunning(given, result))
        return refuse(*refusal);
    // Returns before the rules, so run keeps its defaults and no schedule is set.
    if (result.remote)
        return result;
    // The rules write straight into result.run. If one refuses, the half-filled run is dropped,
    // because refuse() builds a new CommandLine.
    for (const Rule rule : Rules) {
        if (const Verdict refusal = rule(given, result.run))
            return refuse(*refusal);
    }
    // Comes after the rules because it takes the action and the force choice from the run they
    // have filled.
    auto schedule = readSchedule(given, result.run);
    if (const Refusal *refusal = std::get_if<Refusal>(&schedule))
        return refuse(*refusal);
    result.schedule = std::get<std::optional<ScheduleRequest>>(schedule);
    // The request has its own copy of the action and the force choice by now. Clearing the run
    // leaves the caller with a schedule or a run, never with both.
    if (result.schedule)
        result.run = {};
    return result;
}
