// An exclusive flock on a lock file beside the registry file, held while it lives.
#pragma once

#include <string>

namespace vlt::registry {

class FileLock {
public:
    explicit FileLock(const std::string& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
};

}  // namespace vlt::registry
