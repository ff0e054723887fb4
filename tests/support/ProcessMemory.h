// Memory figures of a process from /proc/PID/status, for tests that bound what work may cost.
#pragma once

#include <sys/types.h>

namespace vlt::test {

// A kB field such as "VmRSS" (resident now) or "VmHWM" (peak resident); -1 when unreadable.
// `pid` 0 is this process.
long memoryFieldKb(pid_t pid, const char* field);

}  // namespace vlt::test
