#pragma once

#include "triggers/Trigger.h"

#include <QObject>
#include <QThread>

#include <memory>
#include <optional>
#include <vector>

namespace triggers {

// Waits for the triggers given, in their order, each starting to wait when
// the one before has fired, on a thread of its own: the window only hears
// how the current one stands and when the last has fired.
class Waiter : public QObject
{
    Q_OBJECT
public:
    explicit Waiter(QObject *parent = nullptr);
    ~Waiter() override;

    // Replaces the triggers; waiting, if it was, stops.
    void setTriggers(std::vector<std::unique_ptr<Trigger>> triggers);
    bool hasTriggers() const { return m_count > 0; }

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
    int m_count = 0;
    int m_generation = 0;
    bool m_waiting = false;
    std::optional<Standing> m_standing;
};

} // namespace triggers
