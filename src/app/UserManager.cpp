/*
 * Asks the user's systemd manager, over the session bus, to reread its units and to start or stop
 * a timer. Each request opens its own connection with the same time limit, and its reply is
 * reduced to one of four outcomes.
 */
#include "app/UserManager.h"

#include "platform/core/BusConnection.h"

namespace schedules {

namespace {

namespace bus = platform::bus;

// A reload reads every unit of the user's again: it may take a moment.
constexpr int AnswerTimeoutMs = 10000;

bus::Method manager(const char *member)
{
    return {bus::Systemd1, bus::Systemd1Path, bus::Systemd1Manager, member};
}

ManagerReply fromReply(const bus::Reply &reply)
{
    if (reply.accepted())
        return {ManagerReply::Outcome::Done, {}};
    // No bus, or nobody owning the manager's name, is kept apart from failure and carries no
    // problem text.
    if (reply.noBus || reply.unowned())
        return {ManagerReply::Outcome::NoManager, {}};
    return {
        reply.timedOut() ? ManagerReply::Outcome::NoAnswer : ManagerReply::Outcome::Failed,
        QString::fromStdString(reply.name.empty() ? reply.text : reply.name + ": " + reply.text)};
}

} // namespace

ManagerReply reloadAndStart(const QString &timer)
{
    bus::Connection session(bus::Connection::Bus::Session, bus::usecFromMs(AnswerTimeoutMs));
    const ManagerReply reloaded = fromReply(session.call(manager("Reload"), ""));
    // systemd must have read a new timer before it can start it, so a failed reload ends here.
    if (reloaded.outcome != ManagerReply::Outcome::Done)
        return reloaded;
    // "ss" announces two strings: the unit and the job mode, where "replace" lets this job
    // displace a conflicting queued one.
    return fromReply(
        session.call(manager("StartUnit"), "ss", timer.toUtf8().constData(), "replace"));
}

ManagerReply stop(const QString &timer)
{
    bus::Connection session(bus::Connection::Bus::Session, bus::usecFromMs(AnswerTimeoutMs));
    const bus::Reply reply =
        session.call(manager("StopUnit"), "ss", timer.toUtf8().constData(), "replace");
    // Not loaded is as stopped as it gets.
    if (reply.is(bus::Systemd1NoSuchUnit))
        return {ManagerReply::Outcome::Done, {}};
    return fromReply(reply);
}

ManagerReply reload()
{
    bus::Connection session(bus::Connection::Bus::Session, bus::usecFromMs(AnswerTimeoutMs));
    return fromReply(session.call(manager("Reload"), ""));
}

} // namespace schedules
