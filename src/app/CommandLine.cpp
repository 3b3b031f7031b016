#include "app/CommandLine.h"

#include "platform/core/PrintableText.h"
#include "settings/Settings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

namespace {

constexpr int MaxCount = settings::MaxTimeValue;

// The options, in the order --help lists them. modeCode names the action an
// option chooses ("ShutdownMode" code), 0 for the others.
struct Option
{
    const char *shortName;
    const char *longName;
    const char *valueName;
    const char *description;
    int modeCode = 0;
};

constexpr Option Options[] = {
    {nullptr, "suspend", nullptr, QT_TRANSLATE_NOOP("CommandLine", "suspend at zero"), 1},
    {nullptr, "hibernate", nullptr, QT_TRANSLATE_NOOP("CommandLine", "hibernate at zero"), 2},
    {nullptr, "shutdown", nullptr, QT_TRANSLATE_NOOP("CommandLine", "shut down at zero"), 3},
    {nullptr, "logoff", nullptr, QT_TRANSLATE_NOOP("CommandLine", "log off at zero"), 4},
    {nullptr, "reboot", nullptr, QT_TRANSLATE_NOOP("CommandLine", "reboot at zero"), 5},
    {nullptr, "force", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "forced: go ahead even if a program asks to hold it off")},
    {nullptr, "no-force", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "plain: nothing happens while a program holds it off")},
    {nullptr, "at", "HH:MM",
     QT_TRANSLATE_NOOP("CommandLine",
                       "count the minutes to this local time (tomorrow's if it has passed)")},
    {nullptr, "go", nullptr, QT_TRANSLATE_NOOP("CommandLine", "start counting at once")},
    {"h", "help", nullptr, QT_TRANSLATE_NOOP("CommandLine", "show this help and exit")},
    {nullptr, "version", nullptr, QT_TRANSLATE_NOOP("CommandLine", "show the version and exit")},
};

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
        "default unit. What is not given here comes from the defaults; nothing given\n"
        "here is saved.\n"
        "\n"
        "Options:\n");
    for (const Option &option : Options) {
        QString names = option.shortName
                            ? QStringLiteral("  -%1, ").arg(QLatin1String(option.shortName))
                            : QStringLiteral("      ");
        names += spelling(option);
        text += names.leftJustified(24) +
                QCoreApplication::translate("CommandLine", option.description) + QLatin1Char('\n');
    }
    text += QCoreApplication::translate(
        "CommandLine",
        "\n"
        "Examples:\n"
        "  noctavo2 --suspend 45m --go    suspend in 45 minutes\n"
        "  noctavo2 --shutdown --at 23:30 --go\n"
        "                                 shut down at half past eleven\n"
        "  noctavo2 --reboot --no-force 90s\n"
        "                                 open the window set to reboot in 90 seconds\n"
        "\n"
        "Files:\n"
        "  ~/.config/Quillfern/noctavo2.conf\n"
        "                 the defaults (in $XDG_CONFIG_HOME when that is set); set them\n"
        "                 under Configure Defaults in the window's menu (right-click the\n"
        "                 window, Shift+F10 or the Menu key)\n"
        "\n"
        "Exit status:\n"
        "  0  the window closed, or --help or --version\n"
        "  1  no display to open the window on\n"
        "  2  a bad argument\n");
    return text;
}

CommandLine exitWith(int code, const QString &out, const QString &err = {})
{
    CommandLine result;
    result.exitCode = code;
    result.standardOutput = out;
    result.standardError = err;
    return result;
}

// An argument as a refusal quotes it: one short line that cannot steer the terminal.
QString echoed(const QString &argument)
{
    return QString::fromStdString(platform::shortLine(argument.toStdString()));
}

CommandLine refuse(const QString &problem, const QString &accepted)
{
    return exitWith(
        ExitBadArguments, {},
        QStringLiteral("noctavo2: %1; %2\n")
            .arg(problem,
                 QCoreApplication::translate("CommandLine", "accepted: %1").arg(accepted)));
}

struct Count
{
    int value;
    int unitCode; // 0: the stored unit
};

