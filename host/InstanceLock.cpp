#include "host/InstanceLock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace vlt::host {
namespace {

namespace fs = std::filesystem;

struct flock wholeFile(short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return lock;
}

}  // namespace

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) close(fd_);
}

InstanceLock::Outcome InstanceLock::take(const std::string& registryFile, std::string& why) {
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(fs::absolute(registryFile, error), error);
    if (resolved.empty()) resolved = registryFile;
    fs::create_directories(resolved.parent_path(), error);
    const std::string lockFile = resolved.string() + ".instance";
    fd_ = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        why = lockFile + ": " + std::strerror(errno);
        return Outcome::NoLockFile;
    }
    // The holder may end between the two calls; then the lock is free to take again.
    for (;;) {
        struct flock lock = wholeFile(F_WRLCK);
        if (fcntl(fd_, F_SETLK, &lock) == 0) return Outcome::Taken;
        struct flock holder = wholeFile(F_WRLCK);
        if (fcntl(fd_, F_GETLK, &holder) != 0) {
            why = lockFile + ": " + std::strerror(errno);
            return Outcome::NoLockFile;
        }
        if (holder.l_type == F_UNLCK) continue;
        why = "already running on " + resolved.string() + " (process " + std::to_string(holder.l_pid) + ")";
        return Outcome::HeldByOther;
    }
}

}  // namespace vlt::host
