#include "triggers/SoundStreams.h"

#include "platform/core/Library.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/subscribe.h>
#include <pulse/thread-mainloop.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <sstream>

namespace triggers {

namespace {

// Counted from the last attempt, so a server that stays away is not tried at every poll.
constexpr std::chrono::seconds ReconnectEvery{5};

// libpulse is opened when the first quiet wait starts: it brings a dozen
// libraries that a countdown never needs.
struct Pulse
{
    decltype(&pa_threaded_mainloop_new) loopNew = nullptr;
    decltype(&pa_threaded_mainloop_free) loopFree = nullptr;
    decltype(&pa_threaded_mainloop_start) loopStart = nullptr;
    decltype(&pa_threaded_mainloop_stop) loopStop = nullptr;
    decltype(&pa_threaded_mainloop_lock) lock = nullptr;
    decltype(&pa_threaded_mainloop_unlock) unlock = nullptr;
    decltype(&pa_threaded_mainloop_get_api) api = nullptr;
    decltype(&pa_context_new) contextNew = nullptr;
    decltype(&pa_context_unref) contextUnref = nullptr;
    decltype(&pa_context_connect) connect = nullptr;
    decltype(&pa_context_disconnect) disconnect = nullptr;
    decltype(&pa_context_set_state_callback) onState = nullptr;
    decltype(&pa_context_get_state) state = nullptr;
    decltype(&pa_context_set_subscribe_callback) onEvent = nullptr;
    decltype(&pa_context_subscribe) subscribe = nullptr;
    decltype(&pa_context_get_sink_input_info_list) listInputs = nullptr;
    decltype(&pa_operation_unref) operationUnref = nullptr;
};

const Pulse *pulse()
{
    // Runs once per process and keeps its outcome, a failure too: a missing library is not looked
    // for again.
    static const Pulse api = [] {
        Pulse found;
        const platform::LibraryHandle library = platform::loadLibrary("libpulse.so.0");
        bool all = library != nullptr;
        const auto entry = [&]<class Function>(Function &function, const char *name) {
            function = reinterpret_cast<Function>(platform::findSymbol(library, name));
            all = all && function;
        };
        entry(found.loopNew, "pa_threaded_mainloop_new");
        entry(found.loopFree, "pa_threaded_mainloop_free");
        entry(found.loopStart, "pa_threaded_mainloop_start");
        entry(found.loopStop, "pa_threaded_mainloop_stop");
        entry(found.lock, "pa_threaded_mainloop_lock");
        entry(found.unlock, "pa_threaded_mainloop_unlock");
        entry(found.api, "pa_threaded_mainloop_get_api");
        entry(found.contextNew, "pa_context_new");
        entry(found.contextUnref, "pa_context_unref");
        entry(found.connect, "pa_context_connect");
        entry(found.disconnect, "pa_context_disconnect");
        entry(found.onState, "pa_context_set_state_callback");
        entry(found.state, "pa_context_get_state");
        entry(found.onEvent, "pa_context_set_subscribe_callback");
        entry(found.subscribe, "pa_context_subscribe");
        entry(found.listInputs, "pa_context_get_sink_input_info_list");
        entry(found.operationUnref, "pa_operation_unref");
        // One missing function makes the whole table unusable, and the empty loopNew is the mark
        // of that.
        if (!all)
            found.loopNew = nullptr;
        return found;
    }();
    return api.loopNew ? &api : nullptr;
}

// Where the server listens, as the library finds it: the first local address
// of PULSE_SERVER ("unix:PATH" or a plain path, either perhaps after a
// "{machine}"), else the runtime folder's "native". Empty for a server
// reached over the network, or one named only in the library's own files.
std::string serverSocketPath()
{
    if (const char *server = std::getenv("PULSE_SERVER"); server && *server) {
        std::istringstream addresses(server);
        for (std::string address; addresses >> address;) {
            if (address.front() == '{')
                address.erase(0, address.find('}') + 1);
            if (address.starts_with("unix:"))
                address.erase(0, 5);
            if (address.starts_with('/'))
                return address;
        }
        return {};
    }
    if (const char *runtime = std::getenv("PULSE_RUNTIME_PATH"); runtime && *runtime)
        return std::string(runtime) + "/native";
    if (const char *runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        return std::string(runtime) + "/pulse/native";
    return {};
}

} // namespace

// Its callbacks run on the main loop's own thread, which holds the loop's lock.
struct SoundStreams::Connection
{
    // Refers to the static table in pulse(), so it outlives each connection and can be handed from
    // a lost one to the next.
    const Pulse &pa;
    pa_threaded_mainloop *loop = nullptr;
    pa_context *context = nullptr;
    // These three are shared between the loop's thread and the one that asks, hence atomic.
    std::atomic_bool lost{false};
    std::atomic_bool playing{false};
    std::atomic_bool played{false};
    int uncorked = 0; // counted while a listing runs
    // Plain, like the count above, because list() is called from callbacks alone and so these stay
    // on the loop's thread.
    bool listing = false;
    bool listAgain = false;

