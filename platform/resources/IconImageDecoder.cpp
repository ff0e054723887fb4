#include "resources/IconImageDecoder.h"

#include "resources/DibDecoder.h"

#include <algorithm>

namespace vlt::resources {

namespace {

std::optional<DibHeader> colorHeader(std::span<const uint8_t> data) {
    auto header = parseDibHeader(data);
    if (!header || header->topDown || header->height % 2 != 0 || header->compression == DibCompression::Rle4 ||
        header->compression == DibCompression::Rle8) {
        return std::nullopt;
    }
    header->height /= 2;
    if (header->width > kMaxIconSide || header->height > kMaxIconSide) return std::nullopt;
    if (header->bitCount == 32 && header->compression == DibCompression::Rgb) header->alphaMask = 0xFF000000;
    return header;
}

void readMask(gdi::PixelImage& image, std::span<const uint8_t> mask) {
    const uint64_t stride = dibRowBytes(image.width, 1);
    image.mask.resize(image.pixels.size());
    for (int stored = 0; stored < image.height; ++stored) {
        const uint8_t* row = mask.data() + stride * uint64_t(stored);
        const int y = image.height - 1 - stored;
        for (int x = 0; x < image.width; ++x) {
            image.mask[size_t(y) * size_t(image.width) + size_t(x)] = (row[x / 8] >> (7 - x % 8)) & 1;
        }
    }
}

void settleAlpha(gdi::PixelImage& image) {
    if (!image.hasAlpha) return;
    const bool anyAlpha = std::any_of(image.pixels.begin(), image.pixels.end(), [](uint32_t p) { return (p >> 24) != 0; });
    if (anyAlpha) return;
    image.hasAlpha = false;
    for (uint32_t& pixel : image.pixels) pixel |= 0xFF000000u;
}

}  // namespace

std::optional<gdi::PixelImage> decodeIconImage(std::span<const uint8_t> data) {
    const auto header = colorHeader(data);
    if (!header) return std::nullopt;
    const auto bits = data.subspan(header->bitsOffset);
    auto image = decodeDibBits(*header, bits);
    if (!image) return std::nullopt;
    const uint64_t maskOffset = dibRowBytes(header->width, header->bitCount) * uint64_t(header->height);
    const uint64_t maskBytes = dibRowBytes(header->width, 1) * uint64_t(header->height);
    if (bits.size() < maskOffset + maskBytes) return std::nullopt;
    readMask(*image, bits.subspan(maskOffset));
    settleAlpha(*image);
    return image;
}

}  // namespace vlt::resources
