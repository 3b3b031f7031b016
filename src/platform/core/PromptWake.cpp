#include "platform/core/PromptWake.h"

#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace platform {

namespace {
// Shorter than the usual slice (3 ms from eight cores up), so a busy
// machine's scheduler runs it sooner on waking, yet twice a tick's work, so
// that the work is not cut short.
constexpr uint64_t PromptSliceNs = 1'000'000;
constexpr unsigned long PromptTimerSlackNs = 1'000;
// The kernel's own, which a thread would otherwise inherit from its creator.
constexpr unsigned long DefaultTimerSlackNs = 50'000;

// The kernel's struct sched_attr, first version; its header clashes with <sched.h>.
struct SchedAttributes
{
    uint32_t size;
    uint32_t policy;
    uint64_t flags;
    int32_t nice;
    uint32_t priority;
    uint64_t runtimeNs; // for the fair policy: the slice asked for, 0 for the default
    uint64_t deadlineNs;
    uint64_t periodNs;
};
static_assert(sizeof(SchedAttributes) == 48);
} // namespace

bool askToWake(Wake how)
{
    const bool promptly = how == Wake::Promptly;
    prctl(PR_SET_TIMERSLACK, promptly ? PromptTimerSlackNs : DefaultTimerSlackNs, 0, 0, 0);
    if (sched_getscheduler(0) != SCHED_OTHER)
        return false; // a policy someone chose on purpose is left alone
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, 0);
    if (errno != 0)
        return false;
    SchedAttributes attributes{};
    attributes.size = sizeof attributes;
    attributes.policy = SCHED_OTHER;
    attributes.nice = nice;
    attributes.runtimeNs = promptly ? PromptSliceNs : 0;
    return syscall(SYS_sched_setattr, 0, &attributes, 0) == 0;
}

} // namespace platform
