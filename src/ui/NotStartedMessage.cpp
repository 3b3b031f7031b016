#include "ui/NotStartedMessage.h"

#include "platform/core/PowerRequest.h"
#include "ui/ActionTexts.h"
#include "ui/MissingEntryText.h"
#include "ui/OutsideText.h"

#include <QCoreApplication>
#include <QStringList>

using platform::RequestOutcome;

namespace {

QString heldBy(const std::vector<platform::Inhibitor> &blockers, std::size_t unlisted)
{
    const auto name = [](const platform::Inhibitor &blocker) {
        return QString::fromStdString(platform::describe(blocker));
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
    if (const QString said = outsideText(request.errorText, 2 * platform::LineLength);
        !said.isEmpty())
        reason = QCoreApplication::translate("CTimerDlg", "%1 (the login manager said: %2)")
                     .arg(reason, said);
    return reason;
}

QString requestFailure(const RequestOutcome &request, const QString &verb)
{
    switch (request.kind) {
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

QString reasonFor(const PowerOutcome &outcome, const QString &verb)
{
    if (outcome.kind == PowerOutcome::Kind::NothingCalled)
        return missingEntryText(outcome.missing, outcome.entry);
    if (outcome.request && !outcome.request->accepted())
        return requestFailure(*outcome.request, verb);
    if (!outcome.blockers.empty())
        return heldBy(outcome.blockers, 0);
    const QString answer = QString::fromStdString(outcome.canAnswer);
    const QString asked =
        QString::fromStdString(platform::canMethodOf(rowOf(outcome.entry).action)) +
        QStringLiteral(": ") + answer;
    if (answer == QLatin1String("na"))
        return QCoreApplication::translate("CTimerDlg", "this system cannot %1 (%2)")
            .arg(verb, asked);
    if (answer == QLatin1String("no"))
        return QCoreApplication::translate("CTimerDlg", "this user may not %1 (%2)")
            .arg(verb, asked);
    if (answer == QLatin1String("challenge"))
        return QCoreApplication::translate("CTimerDlg",
                                           "it needs an authorisation that was not given (%1)")
            .arg(asked);
    return QCoreApplication::translate("CTimerDlg", "the system did not start to %1").arg(verb);
}

} // namespace

QString notStartedMessage(const PowerOutcome &outcome)
{
    const QString verb =
        QCoreApplication::translate("CTimerDlg", textsOf(rowOf(outcome.entry).action).verb);
    return QCoreApplication::translate("CTimerDlg", "Could not %1: %2.")
        .arg(verb, reasonFor(outcome, verb));
}
