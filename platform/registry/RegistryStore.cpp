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
#include <utility>

#include <windows.h>

#include "disk/RegularFile.h"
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

std::string describeNonRegular(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder, not a file";
    return "is " + disk::notRegularReason(mode);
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
    disk::FileStamp stamp = disk::FileStamp::of(path_);
    if (!mayHaveChanged(stamp)) return;
    std::optional<disk::FileStamp> before = loaded_;
    const bool keysChanged = reload(stamp);
    rebuildView();
    if (before && (loaded_ != before || keysChanged)) ++changesFromDisk_;
}

// Whether the file may hold other than what was last read from it, or failed to be.
bool RegistryStore::mayHaveChanged(const disk::FileStamp& now) const {
    if (loaded_) return loaded_->mayDifferFrom(now);
    if (problem_) return problem_->stamp.mayDifferFrom(now);
    return true;
}

// Only a regular file of bounded size is read, without waiting on it. A file that cannot be
// used leaves the keys as they were. True when the keys changed.
bool RegistryStore::reload(const disk::FileStamp& stamp) {
    auto fail = [this](const disk::FileStamp& seen, const std::string& why, bool canSetAside) {
        noteProblem(seen, path_ + why, canSetAside);
        return false;
    };
    const std::optional<size_t> hashBefore = std::exchange(readHash_, std::nullopt);
    if (!stamp.exists()) {
        const bool hadKeys = !(saved_ == RegistryTree{});
        saved_ = {};
        loaded_ = stamp;
        problem_.reset();
        return hadKeys;
    }
    if (!S_ISREG(stamp.mode())) return fail(stamp, " " + describeNonRegular(stamp.mode()), false);
    disk::RegularFile file(path_);
    if (file.kind() != 0) return fail(stamp, " " + describeNonRegular(file.kind()), false);
    if (!file.isOpen()) return fail(stamp, " cannot be read (" + std::string(std::strerror(file.error())) + ")", true);
    std::optional<std::string> contents = file.readText(maxFileBytes);
    if (!contents && file.error() == EFBIG) return fail(file.stamp(), " is larger than 128 MiB", true);
    if (!contents) return fail(file.stamp(), " cannot be read (" + std::string(std::strerror(file.error())) + ")", true);
    // Read again only because its times were too recent to tell: the same bytes need no parsing.
    readHash_ = std::hash<std::string>{}(*contents);
    disk::FileStamp* lastRead = loaded_ ? &*loaded_ : problem_ ? &problem_->stamp : nullptr;
    if (lastRead && *lastRead == file.stamp() && readHash_ == hashBefore) {
        *lastRead = file.stamp();
        return false;
    }
    RegFileParser parser(*contents);
    auto tree = parser.parse();
    if (!tree) return fail(file.stamp(), ":" + std::to_string(parser.error().line) + ": " + parser.error().message, true);
    const bool keysChanged = !(*tree == saved_);
    saved_ = std::move(*tree);
    loaded_ = file.stamp();
    problem_.reset();
    return keysChanged;
}

// A problem seen again, while the file stays as coarse times cannot yet tell apart, is said once.
void RegistryStore::noteProblem(const disk::FileStamp& stamp, std::string description, bool canSetAside) {
    loaded_.reset();
    if (problem_ && problem_->stamp == stamp && problem_->description == description) {
        problem_->stamp = stamp;  // seen later, so trusted sooner
        return;
    }
    bool setAside = canSetAside && !forTool_;
    problem_ = FileProblem{stamp, std::move(description), setAside ? asideName(AtomicFile::linkTarget(path_)) : ""};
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
    loaded_ = disk::FileStamp::of(path_);
    readHash_ = std::hash<std::string>{}(text);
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
