// One named value of a key: its type and its bytes exactly as they were set.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vlt::registry {

struct RegistryValue {
    std::u16string name;  // empty for the key's default value
    uint32_t type = 0;
    std::vector<uint8_t> data;

    bool operator==(const RegistryValue&) const = default;
};

// A key remembers its path as it was first written; lookups ignore case.
struct RegistryKey {
    std::u16string path;
    std::vector<RegistryValue> values;

    bool operator==(const RegistryKey&) const = default;
};

// The roots that persist; others are refused.
inline constexpr std::u16string_view persistentRoots[] = {u"HKEY_CURRENT_USER", u"HKEY_LOCAL_MACHINE"};

}  // namespace vlt::registry
