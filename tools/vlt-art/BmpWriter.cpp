#include "BmpWriter.h"

#include "DibEncoder.h"

namespace vlt::art {

std::vector<uint8_t> writeBmp(const Picture& picture, int bitCount, const std::vector<uint32_t>& palette) {
    constexpr uint32_t kFileHeaderBytes = 14;
    constexpr uint32_t kInfoHeaderBytes = 40;
    const DibEncoder encoder(picture, bitCount, palette);
    const std::vector<uint8_t> rows = encoder.colorRows();
    const uint32_t bitsOffset = kFileHeaderBytes + kInfoHeaderBytes + uint32_t(encoder.paletteBytes());

    ByteWriter out;
    out.u16(0x4D42);  // "BM"
    out.u32(bitsOffset + uint32_t(rows.size()));
    out.u32(0);
    out.u32(bitsOffset);
    encoder.writeInfoHeader(out, 1, uint32_t(rows.size()));
    encoder.writePalette(out);
    out.append(rows);
    return std::move(out.bytes());
}

}  // namespace vlt::art
