// Open registry keys: each handle names a key by its full path.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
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
    bool close(HKEY key);
    int openCount() const;

private:
    struct OpenKey {
        std::u16string path;
    };

    mutable std::mutex mutex_;
    std::unordered_map<HKEY, std::unique_ptr<OpenKey>> keys_;
};

}  // namespace vlt::registry
