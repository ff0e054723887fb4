// The one registry of the process, kept in step with its file on disk.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "disk/FileStamp.h"
#include "registry/RegistryTree.h"

namespace vlt::registry {

class RegistryStore {
public:
    using Edit = std::function<int32_t(RegistryTree&)>;

    static RegistryStore& instance();
    ~RegistryStore();

    // Runs the reader on the current keys, re-reading the file first when it changed on disk.
    void read(const std::function<void(const RegistryTree&)>& reader);

    // Runs the edit under the file lock on the latest keys; when it returns 0 (success) and
    // changed something, saves. Returns the edit's status, or an error when the result would
    // not load again or saving failed, in which case nothing changes. While another process
    // holds the lock past a short wait, a successful edit is kept in memory and saved with
    // the next save or at exit. An edit may be run again later, so it captures by value.
    int32_t change(const Edit& edit);

    // Applies the edit to what this process sees at once; the file gets it together with the
    // owner's other edits at flush(owner). An edit returning non-zero must change nothing; an
    // edit whose result would not load again is undone and its error returned.
    int32_t changeLater(const void* owner, Edit edit);
    // Saves the owner's pending edits in one write; when that fails they are dropped, so what
    // the process sees is again what the file holds. A held lock keeps them, as for change().
    int32_t flush(const void* owner);

    // Why the file cannot be used (unreadable, unparsable, too large, not a regular file).
    std::optional<std::string> fileProblem();
    // For tools: a file that cannot be used stays where it is and every save fails, where
    // otherwise it is set aside before the first save; a held lock fails a save rather than
    // keeping it for later; nothing is printed, saveFailure() tells why a save failed.
    void actForTool();
    std::string saveFailure();

    // How often the keys were read again because another process changed the file; the file
    // is checked first. Watchers compare it with what they saw last.
    uint64_t changesFromDisk();

    // While one lives, the file is looked at once, at the first read: a paint reads many
    // values in one moment. Saves still look again under the file lock.
    class SingleLook {
    public:
        SingleLook();
        ~SingleLook();
        SingleLook(const SingleLook&) = delete;
        SingleLook& operator=(const SingleLook&) = delete;
    };

private:
    struct FileProblem {
        disk::FileStamp stamp;
        std::string description;
        std::string asideAs;  // empty for what cannot be set aside
    };
    struct PendingEdit {
        const void* owner;
        Edit edit;
    };

    enum class Wait { bounded, none };

    enum class Look { OncePerSingleLook, Always };
    void refresh(Look look = Look::OncePerSingleLook);
    bool mayHaveChanged(const disk::FileStamp& now) const;
    bool reload(const disk::FileStamp& stamp);
    void noteProblem(const disk::FileStamp& stamp, std::string description, bool canSetAside);
    int32_t lockedSave(const Edit& edit, Wait wait);
    int32_t keepForLater(const Edit& edit);
    int32_t checkLoadable(const RegistryTree& tree) const;
    bool save(const std::string& text);
    bool setAsideUnusableFile();
    void reportSaveFailure(const std::string& why);
    void report(const std::string& message) const;
    const RegistryTree& current() const { return view_ ? *view_ : saved_; }
    void rebuildView();
    void flushAll();

    std::mutex mutex_;
    std::string path_;
    std::optional<disk::FileStamp> loaded_;
    std::optional<size_t> readHash_;  // of the bytes last read, whether loaded or found broken
    std::optional<FileProblem> problem_;
    bool forTool_ = false;
    bool saveFailureReported_ = false;
    std::string saveFailure_;
    RegistryTree saved_;
    std::optional<RegistryTree> view_;
    // Edits that found the file locked, saved with the next save; they come before pending_.
    std::vector<Edit> kept_;
    std::vector<PendingEdit> pending_;
    uint64_t changesFromDisk_ = 0;
    int singleLooks_ = 0;
    bool lookedOnce_ = false;
};

}  // namespace vlt::registry
