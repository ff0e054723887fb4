// The parts of a device-independent bitmap that .bmp and .ico share.
#pragma once

#include "ByteWriter.h"
#include "Picture.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vlt::art {

class DibEncoder {
public:
    // Throws std::invalid_argument for a depth other than 1, 4, 8, 24, 32, a palette too large
    // for the depth, or (at 8 bits and less) a colour the palette lacks.
    DibEncoder(const Picture& picture, int bitCount, std::vector<uint32_t> palette);

    static size_t rowBytes(int width, int bitCount) { return (size_t(width) * size_t(bitCount) + 31) / 32 * 4; }

    // heightFactor is 2 for icons, whose header counts the mask rows too.
    void writeInfoHeader(ByteWriter& out, int heightFactor, uint32_t sizeImage) const;
    void writePalette(ByteWriter& out) const;
    std::vector<uint8_t> colorRows() const;
    // 1 bit a pixel, 1 where the picture is transparent.
    std::vector<uint8_t> maskRows() const;

    size_t paletteBytes() const { return palette_.size() * 4; }

private:
    uint32_t storedValue(uint32_t pixel) const;
    uint32_t paletteIndex(uint32_t pixel) const;

    const Picture& picture_;
    int bitCount_;
    std::vector<uint32_t> palette_;
};

}  // namespace vlt::art
