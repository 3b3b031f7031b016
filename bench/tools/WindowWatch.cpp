// Launches a program and reports what an outside observer sees of it, one line
// per event, times in milliseconds since the launch (monotonic clock):
//   clock <monotonic s> <realtime s>   the two clocks at the launch
//   settings <t>                        a settings file saved in the watched folder, and
//                                       the save's lock file removed after it
//   map <t> <window>                    its first top-level window mapped
//   caption <t> <text>                  that window's caption, at map and on each change
//   stats <t> <label> <utime+stime ms> <run ns> <voluntary> <involuntary> <VmHWM kB> <threads>
//   perf <label> <event> <count>        perf stat's count over shown..end (with --perf)
//   wakes <count>                       times it woke from idle over shown..end: samples
//                                       every --sample-ms in which its threads switched,
//                                       after one in which none did
//   exit <t> <status>
// The stats are taken when the window is first shown ("shown") and at the end
// ("end"): after --hold ms, or when the caption becomes --until-caption.
// The watcher runs ahead of everything else where it may (a real-time
// priority), else it is woken promptly, so that it sees each change when it
// comes even on a busy machine; the program starts with the kernel's
// defaults, as from a desktop's menu.
#include "platform/core/PromptWake.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <optional>
#include <poll.h>
#include <sched.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// What the command line asks for. Times are in milliseconds; Watch keeps a reference to this, so
// it has to outlive the run.
struct Options
{
    std::string settingsDir;
    // Optional, so that a hold of 0 ms differs from none given: without it the deadline set at the
    // launch stays in force once the window is shown.
    std::optional<int> holdMs;
    std::string untilCaption;
    int lingerMs = 0;
    int timeoutMs = 120000;
    bool perf = false;
    // 0 turns the sampling off, and with it the "wakes" line.
    int sampleMs = 0;
    char **command = nullptr;
};

using Clock = std::chrono::steady_clock;
// Set once, just before the fork in Watch::launch(); every reported time counts from it, so
// sinceLaunchMs() means nothing earlier.
Clock::time_point g_launch;

double sinceLaunchMs()
{
    return std::chrono::duration<double, std::milli>(Clock::now() - g_launch).count();
}

[[noreturn]] void usage()
{
    std::fprintf(
        stderr,
        "usage: windowwatch [--settings DIR] [--hold MS | --until-caption TEXT [--linger MS]]\n"
        "                   [--timeout MS] [--perf] [--sample-ms MS] -- program [args...]\n");
    std::exit(2);
}

Options parse(int argc, char **argv)
{
    // Options are read up to "--"; what follows belongs to the watched program, even where it
    // looks like an option here.
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Steps i on to the option's argument, so the loop does not take it for an option next. An
        // option at the very end of the line has none and ends in usage().
        const auto value = [&]() -> std::string {
            if (++i >= argc)
                usage();
            return argv[i];
        };
        if (arg == "--settings")
            options.settingsDir = value();
        else if (arg == "--hold")
            options.holdMs = std::stoi(value());
        else if (arg == "--until-caption")
            options.untilCaption = value();
        else if (arg == "--linger")
            options.lingerMs = std::stoi(value());
        else if (arg == "--timeout")
            options.timeoutMs = std::stoi(value());
        else if (arg == "--perf")
            options.perf = true;
        else if (arg == "--sample-ms")
            options.sampleMs = std::stoi(value());
        else if (arg == "--" && i + 1 < argc) {
            // Points into argv itself, which ends with a null pointer, so this tail is already the
            // list execvp() wants.
            options.command = argv + i + 1;
            return options;
        } else
            usage();
    }
    // Reached when the arguments ran out with no "--": there is nothing to launch.
    usage();
}

struct TaskStats
{
    double cpuMs = 0;
    unsigned long long runNs = 0;
    unsigned long long voluntary = 0;
    unsigned long long involuntary = 0;
    unsigned long long hwmKb = 0;
    int threads = 0;
};

