#pragma once

#include "triggers/Processes.h"
#include "triggers/Trigger.h"

#include <memory>
#include <vector>

namespace triggers {

// Fires when the process with that pid has ended, or every process of this
// user by that name. Each is watched through a pidfd where the kernel has
// them, so no wake-up is spent on it; elsewhere, and past the first few
// hundred (each holds a file descriptor, which the program needs for its
// settings, its buses and its module), /proc is read at each poll.
class ProgramEnd : public Trigger
{
public:
    static constexpr int MostPidfds = 256;

    // target: a pid, or a program's name. A table other than the kernel's
    // is only read.
    explicit ProgramEnd(const QString &target, processes::Table table = {});
    ~ProgramEnd() override;

    void start() override;
    void stop() override;
    void poll() override;
    bool polled() const override;
    bool fired() const override { return m_fired; }
    Standing standing() const override;

private:
    struct Watch;

    void watch(const processes::Process &process);
    void settle();
    void forgetEnded();
    void lookAgainWhenAllEnded();

    QString m_target;
    processes::Table m_table;
    int m_pidfds = 0; // held now
    // The pid's process as first seen: a later one given the same pid is not it.
    std::optional<processes::Process> m_given;
    std::vector<std::unique_ptr<Watch>> m_watches;
    bool m_waiting = false;
    bool m_fired = false;
};

} // namespace triggers
