// The 16-colour palette of 4-bit pictures, with the names the art text may use.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vlt::art {

// Opaque 0xFFRRGGBB entries, black first and white last.
const std::vector<uint32_t>& standardPalette();

std::optional<uint32_t> standardColorNamed(std::string_view name);

}  // namespace vlt::art
