#include "platform/core/PromptWake.h"

#include <QTest>

#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <thread>

using platform::Wake;

// Asking to be woken promptly changes the slice and the timer slack and
// nothing else; it is inherited by threads started afterwards, and undone.
class tst_PromptWake : public QObject
{
    Q_OBJECT

private slots:
    void promptlyKeepsPolicyAndNiceness();
    void threadsStartedAfterwardsInheritIt();
    void asDefaultUndoesIt();
    void chosenPolicyIsLeftAlone();
};

namespace {
struct Attributes
{
    uint32_t size;
    uint32_t policy;
    uint64_t flags;
    int32_t nice;
    uint32_t priority;
    uint64_t runtimeNs;
    uint64_t deadlineNs;
    uint64_t periodNs;
};

Attributes current()
{
    Attributes attributes{};
    if (syscall(SYS_sched_getattr, 0, &attributes, sizeof attributes, 0) != 0)
        qFatal("sched_getattr failed");
    return attributes;
}

// Custom slices are reported from Linux 6.12 on; older kernels report none.
bool kernelTakesSlices()
{
    utsname name{};
    uname(&name);
    int major = 0, minor = 0;
    std::sscanf(name.release, "%d.%d", &major, &minor);
    return major > 6 || (major == 6 && minor >= 12);
}

long timerSlackNs()
{
    return prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0);
}
} // namespace

void tst_PromptWake::promptlyKeepsPolicyAndNiceness()
{
    // A niceness the user chose (raising it needs no privilege) stays.
    QCOMPARE(setpriority(PRIO_PROCESS, 0, 3), 0);
    QVERIFY(platform::askToWake(Wake::Promptly));
    const Attributes after = current();
    QCOMPARE(after.policy, uint32_t(SCHED_OTHER));
    QCOMPARE(after.nice, 3);
    QCOMPARE(getpriority(PRIO_PROCESS, 0), 3);
    QCOMPARE(timerSlackNs(), 1000L);
    if (kernelTakesSlices())
        QCOMPARE(after.runtimeNs, uint64_t(1'000'000));
}

void tst_PromptWake::threadsStartedAfterwardsInheritIt()
{
    QVERIFY(platform::askToWake(Wake::Promptly));
    Attributes inThread{};
    long slackInThread = 0;
    std::thread([&] {
        inThread = current();
        slackInThread = timerSlackNs();
    }).join();
    QCOMPARE(slackInThread, 1000L);
    QCOMPARE(inThread.policy, uint32_t(SCHED_OTHER));
    if (kernelTakesSlices())
        QCOMPARE(inThread.runtimeNs, uint64_t(1'000'000));
}

void tst_PromptWake::asDefaultUndoesIt()
{
    QVERIFY(platform::askToWake(Wake::Promptly));
    QVERIFY(platform::askToWake(Wake::AsDefault));
    QCOMPARE(timerSlackNs(), 50'000L); // the kernel's, not the one inherited
    if (kernelTakesSlices())
        QVERIFY(current().runtimeNs != uint64_t(1'000'000));
}

void tst_PromptWake::chosenPolicyIsLeftAlone()
{
    // Batch needs no privilege: a policy chosen on purpose is not undone.
    std::thread([] {
        const sched_param none{};
        QCOMPARE(sched_setscheduler(0, SCHED_BATCH, &none), 0);
        QVERIFY(!platform::askToWake(Wake::Promptly));
        QCOMPARE(current().policy, uint32_t(SCHED_BATCH));
    }).join();
}

QTEST_APPLESS_MAIN(tst_PromptWake)
#include "tst_promptwake.moc"
