/*
 * Finds the countdowns that answer on the session bus, asks each for its state or to pause, and
 * prints what they say. Names are listed first, then each owner is checked, and the calls go out
 * only to the unique connection names which that check returned. One list of Asked records carries
 * the work: the ownership check supplies name and owner, askEach fills in the outcome, and the
 * closing loop turns it into text. Countdown lines go to stdout, complaints to stderr.
 */
#include "app/RunningCountdowns.h"

#include "actions/PowerActionTable.h"
#include "app/CountdownOwner.h"
#include "platform/core/BusConnection.h"
#include "platform/core/BusWait.h"
#include "platform/ui/SleepWatch.h"
#include "ui/CountdownBus.h"
#include "ui/CountdownText.h"
#include "ui/OutsideText.h"
#include "ui/PowerActionTexts.h"
#include "ui/TimeUnit.h"
#include "ui/WaitingText.h"
#include "ui/ZeroTime.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include <systemd/sd-bus.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using countdownbus::State;

namespace {

// Each program's answer; one that does not answer in time is left out.
constexpr uint64_t AnswerTimeoutUsec = 2 * 1000000ull;

// While state is empty, the two flags choose the complaint. Neither flag set covers a timeout, an
// error other than access denied, and a reply that could not be read.
struct Asked
{
    std::string name;
    CountdownOwner owner;
    std::optional<State> state;
    bool refused = false;
    bool unasked = false; // the question could not be made or sent
};

void printLine(FILE *stream, const QString &line)
{
    // The text is an argument and not the format, so a percent sign in it is printed as it stands.
    std::fprintf(stream, "%s\n", line.toLocal8Bit().constData());
}

// The names on the bus that a running program of ours answers under.
std::optional<std::vector<std::string>> countdownNames(platform::bus::Connection &bus)
{
    std::vector<std::string> names;
    if (!bus.listNames("ListNames", names).accepted())
        return std::nullopt;
    const std::string_view prefix = countdownbus::NamePrefix;
    // substr clamps to the length of the name, so one shorter than the prefix compares unequal and
    // is dropped.
    std::erase_if(names, [prefix](const std::string &name) {
        return std::string_view(name).substr(0, prefix.size()) != prefix;
    });
    // The order is by bytes, not by number: a name ending in 1000 comes before one ending in 999.
    std::sort(names.begin(), names.end());
    return names;
}

// From the owner checked, or a refusal by the bus itself.
void take(Asked &asked, sd_bus_message *answer)
{
    // A missing answer, or one from another sender, leaves the record untouched, and silenceText
    // then reports that the program did not answer.
    if (!answer || (!platform::isFrom(answer, asked.owner.connection) &&
                    !platform::isFrom(answer, platform::bus::Driver)))
        return;
    // With a null name the test matches any error; the second test narrows it to access denied.
    if (sd_bus_message_is_method_error(answer, nullptr)) {
        asked.refused = sd_bus_message_is_method_error(answer, SD_BUS_ERROR_ACCESS_DENIED);
        return;
    }
    // The state is kept only if the whole read succeeds, so a malformed reply never shows as a
    // half-filled countdown.
    if (State state; countdownbus::read(answer, state) >= 0)
        asked.state = state;
}

// All asked at once, each at the owner checked; one that has not answered
// within the bound is left out.
void askEach(sd_bus *bus, std::vector<Asked> &programs, const char *method)
{
    // Holds one entry for each program, in the same order, so that calls[i] belongs to programs[i]
    // below.
    std::vector<std::unique_ptr<platform::bus::PendingCall>> calls;
    for (Asked &asked : programs) {
        sd_bus_message *call = nullptr;
        if (sd_bus_message_new_method_call(bus, &call, asked.owner.connection.c_str(),
                                           countdownbus::Path, countdownbus::Interface,
                                           method) < 0) {
            asked.unasked = true;
            // The null entry keeps the two lists in step; the wait counts it as answered and the
            // last loop skips it.
            calls.push_back(nullptr);
            continue;
        }
        calls.push_back(std::make_unique<platform::bus::PendingCall>(bus, call, AnswerTimeoutUsec));
        sd_bus_message_unref(call);
        // Only a call the bus would not take is answered before the bus is read.
        asked.unasked = calls.back()->answered();
    }
    // One deadline serves all the calls: five silent programs cost about two seconds, not ten. The
    // wait ends early once nothing is outstanding.
    platform::processUntil(bus, platform::monotonicUsec() + AnswerTimeoutUsec, [&calls] {
        return std::all_of(calls.begin(), calls.end(),
                           [](const auto &call) { return !call || call->answered(); });
    });
    for (size_t i = 0; i < programs.size(); ++i) {
        if (!calls[i])
            continue;
        sd_bus_message *answer = calls[i]->takeAnswer();
        take(programs[i], answer);
        sd_bus_message_unref(answer);
    }
}

// The option name comes from another process. One found in the table gets its translated verb; an
// unknown one is still shown, but through outsideText.
QString actionText(const std::string &optionName)
{
    if (optionName.empty())
        return QCoreApplication::translate("RunningCountdowns", "no action");
    for (const actions::PowerActionFacts &facts : actions::PowerActionTable) {
        if (optionName == facts.optionName)
            return textsOf(facts.action).verb.text();
    }
    return outsideText(optionName);
}

QString leftText(const State &state)
{
    // An empty text means that the unit could not be worded; the fallback shows the number and the
    // unit's name as the program sent them.
    if (const QString left = countdowntext::left(state.left, timeunit::codeForName(state.unit));
        !left.isEmpty())
        return left;
    return QCoreApplication::translate("RunningCountdowns", "%1 %2 left")
        .arg(QString::number(state.left), outsideText(state.unit));
}

// The time of day, and the day too when zero is not today.
QString zeroText(int64_t zeroUnixTime)
{
    const QDateTime zero = QDateTime::fromSecsSinceEpoch(zeroUnixTime);
    // With today as the day, a zero at 23:30 tonight shows the time alone, while one at 00:10
    // tomorrow shows its date too.
    if (zero.date() == platform::SleepWatch::wallNow().date())
        return zerotime::timeOfDay(zero);
    return QLocale().toString(zero, QLocale::ShortFormat);
}

// "4242: shut down, forced; 42 minutes left, zero at 23:30", or what it
// waits for: "4242: shut down, forced; Waiting: firefox ends"
QString describe(uint32_t busPid, const State &state)
{
    // The number becomes a string here because the arg() that takes several values at once accepts
    // strings only. Filling all the places in one call also keeps a "%1" inside another program's
    // text from being taken for a placeholder.
    const QString pid = QString::number(busPid);
    const QString action = actionText(state.action);
    const QString force = state.forced ? QCoreApplication::translate("RunningCountdowns", "forced")
                                       : QCoreApplication::translate("RunningCountdowns", "plain");
    // Waiting is tested before the time left, so a program that waits is described by its
    // condition even if it also sent a count.
    if (!state.waiting.empty())
        return QCoreApplication::translate("RunningCountdowns", "%1: %2, %3; %4")
            .arg(pid, action, force, waitingText(state.standing));
    // A zeroUnixTime of 0 means that no moment is known; without this test the line would show a
    // time in 1970.
    if (!state.zeroUnixTime)
        return QCoreApplication::translate("RunningCountdowns", "%1: %2, %3; %4")
            .arg(pid, action, force, leftText(state));
    return QCoreApplication::translate("RunningCountdowns", "%1: %2, %3; %4, zero at %5")
        .arg(pid, action, force, leftText(state), zeroText(state.zeroUnixTime));
}

// Why a program of ours said nothing of its countdown.
QString silenceText(const Asked &asked)
{
    const QString shown = outsideText(asked.name);
    // Tested first: for a question that never went out, neither a refusal nor a silence would be
    // the right reason.
    if (asked.unasked)
        return QCoreApplication::translate("RunningCountdowns", "%1 could not be asked").arg(shown);
    if (asked.refused)
        return QCoreApplication::translate("RunningCountdowns", "%1 refused the request")
            .arg(shown);
    return QCoreApplication::translate("RunningCountdowns", "%1 did not answer").arg(shown);
}

} // namespace

