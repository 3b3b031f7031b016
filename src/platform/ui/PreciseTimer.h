#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <functional>

class QSocketNotifier;
class QTimer;

namespace platform {

// A timer that fires at its deadlines, not a millisecond or two after them.
// Qt waits for a timer in whole milliseconds, rounded up, and the kernel lets
// a wait of a second overrun by a millisecond (0.1 % of it); woken on time by
// a timerfd of the same schedule, the loop finds Qt's precise timer due and
// fires it. A periodic one also counts the periods that passed since it last
// fired, on the monotonic clock (time asleep does not count).
class PreciseTimer : public QObject
{
public:
    PreciseTimer(QObject *parent, std::function<void()> onTimeout);
    ~PreciseTimer() override;

    // Fires every periodMs, the first time firstMs from now (a period when not given).
    void start(int periodMs, int firstMs = 0);
    // Fires once, waitMs from now.
    void startOnce(int waitMs);
    void stop();
    bool isActive() const;

    // While it fires: the periods passed since it last fired. More than one
    // when the process was held up (stopped, a stalled loop).
    int periodsPassed() const { return m_periodsPassed; }

    // Qt's timer underneath (tests fire it by hand).
    QTimer *qtTimer() const { return m_timer; }

private:
    // Qt's timer and the wake, both from now: the wake is never before Qt's
    // deadline, which would leave the loop to wait for it a millisecond more.
    void startBoth(int firstMs);
    void fired();

    QTimer *m_timer;
    std::function<void()> m_onTimeout;
    int m_wakeFd = -1;
    QSocketNotifier *m_wake = nullptr;
    int m_periodMs = 0;
    QElapsedTimer m_sinceStart;
    qint64 m_periodsCounted = 0;
    qint64 m_startedIntoPeriodMs = 0; // a first wait shorter than the period

    int m_periodsPassed = 1;
};

} // namespace platform
