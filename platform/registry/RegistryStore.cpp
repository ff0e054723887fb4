#include "registry/RegistryStore.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

#include <windows.h>

#include "registry/AtomicFile.h"
#include "registry/FileLock.h"
#include "registry/RegFileParser.h"
#include "registry/RegFileWriter.h"
#include "registry/RegistryConfig.h"

namespace vlt::registry {

namespace {

// Ample for any settings, and small enough that reading it cannot exhaust the host.
constexpr off_t maxFileBytes = off_t(128) << 20;

std::string systemError() { return std::strerror(errno); }

// The bytes of the file, or nullopt when reading failed or it grew past the limit.
std::optional<std::string> readAtMost(int descriptor, off_t sizeHint) {
    std::string contents;
    contents.reserve(size_t(sizeHint));
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got == 0) return contents;
        if (got < 0 && errno != EINTR) return std::nullopt;
        if (got > 0) contents.append(buffer, size_t(got));
        if (off_t(contents.size()) > maxFileBytes) {
            errno = EFBIG;
            return std::nullopt;
        }
    }
}

std::string describeNonRegular(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder, not a file";
    if (S_ISFIFO(mode)) return "is a pipe, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a regular file";
    return "is not a regular file";
}

// "FILE.broken-YYYYMMDD-HHMMSS" beside the file, with a number added when that name is taken.
std::string asideName(const std::string& file) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string name = file + ".broken-" + stamp;
    std::error_code error;
    for (int number = 2; std::filesystem::exists(std::filesystem::symlink_status(name, error)); ++number) {
        name = file + ".broken-" + stamp + "-" + std::to_string(number);
    }
    return name;
}

}  // namespace

RegistryStore& RegistryStore::instance() {
    static RegistryStore store;
    return store;
}

// Handles still open at exit are closed then, as the system does for a process that ends.
RegistryStore::~RegistryStore() { flushAll(); }

void RegistryStore::read(const std::function<void(const RegistryTree&)>& reader) {
    std::lock_guard lock(mutex_);
    refresh();
    reader(current());
}

int32_t RegistryStore::change(const Edit& edit) {
    std::lock_guard lock(mutex_);
    int32_t status = ERROR_SUCCESS;
    bool saved = lockedSave([&](RegistryTree& edited) {
        status = edit(edited);
        return status == ERROR_SUCCESS;
    });
    return saved ? status : ERROR_CANTWRITE;
}

int32_t RegistryStore::changeLater(const void* owner, Edit edit) {
    std::lock_guard lock(mutex_);
    refresh();
    if (!view_) view_ = saved_;
    int32_t status = edit(*view_);
    if (status == ERROR_SUCCESS) pending_.push_back({owner, std::move(edit)});
    else if (pending_.empty()) view_.reset();
    return status;
}

int32_t RegistryStore::flush(const void* owner) {
    std::lock_guard lock(mutex_);
    auto isOwners = [owner](const PendingEdit& pending) { return pending.owner == owner; };
    if (std::none_of(pending_.begin(), pending_.end(), isOwners)) return ERROR_SUCCESS;
    bool saved = lockedSave([&](RegistryTree& edited) {
        for (const PendingEdit& pending : pending_) {
            if (isOwners(pending)) pending.edit(edited);
        }
        return true;
    });
    std::erase_if(pending_, isOwners);
    rebuildView();
    return saved ? ERROR_SUCCESS : ERROR_CANTWRITE;
}

void RegistryStore::flushAll() {
    while (!pending_.empty()) flush(pending_.front().owner);
}

std::optional<std::string> RegistryStore::fileProblem() {
    std::lock_guard lock(mutex_);
    refresh();
    if (!problem_) return std::nullopt;
    return problem_->description;
}

void RegistryStore::keepUnusableFile() {
    std::lock_guard lock(mutex_);
    keepUnusable_ = true;
}

// Under the file lock, on the latest keys: the edit returns whether to go on, and the result
// is saved when it differs. False when saving was needed and failed.
bool RegistryStore::lockedSave(const std::function<bool(RegistryTree&)>& edit) {
    refresh();
    if (!AtomicFile::createParentFolders(path_)) {
        reportSaveFailure(systemError());
        return false;
    }
    FileLock fileLock(path_ + ".lock");
    if (!fileLock.held()) {
        reportSaveFailure("its lock file cannot be made (" + systemError() + ")");
        return false;
    }
    refresh(Look::Always);
    RegistryTree edited = saved_;
    if (!edit(edited) || edited == saved_) return true;
    if (!save(edited)) return false;
    saved_ = std::move(edited);
    rebuildView();
    return true;
}

uint64_t RegistryStore::changesFromDisk() {
    std::lock_guard lock(mutex_);
    refresh();
    return changesFromDisk_;
}

RegistryStore::SingleLook::SingleLook() {
    RegistryStore& store = instance();
    std::lock_guard lock(store.mutex_);
    ++store.singleLooks_;
}