std::optional<Count> parseCount(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9]+)([smh]?)$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    bool fits = false;
    const qulonglong value = match.captured(1).toULongLong(&fits);
    // Too many digits for any integer is as far out of range as 3001.
    const int count = fits && value <= MaxCount ? int(value) : MaxCount + 1;
    const QString unit = match.captured(2);
    return Count{count, unit.isEmpty() ? 0 : int(QStringLiteral("smh").indexOf(unit)) + 1};
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments, const QDateTime &now)
{
    QCommandLineParser parser;
    for (const Option &option : Options) {
        QStringList names{QLatin1String(option.longName)};
        if (option.shortName)
            names.prepend(QLatin1String(option.shortName));
        QCommandLineOption qtOption(names,
                                    QCoreApplication::translate("CommandLine", option.description));
        if (option.valueName)
            qtOption.setValueName(QLatin1String(option.valueName));
        parser.addOption(qtOption);
    }
    if (!parser.parse(arguments)) {
        QString problem = echoed(parser.errorText());
        if (problem.endsWith(QLatin1Char('.')))
            problem.chop(1);
        return refuse(problem, acceptedOptions());
    }
    if (parser.isSet(QStringLiteral("help")))
        return exitWith(0, helpText());
    if (parser.isSet(QStringLiteral("version")))
        return exitWith(0, QStringLiteral("noctavo2 " NOCTAVO_VERSION "\n"));

    CommandLine result;
    RunOverrides &run = result.run;
    QStringList actions;
    for (const Option &option : Options) {
        if (option.modeCode && parser.isSet(QLatin1String(option.longName))) {
            actions << spelling(option);
            run.modeCode = option.modeCode;
        }
    }
    if (actions.size() > 1)
        return refuse(QCoreApplication::translate("CommandLine", "%1 cannot be combined")
                          .arg(actions.join(QStringLiteral(" and "))),
                      QCoreApplication::translate("CommandLine", "one action"));

    const bool force = parser.isSet(QStringLiteral("force"));
    if (force && parser.isSet(QStringLiteral("no-force")))
        return refuse(
            QCoreApplication::translate("CommandLine", "--force and --no-force cannot be combined"),
            QCoreApplication::translate("CommandLine", "one of them"));
    if (force || parser.isSet(QStringLiteral("no-force")))
        run.force = force ? 1 : 0;

    const QStringList counts = parser.positionalArguments();
    const bool at = parser.isSet(QStringLiteral("at"));
    if (counts.size() > 1 || (at && !counts.isEmpty()))
        return refuse(QCoreApplication::translate("CommandLine", "more than one count ('%1')")
                          .arg(echoed((at ? QStringList{QStringLiteral("--at")} + counts : counts)
                                          .join(QStringLiteral("', '")))),
                      QCoreApplication::translate("CommandLine", "one COUNT or one --at HH:MM"));
    if (!counts.isEmpty()) {
        const std::optional<Count> count = parseCount(counts.first());
        if (!count)
            return refuse(
                QCoreApplication::translate("CommandLine", "count '%1' not understood")
                    .arg(echoed(counts.first())),
                QCoreApplication::translate(
                    "CommandLine",
                    "a whole number from 0 to 3000, with s, m or h for its unit (45s, 10m, 2h)"));
        if (count->value > MaxCount)
            return refuse(QCoreApplication::translate("CommandLine", "count '%1' is beyond 3000")
                              .arg(echoed(counts.first())),
                          QCoreApplication::translate("CommandLine", "0 to 3000"));
        run.count = count->value;
        if (count->unitCode)
            run.unitCode = count->unitCode;
    }
    if (at) {
        const QString text = parser.value(QStringLiteral("at"));
        static const QRegularExpression pattern(
            QStringLiteral("^([01]?[0-9]|2[0-3]):([0-5][0-9])$"));
        const QRegularExpressionMatch match = pattern.match(text);
        if (!match.hasMatch())
            return refuse(QCoreApplication::translate("CommandLine", "--at '%1' not understood")
                              .arg(echoed(text)),
                          QCoreApplication::translate("CommandLine", "HH:MM, from 00:00 to 23:59"));
        const QTime time(match.captured(1).toInt(), match.captured(2).toInt());
        const QDateTime from = now.toLocalTime();
        QDate day = from.date();
        QDateTime target(day, time);
        if (target.isValid() && target <= from)
            target = QDateTime(day = day.addDays(1), time);
        // A time the clock skips when it changes has no moment to count to.
        if (!target.isValid())
            return refuse(QCoreApplication::translate(
                              "CommandLine", "--at %1 does not occur on %2: the clock skips it")
                              .arg(text, day.toString(Qt::ISODate)),
                          QCoreApplication::translate("CommandLine", "a local time that occurs"));
        // At most a day and an hour away: always within the 3000 minutes.
        run.count = int((from.msecsTo(target) + 59999) / 60000);
        run.unitCode = 2;
    }
    run.go = parser.isSet(QStringLiteral("go"));
    return result;
}
