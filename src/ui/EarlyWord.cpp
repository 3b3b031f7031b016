/*
 * Finds out in the background whether the chosen action could happen at zero, and opens a message
 * box only for a missing module entry, a definite no or a blocker. check() starts a detached
 * worker that fills a Findings and posts it through the shared Mailbox; report() then runs on the
 * thread the EarlyWord lives in and picks one message. The worker never touches m_generation, it
 * carries only a copy, and report() compares the two to drop an outdated answer.
 */
#include "ui/EarlyWord.h"

#include "actions/RequestBuses.h"
#include "platform/ui/MessageBox.h"
#include "ui/MissingEntryText.h"
#include "ui/OutsideText.h"
#include "ui/PowerActionTexts.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

#include <mutex>
#include <system_error>
#include <thread>

using actions::Availability;
using actions::PowerAction;

namespace {

// Each query waits at most this long; Go does not wait at all.
constexpr int QueryTimeoutMs = 1000;

// Only a definite no counts. NeedsPassword, NoAnswer and Unrecognised give false, so the user is
// not told that something is impossible when it may still work.
bool cannot(Availability availability)
{
    return availability == Availability::NotHere || availability == Availability::No;
}

// After what cannot happen at zero: another action still can.
QString goesOn()
{
    return QStringLiteral("\n\n") +
           QCoreApplication::translate(
               "EarlyWord",
               "The countdown goes on: you may choose another action while it counts.");
}

QString cannotMessage(PowerAction action, Availability availability)
{
    const QString reason =
        availability == Availability::NotHere
            ? QCoreApplication::translate("EarlyWord",
                                          "The login manager says it is not available here.")
            : QCoreApplication::translate("EarlyWord", "The login manager says you may not do it.");
    return textsOf(action).cannot.text() + QLatin1Char(' ') + reason + goesOn();
}

QString missingMessage(ModuleEntry entry, const MissingEntry &missing)
{
    return QCoreApplication::translate("EarlyWord", "Nothing will be done at zero: %1.")
               .arg(missingEntryText(missing, entry)) +
           goesOn();
}

QString heldBackMessage(PowerAction action, const std::vector<actions::Inhibitor> &blockers)
{
    const auto name = [](const actions::Inhibitor &blocker) {
        // Both texts go in with a single arg() call: with chained calls, a "%2" inside the
        // blocker's own name would be taken for a placeholder.
        return blocker.why.empty() ? blockerName(blocker)
                                   : QCoreApplication::translate("EarlyWord", "%1: %2")
                                         .arg(blockerName(blocker), outsideText(blocker.why));
    };
    QStringList lines{textsOf(action).heldBack.text()};
    // The empty string becomes a blank line between the blockers and the hint once the lines are
    // joined.
    lines << namedBlockers(blockers, name) << QString()
          << QCoreApplication::translate("EarlyWord", "Check Force Close? to override it.");
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// Where a worker leaves its findings: the check that sent it may be gone by then.
struct EarlyWord::Mailbox
{
    std::mutex mutex;
    EarlyWord *receiver = nullptr;
};

EarlyWord::EarlyWord(QWidget *window)
    : QObject(window), m_window(window), m_mailbox(std::make_shared<Mailbox>())
{
    m_mailbox->receiver = this;
}

EarlyWord::~EarlyWord()
{
    // The worker posts under this same lock. Either it has posted already, and Qt drops the queued
    // call along with the object, or it finds null afterwards and posts nothing.
    std::lock_guard lock(m_mailbox->mutex);
    m_mailbox->receiver = nullptr;
}

void EarlyWord::check(ModuleEntry entry)
{
    const unsigned generation = ++m_generation;
    // Does not capture this, because the worker may outlive the object; its copy of the shared_ptr
    // keeps the mailbox alive until it is done.
    const auto ask = [mailbox = m_mailbox, generation, entry] {
        const PowerAction action = factsOf(entry).action;
        const bool force = isForced(entry);
        Findings findings;
        actions::RequestBuses buses; // one connection to each bus for all the questions
        findings.missing = missingEntry(entry);
        // With an entry missing, availability stays NoAnswer, which makes the condition below skip
        // the inhibitors as well.
        if (!findings.missing)
            findings.availability = actions::availabilityOf(action, QueryTimeoutMs, buses);
        // Not asked: no answer, an action that cannot happen anyway, or inhibitors forced aside.
        if (!force && findings.availability != Availability::NoAnswer &&
            !cannot(findings.availability) &&
            !actions::blockingInhibitors(action, findings.blockers, QueryTimeoutMs, buses))
            findings.blockers.clear();
        // Taken only after the slow queries, so a destructor waiting for it is held up by the post
        // alone, not by the bus.
        std::lock_guard lock(mailbox->mutex);
        if (EarlyWord *receiver = mailbox->receiver)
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

void EarlyWord::report(unsigned generation, ModuleEntry entry, const Findings &findings)
{
    // If check() sent generation 1 and forget() has since made it 2, the report carrying 1 ends
    // here without a message.
    if (generation != m_generation)
        return;
    const PowerAction action = factsOf(entry).action;
    if (findings.missing)
        platform::messageBox(m_window, missingMessage(entry, *findings.missing));
    else if (cannot(findings.availability))
        platform::messageBox(m_window, cannotMessage(action, findings.availability));
    else if (!findings.blockers.empty())
        platform::messageBox(m_window, heldBackMessage(action, findings.blockers));
}
