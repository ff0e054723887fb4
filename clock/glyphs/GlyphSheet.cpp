/*
 * Loads a bitmap resource into its own copies of the header, palette and pixel bytes, then answers
 * colour lookups for single pixels. LoadFromResource copies whatever the resource holds into
 * zero-filled blocks, works out the padded row stride and takes the top-left pixel as the key
 * colour. PixelAt turns top-down coordinates into the bottom-up row layout and hands off by bit
 * count to the indexed or 24-bit reader. Both readers go through byteAt's bounds check.
 */
#include "glyphs/GlyphSheet.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace horlan {

namespace {

constexpr size_t kHeaderBytes = sizeof(BITMAPINFOHEADER);

// biClrUsed is not consulted: the bit count alone says how large the table is.
uint32_t paletteEntries(int32_t bitCount) {
    // Any other bit count, 24 included, gets no colour table, so the pixel bytes follow the header
    // directly.
    switch (bitCount) {
        case 1: return 2;
        case 2: return 4;
        case 4: return 16;
        case 8: return 256;
        default: return 0;
    }
}

std::unique_ptr<uint8_t[]> zeroedBlock(size_t bytes) {
    return std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[bytes]());
}

// Copies what the resource holds of the wanted bytes; the rest of the zeroed block stays 0.
void copyAvailable(uint8_t* to, size_t wanted, const uint8_t* data, size_t dataSize, size_t from) {
    if (from >= dataSize) return;
    std::memcpy(to, data + from, std::min(wanted, dataSize - from));
}

}  // namespace

int32_t GlyphSheet::LoadFromResource(HMODULE module, int resourceId) {
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(resourceId), RT_BITMAP);
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const auto* data = static_cast<const uint8_t*>(loaded ? LockResource(loaded) : nullptr);
    const size_t dataSize = found ? SizeofResource(module, found) : 0;
    // A missing resource, or one shorter than the header, returns 0 before the sheet is touched.
    if (!data || dataSize < kHeaderBytes) return 0;

    // From here on the previous contents are gone.
    Destroy();
    BITMAPINFOHEADER header;
    std::memcpy(&header, data, kHeaderBytes);
    bitCount = header.biBitCount;

    const size_t paletteBytes = size_t(paletteEntries(bitCount)) * sizeof(RGBQUAD);
    auto newInfo = zeroedBlock(kHeaderBytes + paletteBytes);
    auto newPixels = zeroedBlock(header.biSizeImage);
    if (!newInfo || !newPixels) return 0;
    copyAvailable(newInfo.get(), kHeaderBytes + paletteBytes, data, dataSize, 0);
    copyAvailable(newPixels.get(), header.biSizeImage, data, dataSize, kHeaderBytes + paletteBytes);

    info = std::move(newInfo);
    // Rows are padded to whole 32-bit words. For example, width 137 at 4 bits is 548 bits, so (548
    // + 31) / 32 * 4 gives 72 bytes.
    rowStride = uint32_t((int64_t(header.biWidth) * header.biBitCount + 31) / 32 * 4);
    pixelBytes = header.biSizeImage;
    if (pixelBytes > 0) pixels = std::move(newPixels);
    // With no pixel bytes PixelAt answers 0, so the key becomes 0.
    keyColor = PixelAt(0, 0);
    return 1;
}

void GlyphSheet::Destroy() {
    info.reset();
    pixels.reset();
    pixelBytes = 0;
}

COLORREF GlyphSheet::PixelAt(int32_t x, int32_t y) const {
    if (!info || !pixels) return 0;
    // Stored rows run bottom-up. With biHeight 16, y 0 reads row 15.
    const int64_t row = int64_t(header().biHeight) - 1 - y;
    const int64_t rowStart = row * rowStride;
    switch (bitCount) {
        case 2:
        case 4:
        case 8: return indexedPixel(rowStart, x);
        case 24: return truePixel(rowStart, x);
        default: return 0;
    }
}

int64_t GlyphSheet::byteAt(int64_t offset) const {
    // A result of -1 marks an offset outside the stored pixel bytes. Callers treat it as colour 0.
    if (offset < 0 || offset >= int64_t(pixelBytes)) return -1;
    return pixels[size_t(offset)];
}

COLORREF GlyphSheet::paletteColor(int32_t index) const {
    const RGBQUAD& entry = reinterpret_cast<const RGBQUAD*>(info.get() + kHeaderBytes)[index];
    return RGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue);
}

// The leftmost pixel of a byte sits in its highest bits.
COLORREF GlyphSheet::indexedPixel(int64_t rowStart, int32_t x) const {
    const int32_t perByte = 8 / bitCount;
    const int64_t byte = byteAt(rowStart + x / perByte);
    if (byte < 0) return 0;
    // At 4 bits x 4 shifts by 4 and reads the high nibble, while x 5 shifts by 0 and reads the low
    // nibble of the same byte.
    const int32_t shift = 8 - bitCount * (x % perByte + 1);
    return paletteColor(int32_t(byte >> shift) & ((1 << bitCount) - 1));
}

COLORREF GlyphSheet::truePixel(int64_t rowStart, int32_t x) const {
    const int64_t offset = rowStart + int64_t(x) * 3;
    // Bytes stored in blue-green-red order. A channel outside the buffer counts as 0.
    auto channel = [&](int64_t at) { return std::max<int64_t>(byteAt(at), 0); };
    return RGB(channel(offset + 2), channel(offset + 1), channel(offset));
}

}  // namespace horlan
