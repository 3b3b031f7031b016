/*
 * Carries signals out of the handler, where little may be done, into ordinary code on the event
 * loop. A notifier on the pipe's read end wakes the loop, and readPending() passes each number to
 * the callback. The pipe and the saved actions are file-wide because a signal handler is given no
 * object.
 */
#include "platform/ui/EndSignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

constexpr std::array Handled{SIGTERM, SIGHUP, SIGINT};

int pipeEnds[2] = {-1, -1};
struct sigaction previous[std::size(Handled)];
bool installed[std::size(Handled)];

void onSignal(int signal)
{
    // write() may change errno under the code the signal interrupted.
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // A full pipe already holds a signal to handle.
    [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &number, 1);
    errno = savedErrno;
}

} // namespace

EndSignals::EndSignals(std::function<void(int signal)> onEnd, QObject *parent)
    : QObject(parent), m_onEnd(std::move(onEnd))
{
    if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // the signals keep their default effect
    auto *notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &EndSignals::readPending);
    for (std::size_t i = 0; i < Handled.size(); ++i) {
        struct sigaction action = {};
        action.sa_handler = onSignal;
        action.sa_flags = SA_RESTART | SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        // Queried without setting anything, so an ignored signal is not caught even briefly.
        if (sigaction(Handled[i], nullptr, &previous[i]) != 0 || previous[i].sa_handler == SIG_IGN)
            continue;
        installed[i] = sigaction(Handled[i], &action, nullptr) == 0;
    }
}

EndSignals::~EndSignals()
{
    // Handlers go back before the pipe closes: a late signal would otherwise write to a closed or
    // reused descriptor.
    for (std::size_t i = 0; i < Handled.size(); ++i) {
        if (std::exchange(installed[i], false))
            sigaction(Handled[i], &previous[i], nullptr);
    }
    if (pipeEnds[0] >= 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        pipeEnds[0] = pipeEnds[1] = -1;
    }
}

void EndSignals::readPending()
{
    unsigned char number = 0;
    // Several signals may share one wake-up; the non-blocking read fails once the pipe is empty.
    while (read(pipeEnds[0], &number, 1) == 1)
        m_onEnd(number);
}

} // namespace platform
