#pragma once

#include <QObject>

class QSocketNotifier;

namespace platform {

// Wakes this thread's event loop at the exact deadlines of a periodic timer
// that has just been started. Qt waits for a timer in whole milliseconds,
// rounded up, and the kernel lets a wait of a second overrun by a millisecond
// (0.1 % of it): a one-second precise timer fires 1 to 2 ms late. Woken on time
// by a timerfd of the same period, the loop finds the timer due and fires it.
// Starting one asks for this thread to be woken promptly (PromptWake.h).
class OnTimeWake : public QObject
{
public:
    explicit OnTimeWake(QObject *parent);
    ~OnTimeWake() override;

    // Right after the timer's start: the first wake a period from now.
    void start(int periodMs);
    void stop();

private:
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace platform