// Reads to the end of the stream, as files under /proc do not tell their size beforehand. A file
// that cannot be opened, such as that of a thread just ended, gives an empty string, which the
// callers count as zeros.
std::string readFile(const std::string &path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The number after the first occurrence of name, or 0 if there is none. strtoull skips the blanks
// before the number and stops at what follows it, such as " kB".
unsigned long long statusField(const std::string &status, const char *name)
{
    const size_t at = status.find(name);
    return at == std::string::npos
               ? 0
               : std::strtoull(status.c_str() + at + std::strlen(name), nullptr, 10);
}

// Process-wide CPU time from stat; context switches and run time summed over
// its threads, as the kernel keeps those per thread.
TaskStats readStats(pid_t pid)
{
    TaskStats stats;
    const std::string base = "/proc/" + std::to_string(pid);
    const std::string stat = readFile(base + "/stat");
    // The second field is the command's name in brackets, which may itself hold blanks and
    // brackets, so the counting starts after the last ')'.
    if (const size_t end = stat.rfind(')'); end != std::string::npos) {
        std::istringstream fields(stat.substr(end + 2));
        std::string field;
        unsigned long long utime = 0, stime = 0;
        // The text now begins at the third field, hence n = 3; fields 14 and 15 are the user and
        // system time in clock ticks. At 100 ticks a second, 12 + 3 ticks make 150 ms.
        for (int n = 3; fields >> field; ++n) {
            if (n == 14)
                utime = std::stoull(field);
            else if (n == 15) {
                stime = std::stoull(field);
                break;
            }
        }
        stats.cpuMs = double(utime + stime) * 1000.0 / double(sysconf(_SC_CLK_TCK));
    }
    stats.hwmKb = statusField(readFile(base + "/status"), "VmHWM:");
    if (DIR *tasks = opendir((base + "/task").c_str())) {
        while (const dirent *task = readdir(tasks)) {
            if (task->d_name[0] == '.')
                continue;
            const std::string dir = base + "/task/" + task->d_name;
            const std::string status = readFile(dir + "/status");
            // The newline in front keeps this from matching inside "nonvoluntary_ctxt_switches:",
            // which ends in the same words.
            stats.voluntary += statusField(status, "\nvoluntary_ctxt_switches:");
            stats.involuntary += statusField(status, "nonvoluntary_ctxt_switches:");
            // The first number in schedstat is the time spent running, in nanoseconds; the
            // conversion stops at the blank after it.
            stats.runNs += std::strtoull(readFile(dir + "/schedstat").c_str(), nullptr, 10);
            ++stats.threads;
        }
        closedir(tasks);
    }
    return stats;
}

// Context switches of all its threads; cheap enough to sample often.
unsigned long long switchesOf(pid_t pid)
{
    unsigned long long total = 0;
    const std::string base = "/proc/" + std::to_string(pid) + "/task";
    if (DIR *tasks = opendir(base.c_str())) {
        while (const dirent *task = readdir(tasks)) {
            if (task->d_name[0] == '.')
                continue;
            const std::string status = readFile(base + "/" + task->d_name + "/status");
            total += statusField(status, "\nvoluntary_ctxt_switches:") +
                     statusField(status, "nonvoluntary_ctxt_switches:");
        }
        closedir(tasks);
    }
    return total;
}

// Counts the bursts of context switches: a tick and all it sets off is one.
struct WakeCounter
{
    // Starting from 10, samples of 10, 14, 17, 17 and 20 count two wakes: one at 14, none at 17 as
    // the burst is still going on, and one at 20 after the quiet sample.
    unsigned long long last = 0;
    bool busy = false;
    int wakes = 0;

    void start(pid_t pid) { last = switchesOf(pid); }
    void sample(pid_t pid)
    {
        const unsigned long long now = switchesOf(pid);
        // Compared for any difference, not for growth: a thread that ends takes its switches out
        // of the sum, which may then fall.
        if (now != last && !busy)
            ++wakes;
        busy = now != last;
        last = now;
    }
};

void printStats(const char *label, const TaskStats &s)
{
    std::printf("stats %.3f %s %.0f %llu %llu %llu %llu %d\n", sinceLaunchMs(), label, s.cpuMs,
                s.runNs, s.voluntary, s.involuntary, s.hwmKb, s.threads);
}

// perf stat attached to the program between "shown" and "end".
struct PerfStat
{
    pid_t pid = -1;
    std::string output;

    void start(pid_t target)
    {
        // mkstemp() writes the name it chose over the X's, so this must be an array of its own and
        // not a string literal. Only the name is wanted, as perf opens the file itself.
        char name[] = "/tmp/windowwatch-perf-XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0)
            return;
        close(fd);
        output = name;
        pid = fork();
        if (pid == 0) {
            const std::string targetPid = std::to_string(target);
            execlp("perf", "perf", "stat", "-x", ",", "-o", output.c_str(), "-e",
                   "context-switches,task-clock", "-p", targetPid.c_str(), nullptr);
            // _exit and not exit: the lines still waiting in the copied stdout buffer would
            // otherwise be printed by this child as well as by the watcher.
            _exit(127);
        }
    }

    void stop(const char *label)
    {
        // Nothing to stop when perf was not asked for, could not be started, or has been stopped
        // already.
        if (pid <= 0)
            return;
        // perf writes its counts when interrupted, so the file is complete only once it has been
        // waited for.
        kill(pid, SIGINT);
        waitpid(pid, nullptr, 0);
        std::istringstream lines(readFile(output));
        for (std::string line; std::getline(lines, line);) {
            std::vector<std::string> fields;
            std::istringstream cells(line);
            for (std::string cell; std::getline(cells, cell, ',');)
                fields.push_back(cell);
            // The fields are value, unit, event and more: "12,,context-switches,..." is printed as
            // "perf end context-switches 12". Blank lines and perf's '#' header have no such
            // fields to give.
            if (fields.size() >= 3 && !line.starts_with('#'))
                std::printf("perf %s %s %s\n", label, fields[2].c_str(), fields[0].c_str());
        }
        unlink(output.c_str());
        pid = -1;
    }
};

// The X connection and the few requests made on it. It asks the root window for news of its direct
// children, which is how top-level windows are noticed whichever program makes them.
class Display
{
public:
    Display()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        // xcb_connect() returns a connection object even when it fails, so the error has to be
        // asked for.
        if (xcb_connection_has_error(m_connection)) {
            std::fprintf(stderr, "windowwatch: cannot open the display\n");
            std::exit(2);
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        m_netWmName = atom("_NET_WM_NAME");
        xcb_flush(m_connection);
    }
    ~Display() { xcb_disconnect(m_connection); }

    int fd() const { return xcb_get_file_descriptor(m_connection); }
    xcb_connection_t *connection() const { return m_connection; }
    xcb_window_t root() const { return m_root; }
    // A caption may be kept in either property, and a program may set both, so one change of text
    // can bring two events.
    bool isCaption(xcb_atom_t property) const
    {
        return property == XCB_ATOM_WM_NAME || property == m_netWmName;
    }

    void watchProperties(xcb_window_t window)
    {
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &mask);
        // No reply is awaited here, so without the flush the request could stay in the buffer
        // while the watcher sleeps in poll().
        xcb_flush(m_connection);
    }

    std::string caption(xcb_window_t window)
    {
        // The newer UTF-8 property goes first; the old WM_NAME serves programs that set only that.
        std::string text = property(window, m_netWmName);
        return text.empty() ? property(window, XCB_ATOM_WM_NAME) : text;
    }

private:
    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t result = reply ? reply->atom : XCB_ATOM_NONE;
        std::free(reply);
        return result;
    }

    std::string property(xcb_window_t window, xcb_atom_t name)
    {
        // Waits for the server's answer. The length of 1024 is in units of four bytes, so up to
        // 4096 bytes of text are taken. No reply, as for a window already gone, gives an empty
        // string.
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
            nullptr);
        std::string text;
        if (reply)
            text.assign(static_cast<const char *>(xcb_get_property_value(reply)),
                        size_t(xcb_get_property_value_length(reply)));
        std::free(reply);
        return text;
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_netWmName = XCB_ATOM_NONE;
};

