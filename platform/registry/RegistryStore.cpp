#include "registry/RegistryStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include <windows.h>

#include "registry/AtomicFile.h"
#include "registry/FileLock.h"
#include "registry/RegFileParser.h"
#include "registry/RegFileWriter.h"
#include "registry/RegistryConfig.h"

namespace vlt::registry {

namespace {

std::optional<std::string> readWhole(int descriptor) {
    std::string contents;
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got == 0) return contents;
        if (got < 0 && errno != EINTR) return std::nullopt;
        if (got > 0) contents.append(buffer, size_t(got));
    }
}

}  // namespace

RegistryStore& RegistryStore::instance() {
    static RegistryStore store;
    return store;
}

void RegistryStore::read(const std::function<void(const RegistryTree&)>& reader) {
    std::lock_guard lock(mutex_);
    refresh();
    reader(tree_);
}

int32_t RegistryStore::change(const std::function<int32_t(RegistryTree&)>& edit) {
    std::lock_guard lock(mutex_);
    std::string path = storePath();
    if (!AtomicFile::createParentFolders(path)) return ERROR_CANTWRITE;
    FileLock fileLock(path + ".lock");
    if (!fileLock.held()) return ERROR_CANTWRITE;
    refresh();
    RegistryTree edited = tree_;
    int32_t status = edit(edited);
    if (status != ERROR_SUCCESS || edited == tree_) return status;
    if (!save(edited)) return ERROR_CANTWRITE;
    tree_ = std::move(edited);
    return ERROR_SUCCESS;
}

uint64_t RegistryStore::changesFromDisk() {
    std::lock_guard lock(mutex_);
    refresh();
    return changesFromDisk_;
}

RegistryStore::FileIdentity RegistryStore::identityOf(const std::string& path) {
    struct stat status;
    if (::stat(path.c_str(), &status) != 0) return {};
    return {true, status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

void RegistryStore::refresh() {
    std::string path = storePath();
    if (path != path_) {
        path_ = path;
        loaded_.reset();
        reportedBroken_.reset();
    }
    FileIdentity identity = identityOf(path_);
    if (identity == loaded_ || identity == reportedBroken_) return;
    std::optional<FileIdentity> before = loaded_;
    reload(identity);
    if (before && loaded_ != before) ++changesFromDisk_;
}

// A file that cannot be read is reported once and leaves the keys as they were; the next
// save replaces it.
void RegistryStore::reload(const FileIdentity& identity) {
    if (!identity.exists) {
        tree_ = {};
        loaded_ = identity;
        return;
    }
    int descriptor = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    struct stat status;
    bool statusRead = ::fstat(descriptor, &status) == 0;
    std::optional<std::string> contents = readWhole(descriptor);
    ::close(descriptor);
    if (!statusRead || !contents) return;
    FileIdentity opened{true, status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
    RegFileParser parser(*contents);
    if (auto tree = parser.parse()) {
        tree_ = std::move(*tree);
        loaded_ = opened;
        reportedBroken_.reset();
        return;
    }
    std::fprintf(stderr, "registry: %s:%d: %s; keeping the registry as it was until the next save\n", path_.c_str(),
                 parser.error().line, parser.error().message.c_str());
    reportedBroken_ = opened;
}

bool RegistryStore::save(const RegistryTree& tree) {
    if (!AtomicFile::replace(path_, RegFileWriter::write(tree.allKeys()))) return false;
    loaded_ = identityOf(path_);
    reportedBroken_.reset();
    return true;
}

}  // namespace vlt::registry
