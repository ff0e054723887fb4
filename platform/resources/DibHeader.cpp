#include "resources/DibHeader.h"

#include "resources/ByteReader.h"

namespace vlt::resources {

namespace {

constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kRgbMasksHeaderSize = 52;
constexpr uint32_t kRgbaMasksHeaderSize = 56;
constexpr uint32_t kLargestHeaderSize = 124;
constexpr uint32_t kMaxPaletteEntries = 256;

bool isKnownDepth(int bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32; }

bool compressionFitsDepth(DibCompression compression, int bits) {
    switch (compression) {
    case DibCompression::Rgb: return true;
    case DibCompression::Rle8: return bits == 8;
    case DibCompression::Rle4: return bits == 4;
    case DibCompression::Bitfields: return bits == 16 || bits == 32;
    }
    return false;
}

bool isRle(DibCompression compression) { return compression == DibCompression::Rle8 || compression == DibCompression::Rle4; }

void setDefaultMasks(DibHeader& header) {
    if (header.bitCount == 16) {
        header.redMask = 0x7C00, header.greenMask = 0x03E0, header.blueMask = 0x001F;
    } else if (header.bitCount == 32) {
        header.redMask = 0xFF0000, header.greenMask = 0xFF00, header.blueMask = 0xFF;
    }
}

bool setSize(DibHeader& header, int64_t width, int64_t height) {
    if (width < 1 || height == 0 || height < -int64_t(INT32_MAX)) return false;
    header.topDown = height < 0;
    header.width = int(width);
    header.height = int(height < 0 ? -height : height);
    return uint64_t(header.width) * uint64_t(header.height) <= kMaxDibPixels;
}

std::optional<DibHeader> readCoreHeader(ByteReader& in) {
    DibHeader header;
    header.headerSize = kCoreHeaderSize;
    const int width = in.u16();
    const int height = in.u16();
    in.u16();  // planes
    header.bitCount = in.u16();
    if (!in.ok() || header.bitCount > 24 || !isKnownDepth(header.bitCount) || !setSize(header, width, height)) return std::nullopt;
    if (header.bitCount <= 8) {
        for (int i = 0; i < (1 << header.bitCount); ++i) {
            const uint32_t blue = in.u8(), green = in.u8(), red = in.u8();
            header.palette.push_back(0xFF000000u | red << 16 | green << 8 | blue);
        }
    }
    if (!in.ok()) return std::nullopt;
    header.bitsOffset = in.position();
    return header;
}

std::optional<uint32_t> paletteEntries(const DibHeader& header, uint32_t colorsUsed) {
    const uint32_t full = header.bitCount <= 8 ? 1u << header.bitCount : 0;
    if (colorsUsed == 0) return full;
    if (colorsUsed > (header.bitCount <= 8 ? full : kMaxPaletteEntries)) return std::nullopt;
    return colorsUsed;
}

void readMasks(ByteReader& in, DibHeader& header, bool withAlpha) {
    header.redMask = in.u32();
    header.greenMask = in.u32();
    header.blueMask = in.u32();
    header.alphaMask = withAlpha ? in.u32() : 0;
}

// The fields after biSize; `colorsUsed` receives biClrUsed.
std::optional<DibHeader> readInfoFields(ByteReader& in, uint32_t headerSize, uint32_t& colorsUsed) {
    DibHeader header;
    header.headerSize = headerSize;
    const int32_t width = in.i32();
    const int32_t height = in.i32();
    in.u16();  // planes
    header.bitCount = in.u16();
    header.compression = DibCompression(in.u32());
    header.sizeImage = in.u32();
    in.skip(8);  // resolution
    colorsUsed = in.u32();
    in.u32();  // important colours
    if (!in.ok() || !isKnownDepth(header.bitCount) || !compressionFitsDepth(header.compression, header.bitCount) ||
        !setSize(header, width, height) || (header.topDown && isRle(header.compression))) {
        return std::nullopt;
    }
    setDefaultMasks(header);
    return header;
}

// Masks sit inside the larger headers, and right after the 40-byte one.
size_t readBitfieldMasks(std::span<const uint8_t> dib, DibHeader& header) {
    ByteReader in(dib, kInfoHeaderSize);
    readMasks(in, header, header.headerSize >= kRgbaMasksHeaderSize);
    if (!in.ok()) return 0;
    return header.headerSize >= kRgbMasksHeaderSize ? header.headerSize : in.position();
}

std::optional<DibHeader> readInfoHeader(std::span<const uint8_t> dib, uint32_t headerSize) {
    ByteReader fields(dib, 4);
    uint32_t colorsUsed = 0;
    auto header = readInfoFields(fields, headerSize, colorsUsed);
    if (!header) return std::nullopt;
    size_t paletteOffset = headerSize;
    if (header->compression == DibCompression::Bitfields) {
        paletteOffset = readBitfieldMasks(dib, *header);
        if (paletteOffset == 0) return std::nullopt;
    }
    const auto entries = paletteEntries(*header, colorsUsed);
    if (!entries) return std::nullopt;
    ByteReader in(dib, paletteOffset);
    for (uint32_t i = 0; i < *entries; ++i) {
        const uint32_t color = in.u32();
        if (header->bitCount <= 8) header->palette.push_back(0xFF000000u | (color & 0xFFFFFF));
    }
    if (!in.ok()) return std::nullopt;
    header->bitsOffset = in.position();
    return header;
}

}  // namespace

std::optional<DibHeader> parseDibHeader(std::span<const uint8_t> dib) {
    ByteReader in(dib);
    const uint32_t headerSize = in.u32();
    if (!in.ok()) return std::nullopt;
    if (headerSize == kCoreHeaderSize) return readCoreHeader(in);
    if (headerSize < kInfoHeaderSize || headerSize > kLargestHeaderSize || headerSize > dib.size()) return std::nullopt;
    return readInfoHeader(dib, headerSize);
}

}  // namespace vlt::resources
