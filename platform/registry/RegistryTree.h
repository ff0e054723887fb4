// Keys and values in memory, addressed by full path ("HKEY_CURRENT_USER\Software\...").
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "registry/RegistryValue.h"

namespace vlt::registry {

class RegistryTree {
public:
    const RegistryKey* findKey(std::u16string_view path) const;
    bool hasSubkeys(std::u16string_view path) const;
    // Creates the key and any missing parent; true when the key itself was new.
    bool createKey(std::u16string_view path);
    void deleteKey(std::u16string_view path);
    void deleteTree(std::u16string_view path);

    const RegistryValue* findValue(std::u16string_view path, std::u16string_view name) const;
    // The key must exist.
    void setValue(std::u16string_view path, RegistryValue value);
    bool deleteValue(std::u16string_view path, std::u16string_view name);

    // The key and everything beneath it, parents before children.
    std::vector<const RegistryKey*> keysFrom(std::u16string_view path) const;
    std::vector<const RegistryKey*> allKeys() const;

    bool operator==(const RegistryTree&) const = default;

private:
    static std::u16string orderKey(std::u16string_view path);
    RegistryKey* findMutableKey(std::u16string_view path);

    std::map<std::u16string, RegistryKey> keys_;
};

}  // namespace vlt::registry
