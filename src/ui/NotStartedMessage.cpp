#include "ui/NotStartedMessage.h"

#include "platform/core/PrintableText.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// As the action boxes name them.
const char *verbOf(PowerEntry entry)
{
    switch (entry) {
    case PowerEntry::Suspend:
    case PowerEntry::Suspend_Force:
        return QT_TRANSLATE_NOOP("CTimerDlg", "suspend");
    case PowerEntry::Hibernate:
    case PowerEntry::Hibernate_Force:
        return QT_TRANSLATE_NOOP("CTimerDlg", "hibernate");
    case PowerEntry::Shutdown:
    case PowerEntry::Shutdown_Force:
        return QT_TRANSLATE_NOOP("CTimerDlg", "shut down");
    case PowerEntry::LogOff:
    case PowerEntry::LogOff_Force:
        return QT_TRANSLATE_NOOP("CTimerDlg", "log off");
    case PowerEntry::Reboot:
    case PowerEntry::Reboot_Force:
        return QT_TRANSLATE_NOOP("CTimerDlg", "reboot");
    }
    return "";
}

// logind's method behind the answer, named as it is asked.
QString canMethodOf(PowerEntry entry)
{
    switch (entry) {
    case PowerEntry::Suspend:
    case PowerEntry::Suspend_Force:
        return QStringLiteral("CanSuspend");
    case PowerEntry::Hibernate:
    case PowerEntry::Hibernate_Force:
        return QStringLiteral("CanHibernate");
    case PowerEntry::Reboot:
    case PowerEntry::Reboot_Force:
        return QStringLiteral("CanReboot");
    default:
        return QStringLiteral("CanPowerOff");
    }
}

QString text(const std::string &fromOutside)
{
    return QString::fromStdString(platform::printableLine(fromOutside));
}

QString reasonFor(const PowerOutcome &outcome, const QString &verb)
{
    if (!outcome.refusal.empty())
        return text(outcome.refusal);
    if (!outcome.blockers.empty()) {
        QStringList blockers;
        for (const platform::Inhibitor &blocker : outcome.blockers)
            blockers << text(platform::describe(blocker));
        return QCoreApplication::translate("CTimerDlg", "held by %1")
            .arg(blockers.join(QStringLiteral("; ")));
    }
    const QString answer = QString::fromStdString(outcome.canAnswer);
    const QString asked = canMethodOf(outcome.entry) + QStringLiteral(": ") + answer;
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
    const QString verb = QCoreApplication::translate("CTimerDlg", verbOf(outcome.entry));
    return QCoreApplication::translate("CTimerDlg", "Could not %1: %2.")
        .arg(verb, reasonFor(outcome, verb));
}
