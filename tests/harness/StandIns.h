#pragma once

#include "harness/DBusMock.h"

#include <QDBusUnixFileDescriptor>
#include <QList>
#include <QMetaType>
#include <QTemporaryDir>

namespace harness {

// How the stand-in login manager answers the shutdown and sleep requests.
enum class Logind
{
    Since257,     // *WithFlags take 0x10 (skip inhibitors)
    From248To256, // *WithFlags refuse 0x10 with InvalidArgs (Debian 12 has 252)
    Before248,    // no *WithFlags at all: UnknownMethod; only Suspend(b) and the like
    Refusing,     // every request answered with AccessDenied, as polkit or a block inhibitor would
    Silent,       // like Since257, but nothing follows an accepted request: the action never begins
};

// The calls a request for verb (logind's: "Suspend", "PowerOff", ...) makes
// of a stand-in that behaves so, in order: a plain request first looks for
// block inhibitors; a forced one falls back to no flags where the skip flag
// is refused, and before 248 there is no flag to force with.
QStringList ladderCalls(Logind behaviour, const QString &verb, bool forced);
// Of those calls, the ones that ask for an action, without the questions
// asked before it (Can*, ListInhibitors, GetSession) and the locks taken (Inhibit).
QStringList requestsAmong(QStringList calls);

// python-dbusmock's logind template on the private system bus.
class StandInLoginManager : public DBusMock
{
public:
    explicit StandInLoginManager(const PrivateBus &systemBus);

    // Resets the mock to the template and adds the behaviour. Like logind, it
    // announces an accepted shutdown or sleep with PrepareForShutdown(true) or
    // PrepareForSleep(true) (except Silent). onCallCode,
    // when given, is Python run at each shutdown, sleep or session request
    // before it is answered.
    // Also releases the inhibitors taken.
    void behaveLike(Logind behaviour, const QString &onCallCode = {});

    // Can<verb> ("Hibernate", "PowerOff", ...) answers with that text.
    void answerCan(const QString &verb, const QString &answer);
    // Takes an inhibitor ("shutdown", "sleep", "shutdown:sleep"...; mode
    // "block" or "delay") and holds it until released.
    bool inhibit(const QString &what, const QString &who, const QString &why,
                 const QString &mode = QStringLiteral("block"));
    // Lets go of them all; returns once the stand-in lists none.
    void releaseInhibitors();
    // From now on (until behaveLike()) ListInhibitors answers with that many
    // block inhibitors of the lock, each named who and why: texts and
    // numbers no program could hold through Inhibit.
    // pid and uid: the holder's, as listed.
    void listInhibitors(const QString &what, const QString &who, const QString &why, int copies,
                        uint pid = 4242, uint uid = 1000);
    // The inhibitors it holds now, each as what, who, why, mode.
    QStringList heldInhibitors() const;
    // Sends logind's signal ("PrepareForSleep", "PrepareForShutdown") with that value.
    void announce(const QString &signal, bool starting = true);

    // requestsAmong() the calls made so far.
    QStringList requestTexts() const;

private:
    QList<QDBusUnixFileDescriptor> m_inhibitors;
};

// python-dbusmock's notification server on the private session bus.
class StandInNotificationServer : public DBusMock
{
public:
    explicit StandInNotificationServer(const PrivateBus &sessionBus);

    // What the user does with a shown notification: ActionInvoked(id, key).
    void invokeAction(uint id, const QString &key);

    // The notifications asked for so far (Notify), each by its summary.
    QStringList summaries() const;
    // Notify by its summary, CloseNotification as its call, in the order they came.
    QStringList seen() const;
};

// The panel's watcher of status items on the private session bus: it takes
// registrations, and says nothing of them.
class StandInStatusWatcher : public DBusMock
{
public:
    explicit StandInStatusWatcher(const PrivateBus &sessionBus);

    bool start(QString *error) override;
    // The names registered so far, in the order they came.
    QStringList registered() const;
};

// A third connection on one of our private buses that sends a service's
// signals without owning its name: to each other connection alone (unicast,
// which the bus lets through whatever the sender) or to all that listen
// (broadcast). Only the owner's signals may count.
class Impostor
{
public:
    enum class Delivery
    {
        Unicast,
        Broadcast
    };

    Impostor(const PrivateBus &bus, DBusMock::Service imitated);
    ~Impostor();
    Impostor(const Impostor &) = delete;
    Impostor &operator=(const Impostor &) = delete;

    QString uniqueName() const;
    // The unique name of the imitated name's owner.
    QString owner() const;
    // Unicast goes to every connection but the service's owner and this one.
    // Returns once the bus has passed the signals on.
    void emitSignal(Delivery delivery, const QString &name, const QVariantList &args) const;
    // Takes the name over from its owner, as the mocks allow.
    bool takeName() const;

private:
    DBusMock::Service m_imitated;
    QString m_connectionName;
};

enum class Desktop
{
    Gnome, // also Cinnamon's and MATE's
    Kde,
    Xfce,
    Lxqt
};

// The desktop's session manager on the private session bus, with only the
// methods that end its session that this program may call, each accepting
// and doing nothing.
class StandInSessionManager : public DBusMock
{
public:
    StandInSessionManager(const PrivateBus &sessionBus, Desktop desktop);

    bool start(QString *error) override;
    // As KDE's from Plasma 5.20: the bus starts it when it is first called.
    bool offerOnDemand(QString *error);

private:
    Desktop m_desktop;
};

// What keeps the desktop from suspending on idle, on the private session
// bus: the inhibit portal or the power manager, with only the methods this
// program uses.
enum class IdleInhibitor
{
    Portal,
    PowerManagement
};

class StandInIdleInhibitor : public DBusMock
{
public:
    // onLetGoCode, when given, is Python run as a lock is let go of.
    StandInIdleInhibitor(const PrivateBus &sessionBus, IdleInhibitor kind,
                         QString onLetGoCode = {});

    bool start(QString *error) override;

    // The reasons given, one per lock taken.
    QStringList reasons() const;
    // How many locks were let go of.
    int letGoCount() const;

private:
    IdleInhibitor m_kind;
    QString m_onLetGoCode;
};

// How long the desktop says nobody has touched the machine, on the private
// session bus: GNOME's idle monitor (in milliseconds) or the screen saver
// service of KDE and others (in seconds).
enum class IdleMonitor
{
    Mutter,
    ScreenSaver
};

class StandInIdleMonitor : public DBusMock
{
public:
    StandInIdleMonitor(const PrivateBus &sessionBus, IdleMonitor kind);

    bool start(QString *error) override;
    // What it answers from now on.
    void setIdleMs(qint64 ms);

private:
    IdleMonitor m_kind;
    QTemporaryDir m_answerDir;
};

} // namespace harness

Q_DECLARE_METATYPE(harness::Impostor::Delivery)
