/*
 * Builds the sentence that tells the user why the action at zero did not happen.
 * notStartedMessage() supplies the frame and the translated verb, reasonFor() picks the most
 * specific cause the outcome holds, and requestFailure() and refusedBecause() break down a request
 * that was not accepted. The reasons are clauses without a capital or a full stop, since they are
 * set after the colon of the frame.
 */
#include "ui/NotStartedMessage.h"

#include "actions/PowerRequest.h"
#include "ui/MissingEntryText.h"
#include "ui/OutsideText.h"
#include "ui/PowerActionTexts.h"

#include <QCoreApplication>
#include <QStringList>

using actions::Availability;
using actions::RequestOutcome;

namespace {

// Gives, for example, "held by A (reason); B", where B stated no reason. The unlisted count is for
// blockers known only by number, and namedBlockers() adds it to its "and N more".
QString heldBy(const std::vector<actions::Inhibitor> &blockers, std::size_t unlisted)
{
    const auto name = [](const actions::Inhibitor &blocker) {
        return blocker.why.empty() ? blockerName(blocker)
                                   : QCoreApplication::translate("CTimerDlg", "%1 (%2)")
                                         .arg(blockerName(blocker), outsideText(blocker.why));
    };
    return QCoreApplication::translate("CTimerDlg", "held by %1")
        .arg(namedBlockers(blockers, name, unlisted).join(QStringLiteral("; ")));
}

// No bus, or no login manager on it.
QString unreachable()
{
    return QCoreApplication::translate("CTimerDlg", "cannot reach the system's login manager");
}

// What the login manager's refusal means, in words; its own text follows
// where it may say more than its kind.
QString refusedBecause(const RequestOutcome &request, const QString &verb)
{
    QString reason;
    // The cases that return are complete as they stand. Those that break go on to have the login
    // manager's own words added, where there are any.
    switch (request.refusal()) {
    case RequestOutcome::Refusal::Unreachable:
        return unreachable();
    case RequestOutcome::Refusal::NotUnderstood:
        return QCoreApplication::translate(
            "CTimerDlg", "the system's login manager does not understand the request");
    case RequestOutcome::Refusal::NotSupported:
        return QCoreApplication::translate("CTimerDlg", "this system cannot %1").arg(verb);
    case RequestOutcome::Refusal::NotAllowed:
        reason = QCoreApplication::translate("CTimerDlg",
                                             "the system refused it: you may not do this here");
        break;
    case RequestOutcome::Refusal::NeedsPassword:
        reason = QCoreApplication::translate(
            "CTimerDlg", "the system refused it: it needs a password, and none could be asked for");
        break;
    case RequestOutcome::Refusal::Busy:
        reason = QCoreApplication::translate("CTimerDlg",
                                             "another shutdown or sleep is already under way");
        break;
    case RequestOutcome::Refusal::Other:
        reason = QCoreApplication::translate("CTimerDlg", "the system refused it");
        break;
    }
    // Only the bus's own error says something of the login manager; our
    // account of a failure on the way is for standard error.
    if (const QString said = outsideText(request.errorText, 2 * platform::LineLength);
        !request.errorName.empty() && !said.isEmpty())
        reason = QCoreApplication::translate("CTimerDlg", "%1 (the login manager said: %2)")
                     .arg(reason, said);
    // A NotAllowed refusal with both an error name and a text reads "the system refused it: you
    // may not do this here (the login manager said: …)"; if either is empty, the plain reason
    // stands alone.
    return reason;
}

QString requestFailure(const RequestOutcome &request, const QString &verb)
{
    switch (request.kind) {
    // Falls through to the empty string at the end, as there is no failure to explain; reasonFor()
    // calls this only when accepted() is false.
    case RequestOutcome::Kind::Accepted:
        break;
    case RequestOutcome::Kind::Refused:
        return refusedBecause(request, verb);
    case RequestOutcome::Kind::HeldBack:
        return heldBy(request.blockers, request.unlistedBlockers);
    case RequestOutcome::Kind::NoBus:
        return unreachable();
    case RequestOutcome::Kind::NoAnswer:
        return QCoreApplication::translate("CTimerDlg",
                                           "the system's login manager did not answer in time");
    }
    return {};
}

// The order of the tests is the order of precedence: what was never called comes first, then the
// failed request, then blockers, and the availability only when none of these explains it.
QString reasonFor(const ZeroOutcome &outcome, const QString &verb)
{
    if (outcome.kind == ZeroOutcome::Kind::NothingCalled)
        return missingEntryText(outcome.missing, outcome.entry);
    if (outcome.request && !outcome.request->accepted())
        return requestFailure(*outcome.request, verb);
    // With 0 unlisted, any "and N more" counts only entries of this list.
    if (!outcome.blockers.empty())
        return heldBy(outcome.blockers, 0);
    switch (outcome.availability) {
    case Availability::NotHere:
        return QCoreApplication::translate("CTimerDlg", "this system cannot %1").arg(verb);
    case Availability::No:
        return QCoreApplication::translate("CTimerDlg", "this user may not %1").arg(verb);
    case Availability::NeedsPassword:
        return QCoreApplication::translate("CTimerDlg",
                                           "it needs an authorisation that was not given");
    // None of these three answers explains the failure, so they share the general sentence below.
    case Availability::Yes:
    case Availability::NoAnswer:
    case Availability::Unrecognised:
        break;
    }
    return QCoreApplication::translate("CTimerDlg", "the system did not start to %1").arg(verb);
}

} // namespace

// The verb is used twice, in the frame and in some of the reasons. Reboot with no request, no
// blockers and NotHere gives "Could not reboot: this system cannot reboot."
QString notStartedMessage(const ZeroOutcome &outcome)
{
    const QString verb = textsOf(factsOf(outcome.entry).action).verb.text();
    return QCoreApplication::translate("CTimerDlg", "Could not %1: %2.")
        .arg(verb, reasonFor(outcome, verb));
}
