// One named value of a key: its type and its bytes exactly as they were set.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vlt::registry {

struct RegistryValue {
    std::u16string name;  // empty for the key's default value
    uint32_t type = 0;
    std::vector<uint8_t> data;

    bool operator==(const RegistryValue&) const = default;
};

// The roots that persist; others are refused.
inline constexpr std::u16string_view persistentRoots[] = {u"HKEY_CURRENT_USER", u"HKEY_LOCAL_MACHINE"};

}  // namespace vlt::registry
