#pragma once

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <optional>

// One countdown, without the window that shows it: what the window is doing,
// the count and its period, and zero as one point in real time (since boot,
// which goes on while the machine sleeps). The window, the last warning, the
// status service and the keep-awake locks all read it; only the window
// changes it.
class Countdown : public QObject
{
    Q_OBJECT
public:
    enum class Phase
    {
        Idle,       // nothing to do until Go
        Waiting,    // for the triggers before counting
        Counting,   // towards zero
        Requesting, // the action at zero, asked for and not yet answered
        AtZero,     // zero came and nothing was asked: no action, or a refused count
        NotStarted, // zero's action was asked for and did not begin: paused at zero
    };
    // Go starts from here: nothing counts or waits.
    bool paused() const { return m_phase == Phase::Idle || m_phase == Phase::NotStarted; }
    // What zero's catch-up found.
    enum class CatchUp
    {
        Unchanged,
        Recounted,    // zero is left() away: count and ticks follow
        PassedAsleep, // zero came while the machine slept
    };

    explicit Countdown(QObject *parent = nullptr);

    Phase phase() const { return m_phase; }
    void setPhase(Phase phase);

    // The count as the window shows it: what is left, in whole periods started.
    int count() const { return m_count; }
    void setCount(int count);
    int periodMs() const { return m_periodMs; }
    // A count outside the range still counts, but never acts.
    bool refused() const { return m_refused; }
    // Counting towards a zero that acts: the only time there is a zero to tell.
    bool hasZero() const;
    // How long the last warning comes before zero; 0: none.
    std::chrono::milliseconds lead() const { return m_lead; }
    // Set after start(): reading it may wait, and the count runs from Go.
    void setLead(std::chrono::milliseconds lead);

    // Zero on the clock since boot, what is left of it now, and when it
    // falls on the wall clock.
    std::chrono::milliseconds zeroSinceBoot() const { return m_zeroAt; }
    std::chrono::milliseconds left() const;
    QDateTime zeroTime() const;
    // --at's zero on the wall clock, while it is the one counted to.
    std::optional<QDateTime> wallZero() const { return m_wallZero; }

    // Go: the count now shown, in periods of periodMs (a start at zero acts at
    // the first tick); at, when still to come, is zero itself and sets the
    // count. Does not change the phase.
    void start(int count, int periodMs, bool refused, std::optional<QDateTime> at = std::nullopt);
    // The first tick's wait as counted at start(), and the wait from now to
    // the next tick (the end of the period under way) after a catch-up.
    int firstTickMs() const { return m_firstTickMs; }
    int nextTickMs() const;
    // Ticks passed (more than one when the process was held up); true at zero.
    bool ticked(int ticks);
    // Adds up to that many periods, never beyond maxCount (or the count
    // itself, if more); returns the periods added.
    int postpone(int periods, int maxCount);
    // Pause: Go again counts what the window shows, not --at's time.
    void forgetWallZero() { m_wallZero.reset(); }
    // After a wake, a clock set or a new time zone (clockMayHaveMoved), or
    // at a tick: a sleep moves what is left, a clock set moves --at's zero.
    // A zero moved into the past by the clock falls one lead from now, so
    // that its warning still comes first.
    CatchUp catchUp(bool clockMayHaveMoved);

signals:
    // Any change of the phase, the count or zero.
    void changed();

private:
    bool sleptSinceLastLook();
    void countTo(std::chrono::milliseconds left);

    Phase m_phase = Phase::Idle;
    int m_count = 0;
    int m_periodMs = 0;
    int m_firstTickMs = 0;
    bool m_refused = false;
    std::chrono::milliseconds m_lead{0};
    std::chrono::milliseconds m_zeroAt{0};
    // The time asleep since boot when the countdown last looked.
    std::chrono::milliseconds m_asleepSeen{0};
    std::optional<QDateTime> m_wallZero;
};
