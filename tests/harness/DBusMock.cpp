#include "harness/DBusMock.h"

#include "harness/PrivateBus.h"
#include "harness/Processes.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>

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

QString MockCall::toString() const
{
    QStringList texts;
    for (const QVariant &arg : args)
        texts << argumentText(arg);
    return method + QLatin1Char('(') + texts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

DBusMock::DBusMock(const PrivateBus &bus, Service service, QString templateName)
    : m_bus(bus), m_service(std::move(service)), m_template(std::move(templateName)),
      m_connectionName(QStringLiteral("harness-") + m_service.name)
{
}

DBusMock::~DBusMock()
{
    stop();
}

bool DBusMock::start(QString *error)
{
    const bool system = m_bus.kind() == PrivateBus::Kind::System;
    QStringList arguments{QStringLiteral("-m"), QStringLiteral("dbusmock"),
                          system ? QStringLiteral("--system") : QStringLiteral("--session")};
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

    QDBusConnection::disconnectFromBus(m_connectionName);
    const QDBusConnection bus = QDBusConnection::connectToBus(m_bus.address(), m_connectionName);
    const bool owned = m_process.waitForStarted(5000) && bus.isConnected() &&
                       waitUntil(
                           [&] {
                               return m_process.state() == QProcess::Running &&
                                      bus.interface()->isServiceRegistered(m_service.name);
                           },
                           20000);
    if (!owned) {
        *error = QStringLiteral("the mock of %1 did not start; see %2")
                     .arg(m_service.name, m_dir.filePath(QStringLiteral("mock.log")));
        m_dir.setAutoRemove(false);
        stop();
    }
    return owned;
}

void DBusMock::stop()
{
    endProcess(m_process);
    QDBusConnection::disconnectFromBus(m_connectionName);
}

void DBusMock::freeze()
{
    signalProcess(m_process, SIGSTOP);
}

void DBusMock::thaw()
{
    signalProcess(m_process, SIGCONT);
}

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
