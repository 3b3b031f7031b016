/*
 * Runs python-dbusmock on a private bus and talks to it over a D-Bus connection of its own.
 * start() launches the mock as a child process, while offerOnDemand() writes a template and a
 * service file from which the bus launches it. Both open the connection that later calls look up
 * by m_connectionName, so one of them has to come first. Set-up and log reading go through
 * callMock() to the mock's control interface, and callService() addresses the mocked interface
 * instead. stop() undoes either way of starting.
 */
#include "harness/DBusMock.h"

#include "harness/PrivateBus.h"
#include "harness/Processes.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>

#include <csignal>

namespace harness {

namespace {

constexpr auto MockInterface = "org.freedesktop.DBus.Mock";
// Debian's python3 has the D-Bus bindings; the first python3 on PATH may not.
constexpr auto Python = "/usr/bin/python3";

QString argumentText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::QString:
        return QLatin1Char('"') + value.toString() + QLatin1Char('"');
    default:
        return value.toString();
    }
}

} // namespace

// A call of Go with true, 5 and the string a b gives Go(true, 5, "a b"); without arguments it
// gives Go().
QString MockCall::toString() const
{
    QStringList texts;
    for (const QVariant &arg : args)
        texts << argumentText(arg);
    return method + QLatin1Char('(') + texts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// The connection name depends on the service name alone, so two mocks of one service in the same
// process would share a connection and close it for each other.
DBusMock::DBusMock(const PrivateBus &bus, Service service, QString templateName)
    : m_bus(bus), m_service(std::move(service)), m_template(std::move(templateName)),
      m_connectionName(QStringLiteral("harness-") + m_service.name)
{
}

// The bus is held by reference and must outlive this object: stop() still asks it for its service
// folder when an offer stands.
DBusMock::~DBusMock()
{
    stop();
}

bool DBusMock::start(QString *error)
{
    const bool system = m_bus.kind() == PrivateBus::Kind::System;
    QStringList arguments{QStringLiteral("-m"), QStringLiteral("dbusmock"),
                          system ? QStringLiteral("--system") : QStringLiteral("--session")};
    // With a template, m_service.name is not passed to the mock. It must be the name the template
    // takes, or the wait below runs out.
    if (m_template.isEmpty())
        arguments << m_service.name << m_service.path << m_service.interface;
    else
        arguments << QStringLiteral("--template") << m_template;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(system ? QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS")
                              : QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       m_bus.address());
    m_process.setProcessEnvironment(environment);
    m_process.setStandardOutputFile(QProcess::nullDevice()); // the mock logs every call there
    m_process.setStandardErrorFile(m_dir.filePath(QStringLiteral("mock.log")));
    giveOwnProcessGroup(m_process);
    m_process.start(QString::fromLatin1(Python), arguments);

    // connectToBus() hands back an existing connection of the same name, so one left from an
    // earlier start is dropped first; it may belong to a daemon that has since ended.
    QDBusConnection::disconnectFromBus(m_connectionName);
    const QDBusConnection bus = QDBusConnection::connectToBus(m_bus.address(), m_connectionName);
    // The name may still be another's: one that took it over, or a connection
    // the bus has not yet seen go. Only the mock's own process answers for it.
    const bool owned =
        m_process.waitForStarted(5000) && bus.isConnected() &&
        waitUntil(
            [&] {
                // The state is checked at each poll because an ended process has the id 0, and a
                // failed servicePid reply may read as 0 too, which would look like a match.
                return m_process.state() == QProcess::Running &&
                       bus.interface()->servicePid(m_service.name).value() == m_process.processId();
            },
            20000);
    if (!owned) {
        *error = QStringLiteral("the mock of %1 did not start; see %2")
                     .arg(m_service.name, m_dir.filePath(QStringLiteral("mock.log")));
        // Keeps the folder after this object is gone, so that the log named in the error can still
        // be read.
        m_dir.setAutoRemove(false);
        stop();
    }
    return owned;
}

QString DBusMock::serviceFile() const
{
    return m_bus.serviceFolder() + QLatin1Char('/') + m_service.name + QStringLiteral(".service");
}

bool DBusMock::offerOnDemand(const QList<QPair<QString, QString>> &methods, QString *error)
{
    QStringList added;
    // The pair Go and b becomes ('Go', 'b', '', ''): the empty strings are the out-signature and
    // the code, so the method returns nothing.
    for (const auto &[name, inSignature] : methods)
        added << QStringLiteral("('%1', '%2', '', '')").arg(name, inSignature);
    const QString templateCode =
        QStringLiteral("BUS_NAME = '%1'\nMAIN_OBJ = '%2'\nMAIN_IFACE = '%3'\nSYSTEM_BUS = %4\n"
                       "def load(mock, parameters):\n    mock.AddMethods(MAIN_IFACE, [%5])\n")
            .arg(m_service.name, m_service.path, m_service.interface,
                 m_bus.kind() == PrivateBus::Kind::System ? "True" : "False",
                 added.join(QStringLiteral(", ")));
    const QString templatePath = m_dir.filePath(QStringLiteral("standin.py"));
    QFile templateFile(templatePath);
    QFile service(serviceFile());
    const bool system = m_bus.kind() == PrivateBus::Kind::System;
    // The bus's own environment may point elsewhere.
    const QString serviceText =
        QStringLiteral("[D-BUS Service]\nName=%1\nExec=/usr/bin/env %2=%3 %4 -m dbusmock %5 "
                       "--template %6\n")
            .arg(m_service.name,
                 system ? QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS")
                        : QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                 m_bus.address(), QLatin1String(Python),
                 system ? QStringLiteral("--system") : QStringLiteral("--session"), templatePath);
    if (!templateFile.open(QIODevice::WriteOnly) || templateFile.write(templateCode.toUtf8()) < 0 ||
        !service.open(QIODevice::WriteOnly) || service.write(serviceText.toUtf8()) < 0) {
        *error = QStringLiteral("cannot offer the mock of %1 in %2")
                     .arg(m_service.name, m_bus.serviceFolder());
        return false;
    }
    // Closing writes out what QFile still buffers; the bus and the mock must find both files
    // whole.
    templateFile.close();
    service.close();
    // Set before the bus is asked, so that stop() removes the service file even if the reload
    // fails.
    m_offered = true;
    QDBusConnection::disconnectFromBus(m_connectionName);
    const QDBusConnection bus = QDBusConnection::connectToBus(m_bus.address(), m_connectionName);
    const QDBusMessage reload =
        bus.call(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                QStringLiteral("/org/freedesktop/DBus"),
                                                QStringLiteral("org.freedesktop.DBus"),
                                                QStringLiteral("ReloadConfig")),
                 QDBus::Block, 10000);
    // A reply to the reload does not show that the service file was accepted, so the name must
    // also be among those the bus can start.
    if (reload.type() != QDBusMessage::ReplyMessage ||
        !bus.interface()->activatableServiceNames().value().contains(m_service.name)) {
        *error = QStringLiteral("the bus does not offer %1").arg(m_service.name);
        return false;
    }
    return true;
}