// Gives -1 when no folder was named, which run() takes as nothing to poll. The folder has to exist
// by now.
int watchSettings(const std::string &dir)
{
    if (dir.empty())
        return -1;
    // Non-blocking, so that the read loop in reportSettingsSaves() ends when the queue is empty
    // instead of waiting for the next save.
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0 ||
        inotify_add_watch(fd, dir.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE | IN_DELETE) < 0) {
        std::fprintf(stderr, "windowwatch: cannot watch %s\n", dir.c_str());
        std::exit(2);
    }
    return fd;
}

// A saved settings file: saved atomically (renamed into place) or written in
// place; then the lock held while saving is removed.
void reportSettingsSaves(int fd, double at)
{
    alignas(inotify_event) char buffer[4096];
    for (ssize_t length; (length = read(fd, buffer, sizeof buffer)) > 0;) {
        // One read can return several events of different lengths; each is followed by len bytes
        // of name, padded with zeros, which the next step has to skip too.
        for (char *p = buffer; p < buffer + length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(p);
            const std::string name = event->len ? event->name : "";
            // Only names that end in ".conf" count, so a temporary file with a longer name is
            // passed over until it is renamed. A save with a lock thus gives two lines, the second
            // when the lock goes.
            const bool saved = !(event->mask & IN_DELETE) && name.ends_with(".conf");
            const bool unlocked = (event->mask & IN_DELETE) && name.ends_with(".conf.lock");
            if (saved || unlocked)
                std::printf("settings %.3f\n", at);
            p += sizeof(inotify_event) + event->len;
        }
    }
}

