#include "resources/DibDecoder.h"

#include "resources/RleDecoder.h"

#include <bit>

namespace vlt::resources {

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000;

// One colour channel of a 16- or 32-bit pixel, widened or narrowed to 8 bits.
class MaskedChannel {
public:
    explicit MaskedChannel(uint32_t mask)
        : mask_(mask), shift_(mask ? std::countr_zero(mask) : 0), width_(mask ? std::bit_width(mask >> shift_) : 0) {}

    uint32_t operator()(uint32_t pixel) const {
        if (width_ == 0) return 0;
        const uint32_t value = (pixel & mask_) >> shift_;
        if (width_ >= 8) return value >> (width_ - 8);
        return widened(value);
    }
    bool present() const { return mask_ != 0; }

private:
    // A narrow channel's bits repeated down into the low ones, as GDI widens them: 5-bit 3
    // becomes 0x18, where rounding 3 * 255 / 31 would give 0x19.
    uint32_t widened(uint32_t value) const {
        uint32_t repeated = 0;
        int filled = 0;
        for (; filled < 8; filled += width_) repeated = repeated << width_ | value;
        return repeated >> (filled - 8);
    }

    uint32_t mask_;
    int shift_;
    int width_;
};

class RowDecoder {
public:
    explicit RowDecoder(const DibHeader& header)
        : header_(header), red_(header.redMask), green_(header.greenMask), blue_(header.blueMask), alpha_(header.alphaMask) {}

    void decode(const uint8_t* row, uint32_t* out) const {
        for (int x = 0; x < header_.width; ++x) out[x] = pixelAt(row, x);
    }

private:
    uint32_t pixelAt(const uint8_t* row, int x) const {
        switch (header_.bitCount) {
        case 16: return masked(uint32_t(row[2 * x]) | uint32_t(row[2 * x + 1]) << 8);
        case 24: return kOpaqueBlack | uint32_t(row[3 * x + 2]) << 16 | uint32_t(row[3 * x + 1]) << 8 | row[3 * x];
        case 32: {
            const uint8_t* p = row + 4 * x;
            return masked(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
        }
        default: return paletteColor(indexAt(row, x));
        }
    }

    uint32_t indexAt(const uint8_t* row, int x) const {
        const int bits = header_.bitCount;
        const size_t bit = size_t(x) * size_t(bits);
        const int shift = 8 - bits - int(bit % 8);
        return (row[bit / 8] >> shift) & ((1u << bits) - 1);
    }

    uint32_t paletteColor(uint32_t index) const { return index < header_.palette.size() ? header_.palette[index] : kOpaqueBlack; }

    uint32_t masked(uint32_t pixel) const {
        const uint32_t alpha = alpha_.present() ? alpha_(pixel) : 0xFF;
        return alpha << 24 | red_(pixel) << 16 | green_(pixel) << 8 | blue_(pixel);
    }

    const DibHeader& header_;
    MaskedChannel red_, green_, blue_, alpha_;
};

// The last row may lack its padding.
bool holdsAllRows(const DibHeader& header, std::span<const uint8_t> bits) {
    const uint64_t lastRowBytes = (uint64_t(header.width) * uint64_t(header.bitCount) + 7) / 8;
    return bits.size() >= dibRowBytes(header.width, header.bitCount) * uint64_t(header.height - 1) + lastRowBytes;
}

void decodeRows(const DibHeader& header, std::span<const uint8_t> bits, std::vector<uint32_t>& pixels) {
    const uint64_t stride = dibRowBytes(header.width, header.bitCount);
    const RowDecoder rows(header);
    for (int stored = 0; stored < header.height; ++stored) {
        const int y = header.topDown ? stored : header.height - 1 - stored;
        rows.decode(bits.data() + stride * uint64_t(stored), pixels.data() + size_t(y) * size_t(header.width));
    }
}

}  // namespace

std::optional<gdi::PixelImage> decodeDibBits(const DibHeader& header, std::span<const uint8_t> bits) {
    gdi::PixelImage image;
    image.width = header.width;
    image.height = header.height;
    image.sourceBitCount = header.bitCount;
    image.hasAlpha = header.alphaMask != 0;
    const bool rle = header.compression == DibCompression::Rle4 || header.compression == DibCompression::Rle8;
    // An RLE picture must state its compressed size, which must be there.
    if (rle ? header.sizeImage == 0 || header.sizeImage > bits.size() : !holdsAllRows(header, bits)) return std::nullopt;
    // Pixels an RLE picture skips keep colour 0.
    image.pixels.assign(size_t(header.width) * size_t(header.height), header.palette.empty() ? kOpaqueBlack : header.palette[0]);
    if (!rle) {
        decodeRows(header, bits, image.pixels);
    } else if (!decodeRle(header, bits.first(header.sizeImage), image.pixels)) {
        return std::nullopt;
    }
    return image;
}

}  // namespace vlt::resources
