// Keys and values in memory, addressed by full path ("HKEY_CURRENT_USER\Software\...") and kept
// as a tree of keys by name, so each step costs what its own path and names do.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "registry/RegistryKey.h"

namespace vlt::registry {

class RegistryTree {
public:
    // A key with its full path, each name spelled as first written.
    using Visitor = std::function<void(std::u16string_view path, const RegistryKey& key)>;

    const RegistryKey* findKey(std::u16string_view path) const;
    RegistryKey* findKey(std::u16string_view path);
    // The path with each name spelled as first written; nullopt when the key does not exist.
    std::optional<std::u16string> pathAsWritten(std::u16string_view path) const;
    bool hasSubkeys(std::u16string_view path) const;
    // Creates the key and any missing parent; true when the key itself was new. Calls made
    // with the name of each key it makes.
    bool createKey(std::u16string_view path, const std::function<void(std::u16string_view name)>& made = {});
    // The key and every key beneath it.
    void deleteKey(std::u16string_view path);

    const RegistryValue* findValue(std::u16string_view path, std::u16string_view name) const;
    // The key must exist.
    void setValue(std::u16string_view path, RegistryValue value);
    bool deleteValue(std::u16string_view path, std::u16string_view name);

    // Every key from the given one down (or of the whole tree), parents before children,
    // siblings in the order of their folded names.
    void visit(std::u16string_view path, const Visitor& visitor) const;
    void visitAll(const Visitor& visitor) const;

    // Takes in every key and value of the other tree; its values replace those of the same name.
    void merge(const RegistryTree& other) { top_.merge(other.top_); }

    bool operator==(const RegistryTree&) const = default;

private:
    static void visitFrom(const RegistryKey& key, std::u16string& path, const Visitor& visitor);

    RegistryKey top_;  // holds the roots; not a key itself
};

}  // namespace vlt::registry
