#include "platform/ui/DesktopNotification.h"

#include "platform/core/BusConnection.h"
#include "platform/core/BusWait.h"
#include "platform/ui/EventLoopBus.h"

#include <QCoreApplication>

#include <systemd/sd-bus.h>

namespace platform {

namespace {

constexpr const char *Service = bus::Notifications;
constexpr const char *Path = bus::NotificationsPath;
constexpr const char *Interface = bus::Notifications;

// A server that takes longer than this to show a notification is given up.
constexpr uint64_t NotifyTimeoutUsec = 5 * 1000000ull;
// What closing may wait for the bus to take the withdrawal.
constexpr int WithdrawOnCloseMs = 200;

constexpr uint8_t UrgencyCritical = 2;

} // namespace

struct DesktopNotification::Answers
{
    // One Notify's answer is for the show it was sent by.
    struct Pending
    {
        DesktopNotification *notification;
        unsigned epoch;
    };
    static void forget(void *pending) { delete static_cast<Pending *>(pending); }

    static int onNotifyAnswer(sd_bus_message *answer, void *self, sd_bus_error *);
    static int onActionInvoked(sd_bus_message *signal, void *self, sd_bus_error *);
    static int onClosed(sd_bus_message *signal, void *self, sd_bus_error *);
};

DesktopNotification::DesktopNotification(QObject *parent)
    : QObject(parent), m_bus(new EventLoopBus(this))
{
    m_bus->setLostHandler([this] { forgetShown(); }); // the next show connects again
}

DesktopNotification::~DesktopNotification()
{
    withdraw();
    flushFor(WithdrawOnCloseMs);
    m_bus->close();
}

void DesktopNotification::setButtonHandler(std::function<void(const QString &)> handler)
{
    m_buttonHandler = std::move(handler);
}

void DesktopNotification::prepare()
{
    // Subscribed before the first Notify, which the bus then handles after them.
    m_bus->open([this](sd_bus *bus) {
        return sd_bus_match_signal_async(bus, nullptr, nullptr, Path, Interface, "ActionInvoked",
                                         Answers::onActionInvoked, nullptr, this) >= 0 &&
               sd_bus_match_signal_async(bus, nullptr, nullptr, Path, Interface,
                                         "NotificationClosed", Answers::onClosed, nullptr,
                                         this) >= 0;
    });
}

// Calls not answered went with the bus, their callbacks uncalled.
void DesktopNotification::forgetShown()
{
    m_inFlight = 0;
    m_shownId = 0;
}

void DesktopNotification::show(const Content &content)
{
    withdraw();
    prepare();
    sd_bus *bus = m_bus->bus();
    if (!bus)
        return;

    sd_bus_message *call = nullptr;
    int r = sd_bus_message_new_method_call(bus, &call, Service, Path, Interface, "Notify");
    const QByteArray appName = QCoreApplication::applicationName().toUtf8();
    const QByteArray icon = content.iconName.toUtf8();
    const QByteArray summary = content.summary.toUtf8();
    const QByteArray body = content.body.toUtf8();
    if (r >= 0)
        r = sd_bus_message_append(call, "susss", appName.constData(), uint32_t(0), icon.constData(),
                                  summary.constData(), body.constData());
    if (r >= 0)
        r = sd_bus_message_open_container(call, 'a', "s");
    for (const Button &button : content.buttons) {
        if (r >= 0)
            r = sd_bus_message_append(call, "ss", button.key.toUtf8().constData(),
                                      button.label.toUtf8().constData());
    }
    if (r >= 0)
        r = sd_bus_message_close_container(call);
    if (r >= 0)
        r = sd_bus_message_open_container(call, 'a', "{sv}");
    if (r >= 0 && content.critical)
        r = sd_bus_message_append(call, "{sv}", "urgency", "y", UrgencyCritical);
    if (r >= 0)
        r = sd_bus_message_close_container(call);
    if (r >= 0) // shown until withdrawn
        r = sd_bus_message_append(call, "i", int32_t(0));
    sd_bus_slot *slot = nullptr;
    auto *pending = new Answers::Pending{this, m_epoch};
    if (r >= 0)
        r = sd_bus_call_async(bus, &slot, call, Answers::onNotifyAnswer, pending,
                              NotifyTimeoutUsec);
    if (r >= 0) {
        // The bus owns the call from here, and frees its note when done with it.
        sd_bus_slot_set_destroy_callback(slot, Answers::forget);
        sd_bus_slot_set_floating(slot, 1);
        sd_bus_slot_unref(slot);
        ++m_inFlight;
    } else {
        delete pending;
    }
    sd_bus_message_unref(call);
    m_bus->rearm();
}

// One still on its way is closed once the server says its number.
void DesktopNotification::withdraw()
{
    ++m_epoch;
    if (m_shownId)
        closeOnServer(std::exchange(m_shownId, 0));
}

void DesktopNotification::closeOnServer(uint32_t id)
{
    sd_bus *bus = m_bus->bus();
    if (!bus)
        return;
    sd_bus_message *call = nullptr;
    if (sd_bus_message_new_method_call(bus, &call, Service, Path, Interface, "CloseNotification") >=
            0 &&
        sd_bus_message_append(call, "u", id) >= 0 && sd_bus_message_set_expect_reply(call, 0) >= 0)
        sd_bus_send(bus, call, nullptr);
    sd_bus_message_unref(call);
    m_bus->rearm();
}

// Sends what is queued, and a pending Notify's withdrawal once it is answered.
void DesktopNotification::flushFor(int timeoutMs)
{
    m_bus->flushFor(timeoutMs, [this] { return !m_inFlight; });
}

int DesktopNotification::Answers::onNotifyAnswer(sd_bus_message *answer, void *userData,
                                                 sd_bus_error *)
{
    const auto *pending = static_cast<Pending *>(userData);
    DesktopNotification *notification = pending->notification;
    --notification->m_inFlight;
    uint32_t id = 0;
    if (sd_bus_message_is_method_error(answer, nullptr) ||
        sd_bus_message_read(answer, "u", &id) < 0)
        return 0; // no server, or it failed: nothing shows
    if (pending->epoch == notification->m_epoch) {
        notification->m_shownId = id;
        const char *server = sd_bus_message_get_sender(answer);
        notification->m_shownBy = server ? server : "";
    } else {
        notification->closeOnServer(id); // withdrawn, or replaced, meanwhile
    }
    return 0;
}

int DesktopNotification::Answers::onActionInvoked(sd_bus_message *signal, void *self,
                                                  sd_bus_error *)
{
    auto *notification = static_cast<DesktopNotification *>(self);
    uint32_t id = 0;
    const char *key = nullptr;
    // Any client may send the signal, even to this connection alone.
    if (!isFrom(signal, notification->m_shownBy) ||
        sd_bus_message_read(signal, "us", &id, &key) < 0 || !id || id != notification->m_shownId)
        return 0;
    // Handled once the bus is done with this signal: the handler may show or withdraw.
    // The server may close the notification right after; the choice stands.
    QMetaObject::invokeMethod(
        notification,
        [notification, epoch = notification->m_epoch, key = QString::fromUtf8(key)] {
            if (epoch == notification->m_epoch && notification->m_buttonHandler)
                notification->m_buttonHandler(key);
        },
        Qt::QueuedConnection);
    return 0;
}

int DesktopNotification::Answers::onClosed(sd_bus_message *signal, void *self, sd_bus_error *)
{
    auto *notification = static_cast<DesktopNotification *>(self);
    uint32_t id = 0, reason = 0;
    if (isFrom(signal, notification->m_shownBy) &&
        sd_bus_message_read(signal, "uu", &id, &reason) >= 0 && id && id == notification->m_shownId)
        notification->m_shownId = 0;
    return 0;
}

} // namespace platform