// One watched run: the launch, then the events seen until the program ends
// or the deadline passes.
class Watch
{
public:
    Watch(const Options &options, Display &display) : m_options(options), m_display(display) {}

    void launch()
    {
        timespec monotonic{}, realtime{};
        clock_gettime(CLOCK_MONOTONIC, &monotonic);
        clock_gettime(CLOCK_REALTIME, &realtime);
        // Taken right beside the clocks printed below, so a reader can add the two: with "clock
        // 500.25 ..." an event at 1200 ms happened at 501.45 s.
        g_launch = Clock::now();
        m_child = fork();
        if (m_child == 0) {
            // The program gets no share in the watcher's X connection.
            close(m_display.fd());
            platform::askToWake(platform::Wake::AsDefault);
            execvp(m_options.command[0], m_options.command);
            std::perror("windowwatch: exec");
            _exit(127);
        }
        std::printf("clock %ld.%09ld %ld.%09ld\n", long(monotonic.tv_sec), monotonic.tv_nsec,
                    long(realtime.tv_sec), realtime.tv_nsec);
        // A descriptor that turns readable when the child ends, so that a single poll() can wait
        // for the display, the settings folder and the exit together.
        m_childFd = int(syscall(SYS_pidfd_open, m_child, 0));
        m_deadline = m_options.timeoutMs;
    }

    void run(int settingsFd)
    {
        while (m_phase != Phase::Done) {
            // The order is fixed: display, child, then the settings if watched; the indices below
            // rely on it.
            std::vector<pollfd> fds{{m_display.fd(), POLLIN, 0}, {m_childFd, POLLIN, 0}};
            if (settingsFd >= 0)
                fds.push_back({settingsFd, POLLIN, 0});
            const double until =
                m_nextSample >= 0 ? std::min(m_deadline, m_nextSample) : m_deadline;
            // Rounded up: with 0.3 ms left it waits 1 ms, where rounding down would give 0 and
            // spin until the time came.
            const int waitMs = int(std::max(0.0, until - sinceLaunchMs()) + 0.999);
            if (poll(fds.data(), fds.size(), waitMs) < 0 && errno != EINTR)
                break;
            // Saves are stamped before the window events of the same round, so a save and a
            // caption found together come out with the save first.
            if (settingsFd >= 0 && (fds[2].revents & POLLIN))
                reportSettingsSaves(settingsFd, sinceLaunchMs());
            // Emptied each round: waiting for a reply can move events from the socket into xcb's
            // own queue, where poll() would not see them.
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_display.connection())) {
                handle(event, sinceLaunchMs());
                std::free(event);
            }
            if (m_nextSample >= 0 && sinceLaunchMs() >= m_nextSample) {
                m_wakes.sample(m_child);
                // Counted on from the planned time, not from now, so a late round does not shift
                // the samples after it.
                m_nextSample += m_options.sampleMs;
            }
            // Looked at after the window events, so captions that arrived along with the exit are
            // still reported before it.
            if (fds[1].revents & POLLIN)
                reapChild();
            else if (sinceLaunchMs() >= m_deadline)
                timeOut();
            // Output to a pipe is buffered in blocks; this lets a reader have the lines as they
            // come.
            std::fflush(stdout);
        }
        // The watched span ended while the program was still running, so it is told to end and
        // waited for.
        if (!m_exited) {
            kill(m_child, SIGTERM);
            waitpid(m_child, &m_status, 0);
            std::printf("exit %.3f terminated\n", sinceLaunchMs());
        }
    }

