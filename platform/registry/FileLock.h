// An exclusive flock on a lock file, held while it lives. Waiting for another holder is
// bounded, so a process that keeps the lock cannot freeze this one.
#pragma once

#include <chrono>
#include <string>

namespace vlt::registry {

class FileLock {
public:
    enum class State { held, busy, failed };

    FileLock(const std::string& path, std::chrono::milliseconds patience);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    State state() const { return state_; }
    // The errno of a failure to open or lock.
    int error() const { return error_; }

private:
    bool tryLock(std::chrono::steady_clock::time_point deadline);

    int descriptor_ = -1;
    State state_ = State::failed;
    int error_ = 0;
};

}  // namespace vlt::registry
