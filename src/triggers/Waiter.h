#pragma once

#include "triggers/Trigger.h"
#include "triggers/Wish.h"

#include <QObject>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace triggers {

// Makes the trigger a wish asks for, on the waiting thread.
using TriggerMaker = std::function<std::unique_ptr<Trigger>(const Wish &wish)>;

// Waits for the triggers wished for, in their order, each starting to wait
// when the one before has fired, on a thread of its own that makes them and
// is the only one to touch them: the window only hears how the current one
// stands and when the last has fired.
class Waiter : public QObject
{
    Q_OBJECT
public:
    explicit Waiter(QObject *parent = nullptr, TriggerMaker make = makeTrigger);
    ~Waiter() override;

    // Replaces the triggers with those wished for; waiting, if it was, stops.
    void setWishes(const std::vector<Wish> &wishes);
    // One trigger is waited for to each.
    const std::vector<Wish> &wishes() const { return m_wishes; }
    bool hasTriggers() const { return !m_wishes.empty(); }

    // Waits from the first trigger again.
    void start();
    void stop();
    bool waiting() const { return m_waiting; }
    // How the trigger waited on stands, once it has said; empty when not waiting.
    std::optional<Standing> standing() const { return m_standing; }

signals:
    void standingChanged();
    // The last trigger fired: waiting is over.
    void fired();

private:
    class Worker;

    void heard(int generation, const Standing &standing, bool done);

    QThread *m_thread = new QThread;
    Worker *m_worker = nullptr;
    std::vector<Wish> m_wishes;
    int m_generation = 0;
    bool m_waiting = false;
    std::optional<Standing> m_standing;
};

} // namespace triggers