private:
    enum class Phase
    {
        Starting,
        Shown,
        Lingering,
        Done
    };

    void handle(xcb_generic_event_t *event, double at)
    {
        // The top bit only marks events sent by another client; without the mask those would match
        // no case.
        switch (event->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY:
            created(*reinterpret_cast<xcb_create_notify_event_t *>(event));
            break;
        case XCB_MAP_NOTIFY:
            mapped(*reinterpret_cast<xcb_map_notify_event_t *>(event), at);
            break;
        case XCB_PROPERTY_NOTIFY:
            propertyChanged(*reinterpret_cast<xcb_property_notify_event_t *>(event), at);
            break;
        default:
            break;
        }
    }

    void created(const xcb_create_notify_event_t &event)
    {
        // Property changes are asked for from creation on, so none is missed between the mapping
        // and the first reading of the caption. Once a window has been shown, later ones are of no
        // interest.
        if (event.parent == m_display.root() && !m_shown) {
            m_topLevels.insert(event.window);
            m_display.watchProperties(event.window);
        }
    }

    void mapped(const xcb_map_notify_event_t &event, double at)
    {
        // Only the first window mapped is followed; a dialog opened later changes neither the
        // phase nor the figures.
        if (m_shown || !m_topLevels.contains(event.window))
            return;
        m_shown = event.window;
        std::printf("map %.3f 0x%x\n", at, m_shown);
        m_lastCaption = m_display.caption(m_shown);
        std::printf("caption %.3f %s\n", at, m_lastCaption.c_str());
        printStats("shown", readStats(m_child));
        if (m_options.perf)
            m_perf.start(m_child);
        if (m_options.sampleMs > 0) {
            m_wakes.start(m_child);
            m_nextSample = at + m_options.sampleMs;
        }
        m_phase = Phase::Shown;
        // Replaces the launch timeout: mapped at 420 ms with a hold of 300, the deadline is 720.
        if (m_options.holdMs)
            m_deadline = at + *m_options.holdMs;
    }

    void propertyChanged(const xcb_property_notify_event_t &event, double at)
    {
        if (event.window != m_shown || !m_display.isCaption(event.atom))
            return;
        const std::string caption = m_display.caption(m_shown);
        // Drops the second event when both caption properties were set to the same text.
        if (caption == m_lastCaption)
            return;
        m_lastCaption = caption;
        std::printf("caption %.3f %s\n", at, caption.c_str());
        // The phase check lets the end figures be taken once only; captions are still printed
        // while lingering.
        if (m_phase == Phase::Shown && caption == m_options.untilCaption) {
            end();
            m_phase = Phase::Lingering;
            // Time for the program to finish by itself what the caption announced: seen at 4010 ms
            // with a linger of 2000, it is ended at 6010 at the latest.
            m_deadline = at + m_options.lingerMs;
        }
    }

    // The figures taken at the end of the watched span.
    void end()
    {
        // Read before perf is stopped, as that waits for another process while the program runs
        // on.
        printStats("end", readStats(m_child));
        m_perf.stop("end");
        if (m_options.sampleMs > 0) {
            std::printf("wakes %d\n", m_wakes.wakes);
            m_nextSample = -1;
        }
    }

    void reapChild()
    {
        waitpid(m_child, &m_status, 0);
        // Keeps run() from signalling a process number that has been given back to the system.
        m_exited = true;
        std::printf("exit %.3f %d\n", sinceLaunchMs(),
                    WIFEXITED(m_status) ? WEXITSTATUS(m_status) : 128 + WTERMSIG(m_status));
        // The process is gone, and its figures under /proc with it, so no end stats can follow.
        if (m_phase == Phase::Shown)
            std::printf("ended early\n");
        m_phase = Phase::Done;
    }

    void timeOut()
    {
        // Three meanings by phase: no window ever came; the hold or the timeout is over and the
        // figures are due; or the linger is over and they were taken already.
        if (m_phase == Phase::Starting)
            std::printf("timeout %.3f\n", sinceLaunchMs());
        else if (m_phase == Phase::Shown)
            end();
        m_phase = Phase::Done;
    }

    const Options &m_options;
    Display &m_display;
    pid_t m_child = -1;
    int m_childFd = -1;
    Phase m_phase = Phase::Starting;
    std::set<xcb_window_t> m_topLevels;
    xcb_window_t m_shown = 0;
    std::string m_lastCaption;
    // In milliseconds since the launch: first the timeout, then the end of the hold if one was
    // given, then the end of the linger.
    double m_deadline = 0;
    PerfStat m_perf;
    WakeCounter m_wakes;
    // When the next sample is due, on the same scale; negative while none is wanted.
    double m_nextSample = -1;
    int m_status = 0;
    bool m_exited = false;
};

// Real-time where the user may have it (root may), reset in the child it
// starts; otherwise the short slice the program itself asks for.
void watchAheadOfTheLoad()
{
    sched_param priority{};
    priority.sched_priority = 10;
    // The reset flag gives children, the program as well as perf, the normal policy, so they do
    // not compete at the watcher's priority.
    if (sched_setscheduler(0, SCHED_FIFO | SCHED_RESET_ON_FORK, &priority) == 0)
        return;
    std::fprintf(stderr, "windowwatch: no real-time priority (%s); woken promptly instead\n",
                 std::strerror(errno));
    platform::askToWake(platform::Wake::Promptly);
}

} // namespace

int main(int argc, char **argv)
{
    const Options options = parse(argc, argv);
    watchAheadOfTheLoad();
    Display display;
    // The display and the folder are watched before the launch, so that even the program's first
    // window and first save are seen.
    const int settingsFd = watchSettings(options.settingsDir);
    Watch watch(options, display);
    watch.launch();
    watch.run(settingsFd);
    return 0;
}
