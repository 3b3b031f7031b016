/*
 * Takes three capabilities from a root process in two places: the bounding set, which limits what
 * programs started later can gain, and the process's own effective, permitted and inheritable
 * sets.
 */
#include "support/OrdinaryPermissions.h"

#include <QtGlobal>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

void obeyFilePermissions()
{
    if (geteuid() != 0)
        return;
    const int overrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, data) != 0)
        qFatal("cannot read this process's capabilities");
    for (const int cap : overrides) {
        // Gone from what programs started from here may get, too.
        prctl(PR_CAPBSET_DROP, cap, 0, 0, 0);
        // Each element of data holds 32 capabilities: capability 2 is bit 2 of data[0].
        data[cap / 32].effective &= ~(1u << (cap % 32));
        data[cap / 32].permitted &= ~(1u << (cap % 32));
        data[cap / 32].inheritable &= ~(1u << (cap % 32));
    }
    if (syscall(SYS_capset, &header, data) != 0)
        qFatal("cannot drop the capabilities that override file permissions");
}
