#include "triggers/Waiter.h"

#include <QTimer>

namespace triggers {

namespace {
// How often a trigger is asked again; one wake-up a second at most.
constexpr int PollMs = 1000;
// How long the window waits, when it closes, for a trigger to let go.
constexpr int EndWaitMs = 2000;
} // namespace

// The triggers, on the waiting thread; everything it says to the window is
// posted there, with the generation of the wait it belongs to, so that what
// a stopped wait still said is not heard.
class Waiter::Worker : public QObject
{
public:
    Worker(Waiter *waiter, TriggerMaker make) : m_waiter(waiter), m_make(std::move(make))
    {
        m_timer.setInterval(PollMs);
        m_timer.setTimerType(Qt::CoarseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            if (current()) {
                current()->poll();
                look();
            }
        });
    }

    void take(const std::vector<Wish> &wishes)
    {
        end();
        m_triggers.clear();
        // One trigger to each wish, as the window has them.
        for (const Wish &wish : wishes) {
            std::unique_ptr<Trigger> trigger = m_make(wish);
            QObject::connect(trigger.get(), &Trigger::changed, this, [this] { look(); });
            m_triggers.push_back(std::move(trigger));
        }
    }

    void begin(int generation)
    {
        end();
        m_generation = generation;
        m_index = 0;
        startCurrent();
    }

    void end()
    {
        m_timer.stop();
        if (current())
            current()->stop();
        m_index = -1;
    }

private:
    Trigger *current() const
    {
        return m_index >= 0 && m_index < int(m_triggers.size()) ? m_triggers[m_index].get()
                                                                : nullptr;
    }

    // Only ever with a trigger: begin() comes after wishes were taken (the window
    // starts none without), and look() moves on only to one there is.
    void startCurrent()
    {
        current()->start();
        look();
    }

    // Says how the current trigger stands, and moves on once it has fired.
    void look()
    {
        Trigger *trigger = current();
        if (!trigger)
            return;
        const Standing standing = trigger->standing();
        if (!trigger->fired()) {
            if (!trigger->polled())
                m_timer.stop();
            else if (!m_timer.isActive())
                m_timer.start();
            tell(standing, false);
            return;
        }
        trigger->stop();
        ++m_index;
        if (current()) {
            startCurrent();
            return;
        }
        m_timer.stop();
        m_index = -1;
        tell(standing, true);
    }

    void tell(const Standing &standing, bool done)
    {
        const int generation = m_generation;
        QMetaObject::invokeMethod(m_waiter, [waiter = m_waiter, generation, standing, done] {
            waiter->heard(generation, standing, done);
        });
    }

    Waiter *m_waiter;
    TriggerMaker m_make;
    QTimer m_timer{this};
    std::vector<std::unique_ptr<Trigger>> m_triggers;
    int m_index = -1;
    int m_generation = 0;
};

Waiter::Waiter(QObject *parent, TriggerMaker make)
    : QObject(parent), m_worker(new Worker(this, std::move(make)))
{
    m_thread->setObjectName(QStringLiteral("triggers"));
    m_worker->moveToThread(m_thread);
    QObject::connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
}

Waiter::~Waiter()
{
    if (!m_thread->isRunning() && !m_thread->isFinished()) {
        // Never started: nothing ran on it.
        delete m_worker;
        delete m_thread;
        return;
    }
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->end(); });
    m_thread->quit();
    // A trigger held up outside (a stalled X server) keeps its thread, and
    // the thread its object: the window need not wait for it to close.
    if (m_thread->wait(EndWaitMs))
        delete m_thread;
}

void Waiter::setWishes(const std::vector<Wish> &wishes)
{
    stop();
    m_wishes = wishes;
    // Started with the first wishes: a window that waits for none has no thread for them.
    if (!wishes.empty() && !m_thread->isRunning())
        m_thread->start();
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, wishes] { worker->take(wishes); });
}

void Waiter::start()
{
    if (!hasTriggers())
        return;
    m_waiting = true;
    m_standing.reset();
    const int generation = ++m_generation;
    QMetaObject::invokeMethod(m_worker,
                              [worker = m_worker, generation] { worker->begin(generation); });
    emit standingChanged();
}

void Waiter::stop()
{
    ++m_generation;
    const bool was = m_waiting;
    m_waiting = false;
    m_standing.reset();
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->end(); });
    if (was)
        emit standingChanged();
}

void Waiter::heard(int generation, const Standing &standing, bool done)
{
    if (generation != m_generation || !m_waiting)
        return;
    if (done) {
        m_waiting = false;
        m_standing.reset();
        emit standingChanged();
        emit fired();
        return;
    }
    if (m_standing == standing)
        return;
    m_standing = standing;
    emit standingChanged();
}

} // namespace triggers
