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

// The device registry's limits; a file beyond them is refused like a broken one.
inline constexpr size_t maxKeyDepth = 512;
inline constexpr size_t maxKeyNameLength = 255;
inline constexpr size_t maxValueNameLength = 16383;

// Why a full key path is beyond the limits, or null.
inline const char* keyPathProblem(std::u16string_view path) {
    size_t depth = 0;
    for (size_t start = path.find(u'\\'); start != std::u16string_view::npos; ++depth) {
        size_t end = path.find(u'\\', start + 1);
        size_t length = (end == std::u16string_view::npos ? path.size() : end) - start - 1;
        if (length > maxKeyNameLength) return "a key name is longer than 255 characters";
        start = end;
    }
    return depth > maxKeyDepth ? "keys are nested more than 512 deep" : nullptr;
}

// The roots that persist; others are refused.
inline constexpr std::u16string_view persistentRoots[] = {u"HKEY_CURRENT_USER", u"HKEY_LOCAL_MACHINE"};

}  // namespace vlt::registry
