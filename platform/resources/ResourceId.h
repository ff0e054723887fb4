// A resource type or name: an ordinal or a string, and how a caller's LPCWSTR matches it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

namespace vlt::resources {

struct ResourceId {
    std::optional<uint16_t> ordinal;  // set for 0xFFFF-prefixed ids
    std::u16string name;              // otherwise

    // MAKEINTRESOURCE values, "#123" texts (the same ordinal) and names in any letter case.
    bool matches(LPCWSTR wanted) const;
};

}  // namespace vlt::resources
