#include "ui/NotStartedMessage.h"

#include "platform/core/PowerRequest.h"
#include "ui/ActionTexts.h"
#include "ui/OutsideText.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The login manager's answer, or the blockers the core named: at most
// platform::NamedBlockers of them, each of two short parts.
constexpr std::size_t RefusalLength = (2 * platform::NamedBlockers + 1) * platform::LineLength;

QString reasonFor(const PowerOutcome &outcome, const QString &verb)
{
    if (!outcome.refusal.empty())
        return outsideText(outcome.refusal, RefusalLength);
    if (!outcome.blockers.empty()) {
        const auto name = [](const platform::Inhibitor &blocker) {
            return QString::fromStdString(platform::describe(blocker));
        };
        return QCoreApplication::translate("CTimerDlg", "held by %1")
            .arg(namedBlockers(outcome.blockers, name).join(QStringLiteral("; ")));
    }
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
