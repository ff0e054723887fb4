// Open registry keys: each handle names a key by its full path, and stays bound to the key it
// opened: once that key is deleted through any handle, a key made again under the same path is
// another key.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <win/types.h>

namespace vlt::registry {

class KeyHandleTable {
public:
    static KeyHandleTable& instance();

    HKEY open(std::u16string path);
    // The path behind an open handle or a persistent predefined root; nullopt for anything else.
    std::optional<std::u16string> pathOf(HKEY key) const;
    static std::optional<std::u16string> predefinedPath(HKEY key);
    bool isDeleted(HKEY key) const;
    // Every open handle to the key of that path (names compared ignoring case) now names a
    // deleted key.
    void markDeleted(std::u16string_view path);
    bool close(HKEY key);
    int openCount() const;

private:
    struct OpenKey {
        std::u16string path;
        bool deleted = false;
    };

    mutable std::mutex mutex_;
    std::unordered_map<HKEY, std::unique_ptr<OpenKey>> keys_;
};

}  // namespace vlt::registry
