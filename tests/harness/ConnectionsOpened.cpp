#include "harness/ConnectionsOpened.h"

#include <QDBusConnection>

namespace harness {

namespace {

// The number of a fresh connection's unique name; -1 without one.
int nextNumber(const PrivateBus &bus)
{
    const QString name = QStringLiteral("connections-opened");
    int number = -1;
    {
        const QDBusConnection connection = QDBusConnection::connectToBus(bus.address(), name);
        const QString unique = connection.baseService(); // ":1.N"
        if (unique.startsWith(QLatin1String(":1."))) {
            bool ok = false;
            number = unique.mid(3).toInt(&ok);
            if (!ok)
                number = -1;
        }
    }
    QDBusConnection::disconnectFromBus(name);
    return number;
}

} // namespace

ConnectionsOpened::ConnectionsOpened(const PrivateBus &bus) : m_bus(bus), m_start(nextNumber(bus))
{
}

int ConnectionsOpened::count() const
{
    const int now = nextNumber(m_bus);
    ++m_probes; // each its own connection, not counted
    return m_start < 0 || now < 0 ? -1 : now - m_start - m_probes;
}

} // namespace harness