RegistryStore::SingleLook::~SingleLook() {
    RegistryStore& store = instance();
    std::lock_guard lock(store.mutex_);
    if (--store.singleLooks_ == 0) store.lookedOnce_ = false;
}

RegistryStore::FileIdentity RegistryStore::identityOf(const std::string& path) {
    struct stat status;
    if (::stat(path.c_str(), &status) != 0) return {};
    return {true,           status.st_dev,          status.st_ino,           status.st_mode,
            status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

void RegistryStore::refresh(Look look) {
    std::string path = storePath();
    if (path != path_) {
        path_ = path;
        loaded_.reset();
        problem_.reset();
        saveFailureReported_ = false;
        saved_ = {};
        pending_.clear();
        view_.reset();
    }
    if (look == Look::OncePerSingleLook && singleLooks_ > 0 && lookedOnce_) return;
    lookedOnce_ = singleLooks_ > 0;
    FileIdentity identity = identityOf(path_);
    if (identity == loaded_ || (problem_ && identity == problem_->identity)) return;
    std::optional<FileIdentity> before = loaded_;
    reload(identity);
    rebuildView();
    if (before && loaded_ != before) ++changesFromDisk_;
}

// Only a regular file of bounded size is read, without waiting on it. A file that cannot be
// used leaves the keys as they were.
void RegistryStore::reload(const FileIdentity& identity) {
    if (!identity.exists) {
        saved_ = {};
        loaded_ = identity;
        problem_.reset();
        return;
    }
    if (!S_ISREG(identity.mode)) return noteProblem(identity, path_ + " " + describeNonRegular(identity.mode), false);
    int descriptor = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return noteProblem(identity, path_ + " cannot be read (" + systemError() + ")", true);
    struct stat status;
    std::optional<std::string> contents;
    bool regular = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    if (regular && status.st_size <= maxFileBytes) contents = readAtMost(descriptor, status.st_size);
    int readError = errno;
    ::close(descriptor);
    if (!regular) return noteProblem(identity, path_ + " " + describeNonRegular(status.st_mode), false);
    FileIdentity opened{true,           status.st_dev,          status.st_ino,           status.st_mode,
                        status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
    if (status.st_size > maxFileBytes || (!contents && readError == EFBIG)) {
        return noteProblem(opened, path_ + " is larger than 128 MiB", true);
    }
    if (!contents) return noteProblem(opened, path_ + " cannot be read (" + std::strerror(readError) + ")", true);
    RegFileParser parser(*contents);
    auto tree = parser.parse();
    if (!tree) {
        return noteProblem(opened, path_ + ":" + std::to_string(parser.error().line) + ": " + parser.error().message,
                           true);
    }
    saved_ = std::move(*tree);
    loaded_ = opened;
    problem_.reset();
}

void RegistryStore::noteProblem(const FileIdentity& identity, std::string description, bool canSetAside) {
    loaded_.reset();
    bool setAside = canSetAside && !keepUnusable_;
    problem_ = FileProblem{identity, std::move(description), setAside ? asideName(AtomicFile::linkTarget(path_)) : ""};
    if (keepUnusable_) return;
    if (setAside) {
        std::fprintf(stderr, "registry: %s; it will be kept as %s before the next save\n",
                     problem_->description.c_str(), problem_->asideAs.c_str());
    } else {
        std::fprintf(stderr, "registry: %s; settings will not be kept\n", problem_->description.c_str());
        saveFailureReported_ = true;
    }
}

bool RegistryStore::save(const RegistryTree& tree) {
    if (!setAsideUnusableFile()) return false;
    AtomicFile::removeLeftovers(path_);
    if (!AtomicFile::replace(path_, RegFileWriter::write(tree))) {
        reportSaveFailure(systemError());
        return false;
    }
    loaded_ = identityOf(path_);
    problem_.reset();
    saveFailureReported_ = false;
    return true;
}

// A file that cannot be used is never replaced: it moves aside, keeping its bytes and mode.
bool RegistryStore::setAsideUnusableFile() {
    if (!problem_) return true;
    if (problem_->asideAs.empty()) {
        reportSaveFailure(problem_->description);
        return false;
    }
    std::string target = AtomicFile::linkTarget(path_);
    if (::renameat2(AT_FDCWD, target.c_str(), AT_FDCWD, problem_->asideAs.c_str(), RENAME_NOREPLACE) != 0) {
        reportSaveFailure("it cannot be set aside as " + problem_->asideAs + " (" + systemError() + ")");
        return false;
    }
    problem_->asideAs.clear();
    return true;
}

void RegistryStore::reportSaveFailure(const std::string& why) {
    if (saveFailureReported_) return;
    saveFailureReported_ = true;
    std::fprintf(stderr, "registry: cannot save %s: %s; settings will not be kept\n", path_.c_str(), why.c_str());
}

void RegistryStore::rebuildView() {
    view_.reset();
    if (pending_.empty()) return;
    view_ = saved_;
    for (const PendingEdit& pending : pending_) pending.edit(*view_);
}

}  // namespace vlt::registry
