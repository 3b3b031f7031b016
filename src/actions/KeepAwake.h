#pragma once

#include <memory>
#include <string>

namespace actions {

// Keeps the desktop from suspending the machine on idle while a countdown
// runs, and lets the screen blank as usual: the inhibit portal's suspend
// lock where one runs, else the power manager's, and the login manager's
// idle lock in any case. Each call on the bus is bounded and made on a
// thread of its own, so no caller waits on a stalled service; a later
// wish overrides an earlier one not yet carried out.
class KeepAwake
{
public:
    KeepAwake();
    // Lets go, waiting for that at most a moment.
    ~KeepAwake();
    KeepAwake(const KeepAwake &) = delete;
    KeepAwake &operator=(const KeepAwake &) = delete;

    // Takes the locks with that reason, or takes them again with a new one.
    void hold(const std::string &reason);
    void letGo();
    // Lets go and returns once it has, or after timeoutMs: just before the
    // program's own request, which its own locks must not hold back.
    void letGoAndWait(int timeoutMs);

private:
    struct Worker;
    std::shared_ptr<Worker> m_worker;
};

} // namespace actions
