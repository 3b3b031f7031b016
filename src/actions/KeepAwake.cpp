#include "actions/KeepAwake.h"

#include "platform/core/BusConnection.h"

#include <systemd/sd-bus.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

namespace actions {

namespace bus = platform::bus;

namespace {

// Each call waits at most this long: a lock that does not come soon is not worth waiting for.
constexpr int CallTimeoutMs = 2000;
// How long the end of the program waits for the locks to go; its end lets go of them anyway.
constexpr int LetGoAtEndMs = 500;

constexpr uint32_t PortalSuspendFlag = 4;

// The locks held; the session connection stays open with them, as the
// portal and the power manager let go of a caller that leaves.
struct Locks
{
    std::unique_ptr<bus::Connection> session;
    std::string portalRequest;
    std::optional<uint32_t> powerManagementCookie;
    int idleFd = -1;

    bool any() const { return session || idleFd >= 0; }
};

Locks take(const std::string &reason)
{
    Locks locks;
    const uint64_t timeoutUsec = bus::usecFromMs(CallTimeoutMs);
    auto session = std::make_unique<bus::Connection>(bus::Connection::Bus::Session, timeoutUsec);
    const bus::Reply portal =
        session->call({bus::Portal, bus::PortalPath, bus::PortalInhibit, "Inhibit"}, "sua{sv}", "",
                      PortalSuspendFlag, 1, "reason", "s", reason.c_str());
    if (portal.accepted()) {
        locks.portalRequest = session->readString("o");
    } else if (portal.absent()) {
        const bus::Method inhibit{bus::PowerManagement, bus::PowerManagementPath,
                                  bus::PowerManagementInhibit, "Inhibit"};
        uint32_t cookie = 0;
        if (session->call(inhibit, "ss", bus::OwnName, reason.c_str()).accepted() &&
            sd_bus_message_read(session->reply(), "u", &cookie) > 0)
            locks.powerManagementCookie = cookie;
    }
    if (!locks.portalRequest.empty() || locks.powerManagementCookie)
        locks.session = std::move(session);

    bus::Connection system(bus::Connection::Bus::System, timeoutUsec);
    int fd = -1;
    if (system.call(bus::login1("Inhibit"), "ssss", "idle", bus::OwnName, reason.c_str(), "block")
            .accepted() &&
        sd_bus_message_read(system.reply(), "h", &fd) > 0)
        locks.idleFd = fcntl(fd, F_DUPFD_CLOEXEC, 3); // the reply owns its own
    return locks;
}

void letGoOf(Locks &locks)
{
    if (locks.idleFd >= 0)
        close(locks.idleFd);
    if (!locks.portalRequest.empty())
        locks.session->call({bus::Portal, locks.portalRequest.c_str(), bus::PortalRequest, "Close"},
                            "");
    if (locks.powerManagementCookie)
        locks.session->call({bus::PowerManagement, bus::PowerManagementPath,
                             bus::PowerManagementInhibit, "UnInhibit"},
                            "u", *locks.powerManagementCookie);
    locks = {};
}

} // namespace

// What is wished for and what is held, shared with the thread that makes it so.
struct KeepAwake::Worker
{
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<std::string> wanted; // the reason to hold the locks with; none: let go
    std::optional<std::string> held;
    bool running = false;
    Locks locks; // only the serving thread touches them

    bool settled() const { return wanted == held; }

    void wish(std::optional<std::string> reason, const std::shared_ptr<Worker> &self)
    {
        std::lock_guard lock(mutex);
        wanted = std::move(reason);
        changed.notify_all();
        if (running || settled())
            return;
        try {
            std::thread([self] { self->serve(); }).detach();
            running = true;
        } catch (const std::system_error &) {
            // No thread to take them on: the countdown runs without them.
        }
    }

    void serve()
    {
        std::unique_lock lock(mutex);
        while (!settled()) {
            const std::optional<std::string> next = wanted;
            lock.unlock();
            if (locks.any())
                letGoOf(locks);
            if (next)
                locks = take(*next);
            lock.lock();
            held = next;
            changed.notify_all();
        }
        running = false;
    }

    void waitSettled(int timeoutMs)
    {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return settled(); });
    }
};

KeepAwake::KeepAwake() : m_worker(std::make_shared<Worker>()) {}

KeepAwake::~KeepAwake()
{
    letGoAndWait(LetGoAtEndMs);
}

void KeepAwake::hold(const std::string &reason)
{
    m_worker->wish(reason, m_worker);
}

void KeepAwake::letGo()
{
    m_worker->wish(std::nullopt, m_worker);
}

void KeepAwake::letGoAndWait(int timeoutMs)
{
    letGo();
    m_worker->waitSettled(timeoutMs);
}

} // namespace actions
