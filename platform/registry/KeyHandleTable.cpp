/*
 * Tracks open registry handles in a map guarded by one mutex, each entry holding a full path and a
 * deleted flag. The two predefined roots are recognised by their handle value in pathOf and close
 * before the map is consulted. Deleting a key marks every entry with its path rather than removing
 * it, so those handles keep failing until closed.
 */
#include "registry/KeyHandleTable.h"

#include <windows.h>

#include "registry/OpenKeys.h"
#include "runtime/CaseFold.h"

namespace vlt::registry {

KeyHandleTable& KeyHandleTable::instance() {
    static KeyHandleTable table;
    return table;
}

HKEY KeyHandleTable::open(std::u16string path) {
    auto key = std::make_unique<OpenKey>(OpenKey{std::move(path), false});
    // The handle is the record's own heap address, so it is unique while the record lives; once
    // closed, the same value may be handed out again.
    HKEY handle = reinterpret_cast<HKEY>(key.get());
    std::lock_guard lock(mutex_);
    keys_.emplace(handle, std::move(key));
    return handle;
}

std::optional<std::u16string> KeyHandleTable::predefinedPath(HKEY key) {
    if (key == HKEY_CURRENT_USER) return u"HKEY_CURRENT_USER";
    if (key == HKEY_LOCAL_MACHINE) return u"HKEY_LOCAL_MACHINE";
    return std::nullopt;
}

std::optional<std::u16string> KeyHandleTable::pathOf(HKEY key) const {
    if (auto root = predefinedPath(key)) return root;
    std::lock_guard lock(mutex_);
    auto found = keys_.find(key);
    if (found == keys_.end()) return std::nullopt;
    return found->second->path;
}

bool KeyHandleTable::isDeleted(HKEY key) const {
    std::lock_guard lock(mutex_);
    auto found = keys_.find(key);
    return found != keys_.end() && found->second->deleted;
}

void KeyHandleTable::markDeleted(std::u16string_view path) {
    std::lock_guard lock(mutex_);
    for (auto& [handle, key] : keys_) {
        // Only handles on exactly this path are marked, compared ignoring case; handles on its
        // subkeys are left as they are.
        if (compareIgnoringCase(key->path, path) == 0) key->deleted = true;
    }
}

bool KeyHandleTable::close(HKEY key) {
    // Closing a predefined root succeeds and changes nothing.
    if (predefinedPath(key)) return true;
    std::lock_guard lock(mutex_);
    // Returns false for a handle that is unknown or already closed.
    return keys_.erase(key) > 0;
}

int KeyHandleTable::openCount() const {
    std::lock_guard lock(mutex_);
    return int(keys_.size());
}

int openKeyCount() { return KeyHandleTable::instance().openCount(); }

}  // namespace vlt::registry
