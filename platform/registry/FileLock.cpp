#include "registry/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

namespace vlt::registry {

namespace {

constexpr auto retryEvery = std::chrono::milliseconds(2);

int openLockFile(const std::string& path) {
    int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor >= 0) return descriptor;
    // An existing lock file still locks on a file system that went read-only; when there is
    // none, the first failure is the one that tells why.
    int firstError = errno;
    descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) errno = firstError;
    return descriptor;
}

}  // namespace

FileLock::FileLock(const std::string& path, std::chrono::milliseconds patience) {
    descriptor_ = openLockFile(path);
    if (descriptor_ < 0) {
        error_ = errno;
        return;
    }
    if (tryLock(std::chrono::steady_clock::now() + patience)) {
        state_ = State::held;
        return;
    }
    ::close(descriptor_);
    descriptor_ = -1;
}

// Polls rather than blocks, so that the wait ends on time and a signal only shortens a pause.
bool FileLock::tryLock(std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) {
            error_ = errno;
            return false;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            state_ = State::busy;
            error_ = EWOULDBLOCK;
            return false;
        }
        struct timespec pause {0, std::chrono::nanoseconds(retryEvery).count()};
        ::nanosleep(&pause, nullptr);
    }
}

FileLock::~FileLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace vlt::registry