void DBusMock::endStartedOnDemand()
{
    // This only looks up the connection by name and opens none; if there is none, it counts as not
    // connected and nothing is ended.
    const QDBusConnection bus(m_connectionName);
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(m_service.name))
        return;
    const uint pid = bus.interface()->servicePid(m_service.name).value();
    // A pid of 0 must not reach kill(), which would signal this process's whole group. Waiting for
    // the name to go matters because SIGTERM only asks the mock to end.
    if (pid > 0 && ::kill(pid_t(pid), SIGTERM) == 0)
        waitUntil([&] { return !bus.interface()->isServiceRegistered(m_service.name); }, 10000);
}

void DBusMock::stop()
{
    // The offer is withdrawn before the mock is ended, and the connection is closed last because
    // endStartedOnDemand() asks the bus through it. Clearing m_offered lets stop() run again
    // without harm, as it does from the destructor.
    if (m_offered) {
        QFile::remove(serviceFile());
        endStartedOnDemand();
        m_offered = false;
    }
    endProcess(m_process);
    QDBusConnection::disconnectFromBus(m_connectionName);
}

// Acts on the child that start() launched; a mock the bus started is not m_process and goes on
// answering.
void DBusMock::freeze()
{
    signalProcess(m_process, SIGSTOP);
}