int askRunningCountdowns(RemoteCommand command)
{
    platform::bus::Connection bus(platform::bus::Connection::Bus::Session, AnswerTimeoutUsec);
    // A bus that connects but cannot list its names ends the same way as no bus at all.
    const std::optional<std::vector<std::string>> names =
        bus.connected() ? countdownNames(bus) : std::nullopt;
    if (!names) {
        printLine(stderr, QStringLiteral("noctavo2: ") +
                              QCoreApplication::translate("RunningCountdowns",
                                                          "no session bus to find countdowns on"));
        return 1;
    }
    // Only a countdown of this user's is asked at all: what another program
    // holding such a name would answer counts for nothing.
    std::vector<Asked> programs;
    const ThisProgram self;
    for (const std::string &name : *names) {
        const CountdownOwner owner = ownerOf(bus, name, self);
        if (owner.ours) {
            programs.push_back(Asked{name, owner, std::nullopt, false});
            continue;
        }
        // The owner's pid picks the wording: it stays 0 when the bus did not give one, for
        // instance because the name was released after the listing.
        const QString shown = outsideText(name);
        printLine(
            stderr,
            QStringLiteral("noctavo2: ") +
                (owner.pid
                     ? QCoreApplication::translate("RunningCountdowns",
                                                   "%1 is held by process %2, which is not a "
                                                   "countdown of yours: not asked")
                           .arg(shown)
                           .arg(owner.pid)
                     : QCoreApplication::translate(
                           "RunningCountdowns", "%1 is not held by a countdown of yours: not asked")
                           .arg(shown)));
    }
    const bool cancel = command == RemoteCommand::Cancel;
    // Both methods are answered with the same kind of state, so everything after this call is
    // shared by the two commands.
    askEach(bus.get(), programs, cancel ? "Pause" : "Status");

    int found = 0;
    bool unknown = false; // one did not say whether it counts
    for (const Asked &asked : programs) {
        // A program without a state may still be counting, so it is reported and also holds back
        // the "No countdown" line below.
        if (!asked.state) {
            unknown = true;
            printLine(stderr, QStringLiteral("noctavo2: ") + silenceText(asked));
        } else if (asked.state->counting || !asked.state->waiting.empty()) {
            const QString line = describe(asked.owner.pid, *asked.state);
            printLine(stdout,
                      cancel
                          ? QCoreApplication::translate("RunningCountdowns", "Paused %1").arg(line)
                          : line);
            ++found;
        }
    }
    // Said only when every program asked has answered and none counts or waits, or when there was
    // none to ask.
    if (!found && !unknown)
        printLine(
            stdout,
            cancel ? QCoreApplication::translate("RunningCountdowns",
                                                 "No countdown is running: nothing was paused.")
                   : QCoreApplication::translate("RunningCountdowns", "No countdown is running."));
    // A silent program does not alter the status: one found and one silent gives 0, one silent
    // alone gives 1.
    return found ? 0 : 1;
}
