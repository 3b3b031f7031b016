#include "triggers/ProgramEnd.h"

#include <QSocketNotifier>

#include <algorithm>

#include <sys/syscall.h>
#include <unistd.h>

namespace triggers {

struct ProgramEnd::Watch
{
    processes::Process process;
    int pidfd = -1;
    std::unique_ptr<QSocketNotifier> notifier;
    bool ended = false;

    ~Watch()
    {
        notifier.reset();
        if (pidfd >= 0)
            ::close(pidfd);
    }
};

ProgramEnd::ProgramEnd(const QString &target, processes::Table table)
    : m_target(target), m_table(std::move(table))
{
}

ProgramEnd::~ProgramEnd() = default;

void ProgramEnd::start()
{
    stop();
    m_fired = false;
    m_waiting = true;
    if (const std::optional<pid_t> pid = processes::pidIn(m_target)) {
        const std::optional<processes::Process> now = processes::find(*pid, m_table);
        if (!m_given)
            m_given = now;
        if (now && m_given && *now == *m_given)
            watch(*now);
    }
    lookAgainWhenAllEnded(); // by name: watches each one running now
}

void ProgramEnd::stop()
{
    m_waiting = false;
    m_watches.clear();
    m_pidfds = 0;
}

void ProgramEnd::watch(const processes::Process &process)
{
    auto watch = std::make_unique<Watch>();
    watch->process = process;
    if (m_table.isKernels() && m_pidfds < MostPidfds)
        watch->pidfd = int(::syscall(SYS_pidfd_open, process.pid, 0));
    // Opened after the process was seen: it must still be that one.
    if (!processes::alive(process, m_table))
        return;
    if (watch->pidfd >= 0) {
        ++m_pidfds;
        watch->notifier = std::make_unique<QSocketNotifier>(watch->pidfd, QSocketNotifier::Read);
        Watch *watched = watch.get();
        // The notifier is let go once its signal has returned.
        QObject::connect(watch->notifier.get(), &QSocketNotifier::activated, this, [this, watched] {
            watched->ended = true;
            watched->notifier->setEnabled(false);
            QMetaObject::invokeMethod(this, &ProgramEnd::settle, Qt::QueuedConnection);
        });
    }
    m_watches.push_back(std::move(watch));
}

// Without pidfds, /proc tells.
void ProgramEnd::poll()
{
    for (const auto &watch : m_watches) {
        if (!watch->notifier && !processes::alive(watch->process, m_table))
            watch->ended = true;
    }
    settle();
}

bool ProgramEnd::polled() const
{
    return std::any_of(m_watches.begin(), m_watches.end(),
                       [](const std::unique_ptr<Watch> &watch) { return !watch->notifier; });
}

void ProgramEnd::settle()
{
    if (!m_waiting || m_fired)
        return;
    forgetEnded();
    lookAgainWhenAllEnded();
    // Fired, or watching others now, some perhaps without a notifier.
    emit changed();
}

void ProgramEnd::forgetEnded()
{
    std::erase_if(m_watches, [this](const std::unique_ptr<Watch> &watch) {
        if (watch->ended && watch->pidfd >= 0)
            --m_pidfds;
        return watch->ended;
    });
}

// A program may start another of its name before it ends: by name, it has
// ended when none is left.
void ProgramEnd::lookAgainWhenAllEnded()
{
    if (!m_watches.empty())
        return;
    if (!processes::pidIn(m_target)) {
        for (const processes::Process &process : processes::named(m_target, m_table))
            watch(process);
    }
    m_fired = m_watches.empty();
}

Standing ProgramEnd::standing() const
{
    Standing standing;
    standing.kind = Standing::Kind::ProgramEnds;
    standing.subject = m_target;
    return standing;
}

} // namespace triggers
