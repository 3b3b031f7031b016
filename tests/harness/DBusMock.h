#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

QT_BEGIN_NAMESPACE
class QDBusMessage;
QT_END_NAMESPACE

namespace harness {

class PrivateBus;

// One call that a mock saw, written as Method(arg, …): numbers in decimal,
// booleans as true/false, strings in double quotes.
struct MockCall
{
    QString method;
    QVariantList args;

    QString toString() const;
};

// A python-dbusmock process owning a name on one of our private buses, with
// the mock's own interface (Reset, AddMethod, GetCalls) at hand.
class DBusMock
{
public:
    struct Service
    {
        QString name;
        QString path;
        QString interface;
    };

    // With a template name the template provides the service's methods.
    DBusMock(const PrivateBus &bus, Service service, QString templateName = {});
    virtual ~DBusMock();
    DBusMock(const DBusMock &) = delete;
    DBusMock &operator=(const DBusMock &) = delete;

    const Service &service() const { return m_service; }

    // Starts the mock and waits until it owns its name.
    virtual bool start(QString *error);
    // In place of start(): the bus starts the mock, with these methods of its
    // interface (name and in-signature; none answers anything), when its
    // name is first called.
    bool offerOnDemand(const QList<QPair<QString, QString>> &methods, QString *error);
    // Ends it, and takes back an offer.
    void stop();
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    // SIGSTOP: the name stays owned and nothing answers. No mock call may be
    // made until thaw().
    void freeze();
    void thaw();

    // Back to the template's methods (or none), with no calls recorded.
    void reset();
    void clearCalls();
    // Python run for each call: "args" holds the arguments; raising
    // dbus.exceptions.DBusException(…, name=…) answers with that error.
    // A method that answers sets "ret" in its code, of type outSignature.
    // interface: another of the object's, where not the service's own.
    void addMethod(const QString &name, const QString &inSignature, const QString &code = {},
                   const QString &outSignature = {}, const QString &interface = {});
    // A property of the service's interface, read with the standard Get and GetAll.
    void addProperty(const QString &name, const QVariant &value);
    QList<MockCall> calls() const;
    // The calls as text, in the order they came.
    QStringList callTexts() const;

    // The service sends that signal from its object, on its own interface.
    void emitSignal(const QString &name, const QString &signature, const QVariantList &args);

protected:
    // A call to the service's own interface, as a client of it would make.
    QDBusMessage callService(const QString &method, const QVariantList &args = {}) const;

private:
    QDBusMessage callMock(const QString &method, const QVariantList &args = {}) const;
    QString serviceFile() const;
    // The bus started it: ends it by the process id the bus knows for the name.
    void endStartedOnDemand();

    const PrivateBus &m_bus;
    Service m_service;
    QString m_template;
    QString m_connectionName;
    QTemporaryDir m_dir;
    QProcess m_process;
    bool m_offered = false;
};

} // namespace harness