void DBusMock::thaw()
{
    signalProcess(m_process, SIGCONT);
}

// Blocks for up to 10 seconds. A failure is logged and returned as an error message, and the
// set-up methods drop that answer, so a refused set-up shows only as a warning.
QDBusMessage DBusMock::callMock(const QString &method, const QVariantList &args) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(m_service.name, m_service.path,
                                                       QString::fromLatin1(MockInterface), method);
    call.setArguments(args);
    const QDBusMessage answer = QDBusConnection(m_connectionName).call(call, QDBus::Block, 10000);
    if (answer.type() == QDBusMessage::ErrorMessage)
        qWarning("mock %s %s: %s", qPrintable(m_service.name), qPrintable(method),
                 qPrintable(answer.errorMessage()));
    return answer;
}

void DBusMock::reset()
{
    callMock(QStringLiteral("Reset"));
    clearCalls();
}

void DBusMock::clearCalls()
{
    callMock(QStringLiteral("ClearCalls"));
}

void DBusMock::addMethod(const QString &name, const QString &inSignature, const QString &code,
                         const QString &outSignature, const QString &interface)
{
    callMock(QStringLiteral("AddMethod"), {interface, name, inSignature, outSignature, code});
}

void DBusMock::addProperty(const QString &name, const QVariant &value)
{
    // QDBusVariant makes the value travel as a D-Bus variant, which AddProperty expects, rather
    // than as the plain type it holds.
    callMock(QStringLiteral("AddProperty"),
             {QString(), name, QVariant::fromValue(QDBusVariant(value))});
}

void DBusMock::emitSignal(const QString &name, const QString &signature, const QVariantList &args)
{
    QVariantList variants;
    for (const QVariant &arg : args)
        variants << QVariant::fromValue(QDBusVariant(arg));
    callMock(QStringLiteral("EmitSignal"), {QString(), name, signature, variants});
}

QDBusMessage DBusMock::callService(const QString &method, const QVariantList &args) const
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(m_service.name, m_service.path, m_service.interface, method);
    call.setArguments(args);
    const QDBusMessage answer = QDBusConnection(m_connectionName).call(call, QDBus::Block, 10000);
    if (answer.type() == QDBusMessage::ErrorMessage)
        qWarning("%s %s: %s", qPrintable(m_service.name), qPrintable(method),
                 qPrintable(answer.errorMessage()));
    return answer;
}

// Unpacks an array of structures, each a timestamp, a method name and an array of variants. An
// answer without arguments gives an empty list, which looks the same as a mock that saw no calls.
QList<MockCall> DBusMock::calls() const
{
    QList<MockCall> calls;
    const QDBusMessage answer = callMock(QStringLiteral("GetCalls"));
    if (answer.arguments().isEmpty())
        return calls;
    const QDBusArgument log = answer.arguments().constFirst().value<QDBusArgument>();
    log.beginArray();
    while (!log.atEnd()) {
        MockCall call;
        qulonglong timestamp = 0;
        log.beginStructure();
        // Fields are read by position, so the timestamp has to be taken out to reach the method
        // name, though it is not kept.
        log >> timestamp >> call.method;
        log.beginArray();
        while (!log.atEnd()) {
            QDBusVariant arg;
            log >> arg;
            call.args << arg.variant();
        }
        log.endArray();
        log.endStructure();
        calls << call;
    }
    log.endArray();
    return calls;
}

QStringList DBusMock::callTexts() const
{
    QStringList texts;
    for (const MockCall &call : calls())
        texts << call.toString();
    return texts;
}

} // namespace harness
