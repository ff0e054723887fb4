// The one registry of the process, kept in step with its file on disk.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "registry/RegistryTree.h"

namespace vlt::registry {

class RegistryStore {
public:
    static RegistryStore& instance();

    // Runs the reader on the current keys, re-reading the file first when it changed on disk.
    void read(const std::function<void(const RegistryTree&)>& reader);

    // Runs the edit under the file lock on the latest keys; when it returns 0 (success) and
    // changed something, saves. Returns the edit's status, or a write error when saving failed,
    // in which case nothing changes.
    int32_t change(const std::function<int32_t(RegistryTree&)>& edit);

    // How often the keys were read again because another process changed the file; the file
    // is checked first. Watchers compare it with what they saw last.
    uint64_t changesFromDisk();

private:
    struct FileIdentity {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        int64_t modifiedSeconds = 0;
        int64_t modifiedNanoseconds = 0;

        bool operator==(const FileIdentity&) const = default;
    };

    static FileIdentity identityOf(const std::string& path);
    void refresh();
    void reload(const FileIdentity& identity);
    bool save(const RegistryTree& tree);

    std::mutex mutex_;
    std::string path_;
    std::optional<FileIdentity> loaded_;
    std::optional<FileIdentity> reportedBroken_;
    RegistryTree tree_;
    uint64_t changesFromDisk_ = 0;
};

}  // namespace vlt::registry
