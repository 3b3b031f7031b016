#include "harness/StandIns.h"

namespace harness {

namespace {

const QStringList Verbs{QStringLiteral("Suspend"), QStringLiteral("Hibernate"),
                        QStringLiteral("PowerOff"), QStringLiteral("Reboot")};

QString raising(const char *errorName, const char *message)
{
    return QStringLiteral("raise dbus.exceptions.DBusException('%1', name='%2')")
        .arg(QLatin1String(message), QLatin1String(errorName));
}

DBusMock::Service serviceOf(Desktop desktop)
{
    if (desktop == Desktop::Gnome)
        return {QStringLiteral("org.gnome.SessionManager"),
                QStringLiteral("/org/gnome/SessionManager"),
                QStringLiteral("org.gnome.SessionManager")};
    return {QStringLiteral("org.kde.Shutdown"), QStringLiteral("/Shutdown"),
            QStringLiteral("org.kde.Shutdown")};
}

} // namespace

StandInLoginManager::StandInLoginManager(const PrivateBus &systemBus)
    : DBusMock(systemBus,
               {QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                QStringLiteral("org.freedesktop.login1.Manager")},
               QStringLiteral("logind"))
{
}

void StandInLoginManager::behaveLike(Logind behaviour, const QString &onCallCode)
{
    reset();
    const auto code = [&](const QString &answer) {
        return onCallCode.isEmpty() ? answer : onCallCode + QLatin1Char('\n') + answer;
    };
    const QString accept;
    // logind 248 to 256 know only 0x01 (root checks inhibitors) and 0x02 (kexec).
    const QString refuseNewFlags =
        QStringLiteral("if args[0] & ~0x03:\n    ") +
        raising("org.freedesktop.DBus.Error.InvalidArgs", "Invalid flags parameter");
    const QString refuseAll = raising("org.freedesktop.DBus.Error.AccessDenied", "Access denied");

    for (const QString &verb : Verbs) {
        const QString withFlags = verb + QStringLiteral("WithFlags");
        switch (behaviour) {
        case Logind::Since257:
            addMethod(withFlags, QStringLiteral("t"), code(accept));
            addMethod(verb, QStringLiteral("b"), code(accept));
            break;
        case Logind::From248To256:
            addMethod(withFlags, QStringLiteral("t"), code(refuseNewFlags));
            addMethod(verb, QStringLiteral("b"), code(accept));
            break;
        case Logind::Before248:
            addMethod(verb, QStringLiteral("b"), code(accept));
            break;
        case Logind::Refusing:
            addMethod(withFlags, QStringLiteral("t"), code(refuseAll));
            addMethod(verb, QStringLiteral("b"), code(refuseAll));
            break;
        }
    }
    addMethod(QStringLiteral("TerminateSession"), QStringLiteral("s"),
              code(behaviour == Logind::Refusing ? refuseAll : accept));
}

StandInSessionManager::StandInSessionManager(const PrivateBus &sessionBus, Desktop desktop)
    : DBusMock(sessionBus, serviceOf(desktop)), m_desktop(desktop)
{
}

bool StandInSessionManager::start(QString *error)
{
    if (!DBusMock::start(error))
        return false;
    if (m_desktop == Desktop::Gnome)
        addMethod(QStringLiteral("Logout"), QStringLiteral("u"));
    else
        addMethod(QStringLiteral("logout"), QString());
    return true;
}

} // namespace harness
