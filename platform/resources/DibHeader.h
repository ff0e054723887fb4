// The header, bit masks and colour table at the start of a device-independent bitmap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vlt::resources {

enum class DibCompression : uint32_t { Rgb = 0, Rle8 = 1, Rle4 = 2, Bitfields = 3 };

// Larger pictures are refused before anything is allocated for them: 16 megapixels hold a
// 60-frame strip of 400-pixel frames with room to spare, and the screen is far smaller.
inline constexpr uint64_t kMaxDibPixels = 16'000'000;

struct DibHeader {
    uint32_t headerSize = 0;
    int width = 0;
    int height = 0;  // as stored, made positive; an icon's counts its mask rows too
    bool topDown = false;
    int bitCount = 0;
    DibCompression compression = DibCompression::Rgb;
    uint32_t sizeImage = 0;
    uint32_t redMask = 0, greenMask = 0, blueMask = 0, alphaMask = 0;  // for 16 and 32 bits
    std::vector<uint32_t> palette;  // 0xFFRRGGBB
    size_t bitsOffset = 0;  // where the pixel bits of a packed bitmap start
};

// Null when the header is malformed, names a format not decoded here, claims a picture over
// kMaxDibPixels, or its masks or colour table run past the end of `dib`.
std::optional<DibHeader> parseDibHeader(std::span<const uint8_t> dib);

}  // namespace vlt::resources
