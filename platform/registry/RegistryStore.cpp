#include "registry/RegistryStore.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>

#include <windows.h>

#include "registry/AtomicFile.h"
#include "registry/FileLock.h"
#include "registry/RegFileParser.h"
#include "registry/RegFileWriter.h"
#include "registry/RegistryConfig.h"
#include "registry/RegistryLimits.h"

namespace vlt::registry {

namespace {

// Long enough for another writer's save, short enough not to be felt as a freeze.
constexpr auto lockPatience = std::chrono::milliseconds(1000);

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
        if (contents.size() > maxFileBytes) {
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
    return lockedSave(edit, kept_.empty() ? Wait::bounded : Wait::none);
}

int32_t RegistryStore::changeLater(const void* owner, Edit edit) {
    std::lock_guard lock(mutex_);
    refresh();
    if (!view_) view_ = saved_;
    int32_t status = edit(*view_);
    if (status == ERROR_SUCCESS) status = checkLoadable(*view_);
    if (status == ERROR_SUCCESS) pending_.push_back({owner, std::move(edit)});
    else rebuildView();
    return status;
}

int32_t RegistryStore::flush(const void* owner) {
    std::lock_guard lock(mutex_);
    auto isOwners = [owner](const PendingEdit& pending) { return pending.owner == owner; };
    std::vector<Edit> edits;
    for (const PendingEdit& pending : pending_) {
        if (isOwners(pending)) edits.push_back(pending.edit);
    }
    if (edits.empty()) return ERROR_SUCCESS;
    std::erase_if(pending_, isOwners);
    rebuildView();
    Edit all = [edits](RegistryTree& tree) -> int32_t {
        for (const Edit& edit : edits) edit(tree);
        return ERROR_SUCCESS;
    };
    return lockedSave(all, kept_.empty() ? Wait::bounded : Wait::none);
}

// At exit the lock is waited for once more; what still cannot be saved is lost, and said so.
void RegistryStore::flushAll() {
    while (!pending_.empty()) flush(pending_.front().owner);
    std::lock_guard lock(mutex_);
    if (kept_.empty()) return;
    lockedSave([](RegistryTree&) -> int32_t { return ERROR_SUCCESS; }, Wait::bounded);
    if (!kept_.empty()) {
        report("the lock of " + path_ + " is still held by another program; the changes kept since are lost");
    }
}

std::optional<std::string> RegistryStore::fileProblem() {
    std::lock_guard lock(mutex_);
    refresh();
    if (!problem_) return std::nullopt;
    return problem_->description;
}

void RegistryStore::actForTool() {
    std::lock_guard lock(mutex_);
    forTool_ = true;
}

std::string RegistryStore::saveFailure() {
    std::lock_guard lock(mutex_);
    return saveFailure_;
}

// Under the file lock, on the latest keys with the kept edits: the edit's status, and when it
// succeeded and changed something, the save's. A lock held too long keeps the edit for later.
int32_t RegistryStore::lockedSave(const Edit& edit, Wait wait) {
    refresh();
    if (!AtomicFile::createParentFolders(path_)) {
        reportSaveFailure(systemError());
        return ERROR_CANTWRITE;
    }
    std::string lockPath = AtomicFile::linkTarget(path_) + ".lock";
    FileLock fileLock(lockPath, wait == Wait::bounded ? lockPatience : std::chrono::milliseconds(0));
    if (fileLock.state() == FileLock::State::busy && !forTool_) return keepForLater(edit);
    if (fileLock.state() != FileLock::State::held) {
        reportSaveFailure(fileLock.state() == FileLock::State::busy
                              ? "another program holds its lock " + lockPath
                              : "its lock file " + lockPath + " cannot be made (" + std::strerror(fileLock.error()) + ")");
        return ERROR_CANTWRITE;
    }
    refresh(Look::Always);
    RegistryTree edited = saved_;
    for (const Edit& kept : kept_) kept(edited);
    if (int32_t status = edit(edited)) return status;
    if (edited == saved_) {
        kept_.clear();
        rebuildView();
        return ERROR_SUCCESS;
    }
    if (int32_t status = checkLoadable(edited)) return status;
    if (!save(RegFileWriter::write(edited))) return ERROR_CANTWRITE;
    saved_ = std::move(edited);
    kept_.clear();
    rebuildView();
    return ERROR_SUCCESS;
}

// The edit goes into what this process sees, to be saved once the lock is free; the first
// such edit says so.
int32_t RegistryStore::keepForLater(const Edit& edit) {
    if (!view_) view_ = saved_;
    int32_t status = edit(*view_);
    if (status == ERROR_SUCCESS) status = checkLoadable(*view_);
    if (status != ERROR_SUCCESS) {
        rebuildView();
        return status;
    }
    if (kept_.empty()) {
        report("another program holds the lock of " + path_ +
               "; going on with the file as last read, changes are kept until it is free");
    }
    kept_.push_back(edit);
    rebuildView();
    return ERROR_SUCCESS;
}

// ERROR_SUCCESS when the tree, written out, loads again.
int32_t RegistryStore::checkLoadable(const RegistryTree& tree) const {
    auto problem = registry::fileProblem(tree, RegFileWriter::size(tree));
    return problem ? problem->error : ERROR_SUCCESS;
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
        kept_.clear();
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
    if (regular && size_t(status.st_size) <= maxFileBytes) contents = readAtMost(descriptor, status.st_size);
    int readError = errno;
    ::close(descriptor);
    if (!regular) return noteProblem(identity, path_ + " " + describeNonRegular(status.st_mode), false);
    FileIdentity opened{true,           status.st_dev,          status.st_ino,           status.st_mode,
                        status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
    if (size_t(status.st_size) > maxFileBytes || (!contents && readError == EFBIG)) {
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
    bool setAside = canSetAside && !forTool_;
    problem_ = FileProblem{identity, std::move(description), setAside ? asideName(AtomicFile::linkTarget(path_)) : ""};
    if (forTool_) return;
    if (setAside) {
        report(problem_->description + "; it will be kept as " + problem_->asideAs + " before the next save");
    } else {
        report(problem_->description + "; settings will not be kept");
        saveFailureReported_ = true;
    }
}

bool RegistryStore::save(const std::string& text) {
    if (!setAsideUnusableFile()) return false;
    AtomicFile::removeLeftovers(path_);
    if (!AtomicFile::replace(path_, text)) {
        reportSaveFailure(systemError());
        return false;
    }
    loaded_ = identityOf(path_);
    problem_.reset();
    saveFailureReported_ = false;
    saveFailure_.clear();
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
    saveFailure_ = why;
    if (saveFailureReported_ || forTool_) return;
    saveFailureReported_ = true;
    report("cannot save " + path_ + ": " + why + "; settings will not be kept");
}

// One line on stderr, named after the program, as its other messages are.
void RegistryStore::report(const std::string& message) const {
    if (forTool_) return;
    std::fprintf(stderr, "%s: registry: %s\n", program_invocation_short_name, message.c_str());
}

void RegistryStore::rebuildView() {
    view_.reset();
    if (pending_.empty() && kept_.empty()) return;
    view_ = saved_;
    for (const Edit& kept : kept_) kept(*view_);
    for (const PendingEdit& pending : pending_) pending.edit(*view_);
}

}  // namespace vlt::registry
