/*
 * Plays the desktop and system services that the program under test talks to over D-Bus, each as a
 * mock on a private bus. The classes derive from DBusMock: their start() brings the mock up and
 * then adds methods whose answers are short pieces of Python, so those methods exist only once the
 * mock runs. What the program did is read back from the mock's call log, as texts or as method and
 * arguments. Impostor is no mock but a bus connection of its own, which imitates a service's
 * signals or takes its name. The free functions say which calls a login manager of a given
 * behaviour should see, and pick the requests out of a log.
 */
#include "harness/StandIns.h"

#include "harness/PrivateBus.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSaveFile>
#include <QThread>

namespace harness {

namespace {

// behaveLike() adds its methods for each of these; the first two count as sleep there, the others
// as shutdown.
const QStringList Verbs{QStringLiteral("Suspend"), QStringLiteral("Hibernate"),
                        QStringLiteral("PowerOff"), QStringLiteral("Reboot")};

// One Python statement for a method body. Both texts go between single quotes as they stand, so
// they must hold no quote or backslash.
QString raising(const char *errorName, const char *message)
{
    return QStringLiteral("raise dbus.exceptions.DBusException('%1', name='%2')")
        .arg(QLatin1String(message), QLatin1String(errorName));
}

// A Python literal of any text: what is not printable ASCII goes by its code point.
QString pythonString(const QString &text)
{
    // toUcs4() yields whole code points, so a character outside the BMP becomes one escape, not
    // two surrogates. Python's \U takes exactly eight hex digits, hence the zero padding: é
    // becomes \U000000e9, a quote \U00000027. A newline is escaped too, so the literal stays on
    // one line of the generated code.
    QString literal = QStringLiteral("'");
    for (const char32_t c : text.toUcs4()) {
        if (c >= 0x20 && c < 0x7F && c != '\\' && c != '\'')
            literal += QChar(c);
        else
            literal += QStringLiteral("\\U%1").arg(uint(c), 8, 16, QLatin1Char('0'));
    }
    return literal + QLatin1Char('\'');
}

DBusMock::Service serviceOf(Desktop desktop)
{
    switch (desktop) {
    case Desktop::Gnome:
        return {QStringLiteral("org.gnome.SessionManager"),
                QStringLiteral("/org/gnome/SessionManager"),
                QStringLiteral("org.gnome.SessionManager")};
    case Desktop::Kde:
        break;
    case Desktop::Xfce:
        return {QStringLiteral("org.xfce.SessionManager"),
                QStringLiteral("/org/xfce/SessionManager"),
                QStringLiteral("org.xfce.Session.Manager")};
    case Desktop::Lxqt:
        return {QStringLiteral("org.lxqt.session"), QStringLiteral("/LXQtSession"),
                QStringLiteral("org.lxqt.session")};
    }
    // KDE leaves the switch by break and is answered here, so that the function returns on each
    // path while the switch needs no default.
    return {QStringLiteral("org.kde.Shutdown"), QStringLiteral("/Shutdown"),
            QStringLiteral("org.kde.Shutdown")};
}

// Each desktop's methods that end the session, by name and in-signature: GNOME's
// Shutdown() and Reboot() are there, so that a call the program must not make shows.
QList<QPair<QString, QString>> endingMethodsOf(Desktop desktop)
{
    switch (desktop) {
    case Desktop::Gnome:
        return {{"Logout", "u"}, {"Shutdown", ""}, {"Reboot", ""}};
    case Desktop::Kde:
        break;
    case Desktop::Xfce:
        return {{"Logout", "bb"}, {"Shutdown", "b"}, {"Restart", "b"}};
    case Desktop::Lxqt:
        return {{"logout", ""}, {"reboot", ""}, {"powerOff", ""}};
    }
    return {{"logout", ""}, {"logoutAndShutdown", ""}, {"logoutAndReboot", ""}};
}

} // namespace

// For "PowerOff" forced, From248To256 gives PowerOffWithFlags(16), then PowerOffWithFlags(0);
// Since257 gives the first alone. Refusing and Silent share the path of Since257: a refusal with
// AccessDenied or a missing signal adds no further call. The texts must match the mock's call
// texts letter for letter, so the flags are in decimal: 16 is 0x10.
QStringList ladderCalls(Logind behaviour, const QString &verb, bool forced)
{
    if (behaviour == Logind::Before248)
        return forced ? QStringList{verb + QStringLiteral("(true)")}
                      : QStringList{QStringLiteral("ListInhibitors()"),
                                    verb + QStringLiteral("(true)")};
    // A plain request sends flag 0x01, which both 248 to 256 and later versions accept, so it
    // needs no second try.
    if (!forced)
        return {QStringLiteral("ListInhibitors()"), verb + QStringLiteral("WithFlags(1)")};
    QStringList calls{verb + QStringLiteral("WithFlags(16)")};
    if (behaviour == Logind::From248To256)
        calls << verb + QStringLiteral("WithFlags(0)");
    return calls;
}

StandInLoginManager::StandInLoginManager(const PrivateBus &systemBus)
    : DBusMock(systemBus,
               {QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                QStringLiteral("org.freedesktop.login1.Manager")},
               QStringLiteral("logind"))
{
}

void StandInLoginManager::behaveLike(Logind behaviour, const QString &onCallCode)
{
    // The locks are let go before the reset. The reset must come before the methods are added:
    // Before248 adds no WithFlags method, and one left from an earlier behaviour would answer in
    // its place.
    releaseInhibitors();
    reset();
    // Puts the caller's Python ahead of the answer, so that it runs even when the answer then
    // raises an error. The newline makes them separate statements, so onCallCode must start and
    // end at the outermost indentation.
    const auto code = [&](const QString &answer) {
        return onCallCode.isEmpty() ? answer : onCallCode + QLatin1Char('\n') + answer;
    };
    // logind 248 to 256 know only 0x01 (root checks inhibitors) and 0x02 (kexec).
    const QString refuseNewFlags =
        QStringLiteral("if args[0] & ~0x03:\n    ") +
        raising("org.freedesktop.DBus.Error.InvalidArgs", "Invalid flags parameter");
    const QString refuseAll = raising("org.freedesktop.DBus.Error.AccessDenied", "Access denied");

    for (const QString &verb : Verbs) {
        const QString withFlags = verb + QStringLiteral("WithFlags");
        const bool sleeps = verb == QLatin1String("Suspend") || verb == QLatin1String("Hibernate");
        // Empty for Silent: the call still gets its reply, but no signal follows, which is all
        // that sets it apart from Since257.
        const QString accept =
            behaviour == Logind::Silent
                ? QString()
                : QStringLiteral("self.EmitSignal('org.freedesktop.login1.Manager', "
                                 "'%1', 'b', [True])")
                      .arg(sleeps ? "PrepareForSleep" : "PrepareForShutdown");
        switch (behaviour) {
        case Logind::Since257:
        case Logind::Silent:
            addMethod(withFlags, QStringLiteral("t"), code(accept));
            addMethod(verb, QStringLiteral("b"), code(accept));
            break;
        case Logind::From248To256:
            addMethod(withFlags, QStringLiteral("t"),
                      code(refuseNewFlags + QLatin1Char('\n') + accept));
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
    // Ending a session is announced by no signal, so apart from Refusing the body is onCallCode or
    // nothing.
    addMethod(QStringLiteral("TerminateSession"), QStringLiteral("s"),
              code(behaviour == Logind::Refusing ? refuseAll : QString()));
}

// The answer goes between quotes as it stands, so it must be plain text such as yes, no or
// challenge.
void StandInLoginManager::answerCan(const QString &verb, const QString &answer)
{
    addMethod(QStringLiteral("Can") + verb, QString(), QStringLiteral("ret = '%1'").arg(answer),
              QStringLiteral("s"));
}

bool StandInLoginManager::inhibit(const QString &what, const QString &who, const QString &why,
                                  const QString &mode)
{
    const QDBusMessage answer = callService(QStringLiteral("Inhibit"), {what, who, why, mode});
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
        return false;
    // The descriptor is the lock: the copy in this list keeps the pipe open after the reply
    // message is gone, and the lock lasts as long as it does.
    m_inhibitors << answer.arguments().constFirst().value<QDBusUnixFileDescriptor>();
    return m_inhibitors.constLast().isValid();
}

// Returns at once when no lock was taken through inhibit(). When the mock is not running the
// descriptors stay in the list, since nobody could confirm the release. Otherwise it asks every 10
// ms for up to 5 seconds, then warns and returns without failing.
void StandInLoginManager::releaseInhibitors()
{
    if (m_inhibitors.isEmpty() || !isRunning())
        return;
    m_inhibitors.clear(); // closing its end is what ends an inhibitor
    // The stand-in drops them once it sees the pipes close.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 5000) {
        const QDBusMessage list = callService(QStringLiteral("ListInhibitors"));
        // Must be const: QDBusArgument overloads its begin and end functions, and only the const
        // ones read.
        const QDBusArgument inhibitors = list.arguments().value(0).value<QDBusArgument>();
        inhibitors.beginArray();
        const bool none = inhibitors.atEnd();
        inhibitors.endArray();
        if (none)
            return;
        QThread::msleep(10);
    }
    qWarning("the stand-in login manager still lists inhibitors");
}

// Python repeats the one-entry list, so 3 copies give three equal entries and 0 an empty list. The
// signature is given, as an empty list would not tell its element type. The entry has uid before
// pid, as logind lists them, while the parameters have pid first.
void StandInLoginManager::listInhibitors(const QString &what, const QString &who,
                                         const QString &why, int copies, uint pid, uint uid)
{
    addMethod(QStringLiteral("ListInhibitors"), QString(),
              QStringLiteral("ret = [(%1, %2, %3, 'block', %4, %5)] * %6")
                  .arg(pythonString(what), pythonString(who), pythonString(why))
                  .arg(uid)
                  .arg(pid)
                  .arg(copies),
              QStringLiteral("a(ssssuu)"));
}

QStringList StandInLoginManager::heldInhibitors() const
{
    QStringList held;
    const QDBusMessage list = callService(QStringLiteral("ListInhibitors"));
    const QDBusArgument inhibitors = list.arguments().value(0).value<QDBusArgument>();
    inhibitors.beginArray();
    while (!inhibitors.atEnd()) {
        QString what, who, why, mode;
        uint uid = 0, pid = 0;
        inhibitors.beginStructure();
        // All six fields are read in the order of the signature ssssuu, although uid and pid are
        // left out of the text. An entry reads like "sleep, who, why, delay".
        inhibitors >> what >> who >> why >> mode >> uid >> pid;
        inhibitors.endStructure();
        held << QStringList{what, who, why, mode}.join(QStringLiteral(", "));
    }
    inhibitors.endArray();
    return held;
}

// behaveLike() only ever sends true by itself; the false that marks the end of a sleep has to be
// sent from here.
void StandInLoginManager::announce(const QString &signal, bool starting)
{
    emitSignal(signal, QStringLiteral("b"), {starting});
}

// Works on its own copy of the list. The pattern is tied to the start and to the opening bracket,
// so a whole method name has to match: of "ListInhibitors()" and "PowerOff(true)" the second
// remains.
QStringList requestsAmong(QStringList calls)
{
    static const QRegularExpression question(
        QStringLiteral("^(Can[A-Za-z]+|ListInhibitors|GetSession|Inhibit)\\("));
    calls.removeIf([](const QString &call) { return question.match(call).hasMatch(); });
    return calls;
}

QStringList StandInLoginManager::requestTexts() const
{
    return requestsAmong(callTexts());
}

StandInNotificationServer::StandInNotificationServer(const PrivateBus &sessionBus)
    : DBusMock(sessionBus,
               {QStringLiteral("org.freedesktop.Notifications"),
                QStringLiteral("/org/freedesktop/Notifications"),
                QStringLiteral("org.freedesktop.Notifications")},
               QStringLiteral("notification_daemon"))
{
}

// The signature "us" has to agree with the types of id and key. The id is not compared with those
// given out for Notify.
void StandInNotificationServer::invokeAction(uint id, const QString &key)
{
    emitSignal(QStringLiteral("ActionInvoked"), QStringLiteral("us"), {id, key});
}

QStringList StandInNotificationServer::summaries() const
{
    QStringList shown;
    for (const MockCall &call : calls()) {
        // Notify's arguments begin with the application name, the id to replace and the icon; the
        // summary is the fourth, at index 3.
        if (call.method == QLatin1String("Notify"))
            shown << call.args.value(3).toString();
    }
    return shown;
}

QStringList StandInNotificationServer::seen() const
{
    QStringList seen;
    for (const MockCall &call : calls()) {
        if (call.method == QLatin1String("Notify"))
            seen << call.args.value(3).toString();
        else if (call.method == QLatin1String("CloseNotification"))
            seen << call.toString();
    }
    return seen;
}

StandInStatusWatcher::StandInStatusWatcher(const PrivateBus &sessionBus)
    : DBusMock(sessionBus, {QStringLiteral("org.kde.StatusNotifierWatcher"),
                            QStringLiteral("/StatusNotifierWatcher"),
                            QStringLiteral("org.kde.StatusNotifierWatcher")})
{
}

// The base must be up first, as the method is added to the running mock. It has no code, so a
// registration is accepted and just logged, which is where registered() finds it.
bool StandInStatusWatcher::start(QString *error)
{
    if (!DBusMock::start(error))
        return false;
    addMethod(QStringLiteral("RegisterStatusNotifierItem"), QStringLiteral("s"));
    return true;
}

QStringList StandInStatusWatcher::registered() const
{
    QStringList names;
    for (const MockCall &call : calls()) {
        if (call.method == QLatin1String("RegisterStatusNotifierItem"))
            names << call.args.value(0).toString();
    }
    return names;
}

// The object's address makes the connection name unique among living impostors. Qt hands back the
// existing connection when a name is reused, and two impostors would then share one unique name.
Impostor::Impostor(const PrivateBus &bus, DBusMock::Service imitated)
    : m_imitated(std::move(imitated)),
      m_connectionName(QStringLiteral("impostor-%1").arg(quintptr(this)))
{
    QDBusConnection::connectToBus(bus.address(), m_connectionName);
}

Impostor::~Impostor()
{
    QDBusConnection::disconnectFromBus(m_connectionName);
}

QString Impostor::uniqueName() const
{
    return QDBusConnection(m_connectionName).baseService();
}

QString Impostor::owner() const
{
    return QDBusConnection(m_connectionName).interface()->serviceOwner(m_imitated.name);
}

void Impostor::emitSignal(Delivery delivery, const QString &name, const QVariantList &args) const
{
    const QDBusConnection connection(m_connectionName);
    QDBusConnectionInterface *driver = connection.interface();
    // Takes the message by value, since setting the arguments changes it.
    const auto send = [&](QDBusMessage signal) {
        signal.setArguments(args);
        connection.send(signal);
    };
    if (delivery == Delivery::Broadcast) {
        send(QDBusMessage::createSignal(m_imitated.path, m_imitated.interface, name));
    } else {
        // The bus lists well-known names beside unique ones. Only those starting with a colon are
        // used, or a connection that also owns a name would get the signal twice.
        const QString owner = this->owner();
        for (const QString &destination : driver->registeredServiceNames().value()) {
            if (destination.startsWith(QLatin1Char(':')) && destination != owner &&
                destination != connection.baseService())
                send(QDBusMessage::createTargetedSignal(destination, m_imitated.path,
                                                        m_imitated.interface, name));
        }
    }
    // A blocking call on the same connection: the bus handles a connection's messages in order, so
    // its reply shows that the signals before it were dealt with.
    driver->isServiceRegistered(m_imitated.name); // answered after the bus passed them on
}

bool Impostor::takeName() const
{
    QDBusConnectionInterface *driver = QDBusConnection(m_connectionName).interface();
    return driver
               ->registerService(m_imitated.name, QDBusConnectionInterface::ReplaceExistingService,
                                 QDBusConnectionInterface::AllowReplacement)
               .value() == QDBusConnectionInterface::ServiceRegistered;
}

StandInSessionManager::StandInSessionManager(const PrivateBus &sessionBus, Desktop desktop)
    : DBusMock(sessionBus, serviceOf(desktop)), m_desktop(desktop)
{
}

namespace {

DBusMock::Service serviceOf(IdleInhibitor kind)
{
    if (kind == IdleInhibitor::Portal)
        return {QStringLiteral("org.freedesktop.portal.Desktop"),
                QStringLiteral("/org/freedesktop/portal/desktop"),
                QStringLiteral("org.freedesktop.portal.Inhibit")};
    return {QStringLiteral("org.freedesktop.PowerManagement"),
            QStringLiteral("/org/freedesktop/PowerManagement/Inhibit"),
            QStringLiteral("org.freedesktop.PowerManagement.Inhibit")};
}

} // namespace

StandInIdleInhibitor::StandInIdleInhibitor(const PrivateBus &sessionBus, IdleInhibitor kind,
                                           QString onLetGoCode)
    : DBusMock(sessionBus, serviceOf(kind)), m_kind(kind), m_onLetGoCode(std::move(onLetGoCode))
{
}

bool StandInIdleInhibitor::start(QString *error)
{
    if (!DBusMock::start(error))
        return false;
    // The portal hands out its own object path as the request, so Close arrives at the same object
    // but on the Request interface, which is why that interface is named. The power manager gives
    // a cookie instead, the same 7 for each lock.
    if (m_kind == IdleInhibitor::Portal) {
        // The request object is the portal's own here: Close is all it needs.
        addMethod(QStringLiteral("Inhibit"), QStringLiteral("sua{sv}"),
                  QStringLiteral("ret = dbus.ObjectPath('%1')").arg(service().path),
                  QStringLiteral("o"));
        addMethod(QStringLiteral("Close"), QString(), m_onLetGoCode, QString(),
                  QStringLiteral("org.freedesktop.portal.Request"));
    } else {
        addMethod(QStringLiteral("Inhibit"), QStringLiteral("ss"), QStringLiteral("ret = 7"),
                  QStringLiteral("u"));
        addMethod(QStringLiteral("UnInhibit"), QStringLiteral("u"), m_onLetGoCode);
    }
    return true;
}

QStringList StandInIdleInhibitor::reasons() const
{
    QStringList reasons;
    for (const MockCall &call : calls()) {
        if (call.method != QLatin1String("Inhibit"))
            continue;
        // The power manager gets the reason as its second argument; the portal gets it under
        // "reason" in the options map, its third.
        if (m_kind == IdleInhibitor::PowerManagement) {
            reasons << call.args.value(1).toString();
        } else {
            const auto options = qdbus_cast<QVariantMap>(call.args.value(2));
            reasons << options.value(QStringLiteral("reason")).toString();
        }
    }
    return reasons;
}

// Counts exact call texts, so the 7 must stay the same as the cookie that start() makes Inhibit
// return. Letting go with another cookie is not counted.
int StandInIdleInhibitor::letGoCount() const
{
    const QString letGo = m_kind == IdleInhibitor::Portal ? QStringLiteral("Close()")
                                                          : QStringLiteral("UnInhibit(7)");
    return int(callTexts().count(letGo));
}

bool StandInSessionManager::start(QString *error)
{
    if (!DBusMock::start(error))
        return false;
    for (const auto &[name, inSignature] : endingMethodsOf(m_desktop))
        addMethod(name, inSignature);
    return true;
}

// Offers the same methods as start(), but without starting the mock here.
bool StandInSessionManager::offerOnDemand(QString *error)
{
    return DBusMock::offerOnDemand(endingMethodsOf(m_desktop), error);
}

namespace {

DBusMock::Service serviceOf(IdleMonitor kind)
{
    if (kind == IdleMonitor::Mutter)
        return {QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
                QStringLiteral("org.gnome.Mutter.IdleMonitor")};
    return {QStringLiteral("org.freedesktop.ScreenSaver"),
            QStringLiteral("/org/freedesktop/ScreenSaver"),
            QStringLiteral("org.freedesktop.ScreenSaver")};
}

} // namespace

StandInIdleMonitor::StandInIdleMonitor(const PrivateBus &sessionBus, IdleMonitor kind)
    : DBusMock(sessionBus, serviceOf(kind)), m_kind(kind)
{
}

bool StandInIdleMonitor::start(QString *error)
{
    if (!DBusMock::start(error))
        return false;
    // The file must exist before the first call opens it. This also means that a value set before
    // start() is lost.
    setIdleMs(0);
    // The answer is read from a file at each call, so the test moves it at will.
    const QString answer = QStringLiteral("int(open(%1).read())")
                               .arg(pythonString(m_answerDir.filePath(QStringLiteral("idle-ms"))));
    // The file holds milliseconds. Mutter's answer passes them on as 64 bits; the screen saver's
    // is whole seconds, rounded down, so 1999 is answered as 1.
    if (m_kind == IdleMonitor::Mutter)
        addMethod(QStringLiteral("GetIdletime"), QString(),
                  QStringLiteral("ret = dbus.UInt64(%1)").arg(answer), QStringLiteral("t"));
    else
        addMethod(QStringLiteral("GetSessionIdleTime"), QString(),
                  QStringLiteral("ret = dbus.UInt32(%1 // 1000)").arg(answer), QStringLiteral("u"));
    return true;
}

void StandInIdleMonitor::setIdleMs(qint64 ms)
{
    // Whole or not at all: a call may read it meanwhile.
    QSaveFile file(m_answerDir.filePath(QStringLiteral("idle-ms")));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QByteArray::number(ms));
        // QSaveFile writes to a temporary file and commit() renames it over the old one, so a
        // reader gets the old number or the new one, not an empty file.
        file.commit();
    }
}

} // namespace harness
