#pragma once

namespace platform {

enum class Wake
{
    AsDefault,
    Promptly,
};

// How soon the kernel runs this thread when it wakes, and threads started
// from it afterwards. Promptly asks for a short time slice, the fair
// scheduler's hint for a task that wakes often and works briefly (honoured
// from Linux 6.12; older kernels take it and ignore it), and a timer slack of
// a microsecond. It gives no more CPU time and needs no privilege; policy and
// niceness stay as they are. AsDefault returns both to the kernel's defaults.
// Returns false when the kernel refused; the thread then runs as before.
bool askToWake(Wake how);

} // namespace platform
