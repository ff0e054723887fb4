#include "gdi/DibFormat.h"

#include <cstring>
#include <vector>

namespace vlt::gdi {

namespace {

const uint8_t* afterHeader(const BITMAPINFO* info) {
    return reinterpret_cast<const uint8_t*>(info) + info->bmiHeader.biSize;
}

std::vector<uint32_t> colourTable(const BITMAPINFO* info) {
    const BITMAPINFOHEADER& header = info->bmiHeader;
    uint32_t full = uint32_t(1) << header.biBitCount;
    uint32_t count = header.biClrUsed == 0 || header.biClrUsed > full ? full : header.biClrUsed;
    std::vector<uint32_t> table(count);
    for (uint32_t i = 0; i < count; ++i) {
        RGBQUAD entry;
        std::memcpy(&entry, afterHeader(info) + i * sizeof entry, sizeof entry);
        table[i] = uint32_t(entry.rgbRed) << 16 | uint32_t(entry.rgbGreen) << 8 | entry.rgbBlue;
    }
    return table;
}

// Version 4 and 5 headers hold the masks themselves, after the first 40 bytes.
ChannelMasks bitfields(const BITMAPINFO* info) {
    uint32_t masks[3];
    const uint8_t* at = info->bmiHeader.biSize >= 52 ? reinterpret_cast<const uint8_t*>(info) + 40 : afterHeader(info);
    std::memcpy(masks, at, sizeof masks);
    return {masks[0], masks[1], masks[2]};
}

}  // namespace

std::optional<PixelFormat> dibSectionFormat(const BITMAPINFO* info) {
    const BITMAPINFOHEADER& header = info->bmiHeader;
    if (header.biSize < sizeof(BITMAPINFOHEADER)) return std::nullopt;
    int bits = header.biBitCount;
    switch (header.biCompression) {
    case BI_RGB:
        if (bits == 1 || bits == 4 || bits == 8) return PixelFormat::indexed(bits, colourTable(info));
        if (bits == 16 || bits == 24 || bits == 32) return PixelFormat::direct(bits);
        return std::nullopt;
    case BI_BITFIELDS:
        if (bits == 16 || bits == 32) return PixelFormat::masked(bits, bitfields(info));
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

}  // namespace vlt::gdi