    explicit Connection(const Pulse &api) : pa(api)
    {
        loop = pa.loopNew();
        if (!loop) {
            lost = true;
            return;
        }
        context = pa.contextNew(pa.api(loop), "noctavo2");
        if (!context) {
            lost = true;
            return;
        }
        // The callbacks are set before connecting, so that no change of state is missed. The
        // loop's thread starts last: until then nothing else uses the context and no lock is
        // needed.
        pa.onState(context, &Connection::stateChanged, this);
        pa.onEvent(context, &Connection::inputsChanged, this);
        // Connecting does not wait: the main loop's thread carries it on.
        if (pa.connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
            pa.loopStart(loop) < 0)
            lost = true;
    }

    ~Connection()
    {
        // The thread has to end first, so that no callback runs on it while the context is taken
        // down. The context goes before the loop it was made on.
        if (loop)
            pa.loopStop(loop); // the loop's thread never blocks, so this is prompt
        if (context) {
            pa.disconnect(context);
            pa.contextUnref(context);
        }
        if (loop)
            pa.loopFree(loop);
    }

    void list()
    {
        if (listing) {
            // However many changes arrive during a listing, they lead to one more listing after
            // it, and two never mix their counts.
            listAgain = true;
            return;
        }
        // The replies come later on this same thread, so the count can still be cleared after the
        // request. Giving up the operation's reference does not cancel it.
        if (pa_operation *operation = pa.listInputs(context, &Connection::inputListed, this)) {
            listing = true;
            uncorked = 0;
            pa.operationUnref(operation);
        }
    }

    static void stateChanged(pa_context *context, void *self)
    {
        auto *connection = static_cast<Connection *>(self);
        switch (connection->pa.state(context)) {
        case PA_CONTEXT_READY:
            // Subscribes before listing: a stream that starts in between then still brings an
            // event. The other way round it could be missed.
            if (pa_operation *operation = connection->pa.subscribe(
                    context, PA_SUBSCRIPTION_MASK_SINK_INPUT, nullptr, nullptr))
                connection->pa.operationUnref(operation);
            connection->list();
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            connection->playing = false;
            // Only marked here, as the loop's thread cannot destroy the connection it runs in;
            // takePlayed does that from outside.
            connection->lost = true;
            break;
        default:
            break;
        }
    }

    static void inputsChanged(pa_context *, pa_subscription_event_type_t, uint32_t, void *self)
    {
        // The kind of event does not matter, since the streams are counted anew each time.
        static_cast<Connection *>(self)->list();
    }

    static void inputListed(pa_context *, const pa_sink_input_info *info, int eol, void *self)
    {
        // Called once for each stream, then a last time with eol set and no info. Two running
        // streams and a corked (paused) one give a count of 2, so playing becomes true.
        auto *connection = static_cast<Connection *>(self);
        if (info && !info->corked)
            ++connection->uncorked;
        if (!eol)
            return;
        connection->listing = false;
        // An error ends the listing too: what was counted stands.
        connection->playing = connection->uncorked > 0;
        // Set here and cleared only by takePlayed, so a stream that was listed and has ended
        // before the next question still counts.
        if (connection->playing)
            connection->played = true;
        if (connection->listAgain) {
            connection->listAgain = false;
            connection->list();
        }
    }
};

SoundStreams::SoundStreams()
{
    const Pulse *pa = pulse();
    if (!pa)
        return;
    m_connection = std::make_unique<Connection>(*pa);
    m_triedAt = std::chrono::steady_clock::now();
    // The socket's folder outlives the server; the socket comes and goes with it.
    const std::string socket = serverSocketPath();
    const size_t slash = socket.rfind('/');
    if (slash == std::string::npos || slash + 1 == socket.size())
        return;
    m_watchFd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    const std::string folder = slash ? socket.substr(0, slash) : "/";
    if (m_watchFd >= 0 &&
        inotify_add_watch(m_watchFd, folder.c_str(), IN_CREATE | IN_MOVED_TO) < 0) {
        close(m_watchFd);
        m_watchFd = -1;
    }
    m_socketName = socket.substr(slash + 1);
}

SoundStreams::~SoundStreams()
{
    if (m_watchFd >= 0)
        close(m_watchFd);
}

void SoundStreams::connect()
{
    m_connection = std::make_unique<Connection>(m_connection->pa);
    m_triedAt = std::chrono::steady_clock::now();
}

// Reads what the watch has seen, without waiting. Once the folder has gone
// nothing more comes, and the attempts every few seconds are left.
bool SoundStreams::socketAppeared()
{
    bool appeared = false;
    alignas(inotify_event) char events[4096];
    ssize_t length = 0;
    while (m_watchFd >= 0 && (length = read(m_watchFd, events, sizeof events)) > 0) {
        for (ssize_t at = 0; at < length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(events + at);
            appeared = appeared || (event->len && m_socketName == event->name);
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    return appeared;
}

void SoundStreams::lookAgain()
{
    if (!m_connection || !socketAppeared())
        return;
    m_appeared = true;
    if (m_connection->lost)
        connect();
}

bool SoundStreams::takePlayed()
{
    if (!m_connection)
        return false;
    lookAgain();
    if (m_connection->lost) {
        // A server that dropped the connection, or stalled past the library's
        // bound, keeps its socket: it is tried again every few seconds too.
        if (m_appeared || std::chrono::steady_clock::now() - m_triedAt >= ReconnectEvery) {
            m_appeared = false;
            connect();
        }
        return false;
    }
    m_appeared = false;
    return m_connection->played.exchange(false) || m_connection->playing;
}

} // namespace triggers
