/*
 * Finds out on a detached thread whether the action of an entry can happen, and shows at most one
 * message about it. check() numbers the request and starts the worker, which asks its questions
 * and posts the findings to report() on the window's thread. The object and its workers share a
 * mailbox, whose mutex guards the pointer back to the object, so a worker may outlive the window.
 */
#include "ui/ActionCheck.h"

#include "platform/ui/MessageBox.h"
#include "ui/ActionTexts.h"
#include "ui/MissingEntryText.h"
#include "ui/OutsideText.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

#include <mutex>
#include <system_error>
#include <thread>

using platform::PowerAction;

namespace {

constexpr const char *Context = "ActionCheck";

// Each query waits at most this long; Go does not wait at all.
constexpr int QueryTimeoutMs = 1000;

// A text of the action texts, in this part's context.
QString translated(const char *text)
{
    return QCoreApplication::translate(Context, text);
}

// An empty answer, or another such as "challenge", is no refusal, so a query that failed raises no
// message.
bool cannot(const std::string &answer)
{
    return answer == "na" || answer == "no";
}

// After what cannot happen at zero: another action still can.
QString goesOn()
{
    return QStringLiteral("\n\n") +
           QCoreApplication::translate(
               "ActionCheck",
               "The countdown goes on: you may choose another action while it counts.");
}

// Words every answer but "na" as a matter of permission, so it is meant for answers that cannot()
// accepts.
QString cannotMessage(PowerAction action, const std::string &answer)
{
    const QString reason =
        answer == "na" ? QCoreApplication::translate(
                             "ActionCheck", "The login manager says it is not available here.")
                       : QCoreApplication::translate("ActionCheck",
                                                     "The login manager says you may not do it.");
    return translated(textsOf(action).cannot) + QLatin1Char(' ') + reason + goesOn();
}

QString missingMessage(ModuleEntry entry, const MissingEntry &missing)
{
    return QCoreApplication::translate("ActionCheck", "Nothing will be done at zero: %1.")
               .arg(missingEntryText(missing, entry)) +
           goesOn();
}

QString heldBackMessage(PowerAction action, const std::vector<platform::Inhibitor> &blockers)
{
    // A blocker that gives no reason is shown by who it is alone, without the colon.
    const auto name = [](const platform::Inhibitor &blocker) {
        return blocker.why.empty() ? outsideText(blocker.who)
                                   : QCoreApplication::translate("ActionCheck", "%1: %2")
                                         .arg(outsideText(blocker.who), outsideText(blocker.why));
    };
    QStringList lines{translated(textsOf(action).heldBack)};
    lines << namedBlockers(blockers, name) << QString()
          << QCoreApplication::translate("ActionCheck", "Check Force Close? to override it.");
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// Where a worker leaves its findings: the check that sent it may be gone by then.
struct ActionCheck::Mailbox
{
    std::mutex mutex;
    // Null once the check is gone. Only the constructor touches it without the mutex, before a
    // worker shares the mailbox.
    ActionCheck *receiver = nullptr;
};

ActionCheck::ActionCheck(QWidget *window)
    : QObject(window), m_window(window), m_mailbox(std::make_shared<Mailbox>())
{
    m_mailbox->receiver = this;
}

ActionCheck::~ActionCheck()
{
    // Waits out a worker that is just posting. Calls already queued to this object are discarded
    // by Qt when it is destroyed.
    std::lock_guard lock(m_mailbox->mutex);
    m_mailbox->receiver = nullptr;
}

void ActionCheck::check(ModuleEntry entry)
{
    // With two checks in a row, the workers carry 1 and 2 while m_generation is 2, so report()
    // drops the first whichever finishes first.
    const unsigned generation = ++m_generation;
    const auto ask = [mailbox = m_mailbox, generation, entry] {
        const PowerAction action = rowOf(entry).action;
        const bool force = rowOf(entry).forced;
        Findings findings;
        findings.missing = missingEntry(entry);
        // A missing entry settles the matter: canPerform stays empty, which also skips the
        // question about inhibitors.
        if (!findings.missing)
            findings.canPerform = platform::canPerform(action, QueryTimeoutMs);
        // Not asked: no answer, an action that cannot happen anyway, or inhibitors forced aside.
        if (!force && !findings.canPerform.empty() && !cannot(findings.canPerform) &&
            !platform::blockingInhibitors(action, findings.blockers, QueryTimeoutMs))
            findings.blockers.clear();
        // Held across the post, so the object cannot be destroyed between the test and the call.
        // Queuing keeps report() off this thread and outside the lock.
        std::lock_guard lock(mailbox->mutex);
        if (ActionCheck *receiver = mailbox->receiver)
            QMetaObject::invokeMethod(
                receiver, [=] { receiver->report(generation, entry, findings); },
                Qt::QueuedConnection);
    };
    try {
        std::thread(ask).detach();
    } catch (const std::system_error &) {
        // No thread to ask on: say nothing, as when no one answers.
    }
}

void ActionCheck::report(unsigned generation, ModuleEntry entry, const Findings &findings)
{
    if (generation != m_generation)
        return;
    const PowerAction action = rowOf(entry).action;
    // The order matters: inhibitors are named only for an action that could otherwise happen, and
    // never for a forced one, since they were not asked for.
    if (findings.missing)
        platform::messageBox(m_window, missingMessage(entry, *findings.missing));
    else if (cannot(findings.canPerform))
        platform::messageBox(m_window, cannotMessage(action, findings.canPerform));
    else if (!findings.blockers.empty())
        platform::messageBox(m_window, heldBackMessage(action, findings.blockers));
}
