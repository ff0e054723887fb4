#include "registry/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>

namespace vlt::registry {

namespace {

namespace fs = std::filesystem;

constexpr mode_t newFileMode = 0644;
constexpr int maxLinkHops = 40;

std::string temporaryPrefix(const std::string& target) { return fs::path(target).filename().string() + ".tmp."; }

std::string folderOf(const std::string& path) {
    std::string folder = fs::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

}  // namespace

std::string AtomicFile::linkTarget(const std::string& path) {
    fs::path at = path;
    for (int hop = 0; hop < maxLinkHops; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(at, error))) return at.string();
        fs::path next = fs::read_symlink(at, error);
        if (error) return at.string();
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    return at.string();
}

namespace {

bool writeAll(int descriptor, const std::string& contents) {
    size_t done = 0;
    while (done < contents.size()) {
        ssize_t written = ::write(descriptor, contents.data() + done, contents.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        done += size_t(written);
    }
    return true;
}

// The bytes, mode and owner the replacement gets, written and synced through the descriptor.
bool fill(int descriptor, const std::string& contents, const std::optional<struct stat>& existing) {
    if (!writeAll(descriptor, contents)) return false;
    if (existing) {
        if (::fchown(descriptor, existing->st_uid, existing->st_gid) != 0 && errno != EPERM) return false;
        if (::fchmod(descriptor, existing->st_mode & 07777) != 0) return false;
    }
    return ::fsync(descriptor) == 0;
}

bool closeKeepingError(int descriptor, bool ok) {
    int saved = errno;
    bool closed = ::close(descriptor) == 0;
    if (!ok) errno = saved;
    return ok && closed;
}

// An unnamed file is linked under its temporary name only once it is complete, so a writer
// killed before that leaves nothing.
bool writeUnnamed(const std::string& folder, const std::string& temporary, const std::string& contents,
                  const std::optional<struct stat>& existing) {
    int descriptor = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, newFileMode);
    if (descriptor < 0) return false;
    std::string self = "/proc/self/fd/" + std::to_string(descriptor);
    bool ok = fill(descriptor, contents, existing) &&
              ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0;
    return closeKeepingError(descriptor, ok);
}

// For file systems without unnamed files; the next writer removes what a killed one left.
bool writeNamed(const std::string& temporary, const std::string& contents, const std::optional<struct stat>& existing) {
    int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, newFileMode);
    if (descriptor < 0) return false;
    bool ok = fill(descriptor, contents, existing);
    if (!closeKeepingError(descriptor, ok)) {
        int saved = errno;
        ::unlink(temporary.c_str());
        errno = saved;
        return false;
    }
    return true;
}

void syncFolder(const std::string& folder) {
    int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

bool AtomicFile::createParentFolders(const std::string& path) {
    std::error_code error;
    auto folder = fs::path(path).parent_path();
    if (folder.empty()) return true;
    fs::create_directories(folder, error);
    if (error) errno = error.value();
    return !error;
}

void AtomicFile::removeLeftovers(const std::string& path) {
    std::string target = linkTarget(path);
    std::string prefix = temporaryPrefix(target);
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folderOf(target), error)) {
        if (entry.path().filename().string().starts_with(prefix)) fs::remove(entry.path(), error);
    }
}

bool AtomicFile::replace(const std::string& path, const std::string& contents) {
    std::string target = linkTarget(path);
    std::string folder = folderOf(target);
    std::string temporary = folder + "/" + temporaryPrefix(target) + std::to_string(::getpid());
    struct stat status;
    std::optional<struct stat> existing;
    if (::stat(target.c_str(), &status) == 0) existing = status;
    if (!writeUnnamed(folder, temporary, contents, existing)) {
        if (errno == ENOSPC || errno == EDQUOT || errno == EROFS || errno == EFBIG) return false;
        if (!writeNamed(temporary, contents, existing)) return false;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        int saved = errno;
        ::unlink(temporary.c_str());
        errno = saved;
        return false;
    }
    syncFolder(folder);
    return true;
}

}  // namespace vlt::registry
