// String tables: RT_STRING block n holds strings (n - 1) * 16 to n * 16 - 1, each a length
// word and that many UTF-16 units, not terminated.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vlt::resources {

inline uint16_t stringBlockFor(unsigned id) { return uint16_t(id / 16 + 1); }

// The string at `id % 16` of the block; null when the block ends early. The view points into
// `block`.
std::optional<std::u16string_view> stringInBlock(std::span<const uint8_t> block, unsigned id);

}  // namespace vlt::resources
