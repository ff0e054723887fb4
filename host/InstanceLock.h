// One host a registry file: a second one would write its stale values over the first's when it
// ends. The lock is the kernel's (fcntl), on a file beside the registry file that symlinks lead
// to, so the kernel drops it when the process ends, however it ends.
#pragma once

#include <string>

namespace vlt::host {

class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    enum class Outcome { Taken, HeldByOther, NoLockFile };
    // On HeldByOther `why` says which process holds it; on NoLockFile why the file cannot be made.
    Outcome take(const std::string& registryFile, std::string& why);

private:
    int fd_ = -1;
};

}  // namespace vlt::host
