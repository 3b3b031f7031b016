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
    explicit Worker(Waiter *waiter) : m_waiter(waiter)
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

    void take(std::vector<std::unique_ptr<Trigger>> triggers)
    {
        end();
        m_triggers = std::move(triggers);
        for (auto &trigger : m_triggers) {
            QObject::connect(trigger.get(), &Trigger::changed, this, [this] { look(); });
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
    QTimer m_timer{this};
    std::vector<std::unique_ptr<Trigger>> m_triggers;
    int m_index = -1;
    int m_generation = 0;
};

Waiter::Waiter(QObject *parent) : QObject(parent), m_worker(new Worker(this))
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

void Waiter::setTriggers(std::vector<std::unique_ptr<Trigger>> triggers)
{
    stop();
    m_count = int(triggers.size());
    // Moved from here: only the thread an object is on can move it.
    for (auto &trigger : triggers) {
        trigger->setParent(nullptr);
        trigger->moveToThread(m_thread);
    }
    // Started with the first triggers: a window that waits for none has no thread for them.
    if (!triggers.empty() && !m_thread->isRunning())
        m_thread->start();
    auto handed = std::make_shared<std::vector<std::unique_ptr<Trigger>>>(std::move(triggers));
    QMetaObject::invokeMethod(m_worker,
                              [worker = m_worker, handed] { worker->take(std::move(*handed)); });
}

void Waiter::start()
{
    if (!m_count)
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
