#include "resources/RleDecoder.h"

#include "resources/ByteReader.h"

#include <algorithm>

namespace vlt::resources {

namespace {

constexpr uint8_t kEndOfLine = 0;
constexpr uint8_t kEndOfBitmap = 1;
constexpr uint8_t kDelta = 2;

class RlePainter {
public:
    RlePainter(const DibHeader& header, std::vector<uint32_t>& pixels)
        : header_(header), pixels_(pixels), nibbles_(header.compression == DibCompression::Rle4) {}

    bool paint(ByteReader& in) {
        while (y_ < header_.height) {
            const uint8_t count = in.u8();
            const uint8_t value = in.u8();
            if (!in.ok()) return false;
            if (count > 0) {
                encodedRun(count, value);
            } else if (value == kEndOfBitmap) {
                return true;
            } else if (value == kEndOfLine) {
                x_ = 0, ++y_;
            } else if (value == kDelta) {
                moveRight(in.u8());
                y_ += in.u8();
            } else if (!absoluteRun(in, value)) {
                return false;
            }
        }
        return true;  // anything after the top row has nowhere to go
    }

private:
    void encodedRun(int count, uint8_t value) {
        for (int i = 0; i < count; ++i) put(nibbles_ ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
    }

    // Literal pixels, padded to a whole 16-bit word.
    bool absoluteRun(ByteReader& in, int count) {
        const size_t bytes = nibbles_ ? (size_t(count) + 1) / 2 : size_t(count);
        const auto data = in.take(bytes + bytes % 2);
        if (!in.ok()) return false;
        for (int i = 0; i < count; ++i) {
            put(nibbles_ ? (i % 2 == 0 ? data[size_t(i) / 2] >> 4 : data[size_t(i) / 2] & 0x0F) : data[size_t(i)]);
        }
        return true;
    }

    void put(uint32_t index) {
        if (x_ < header_.width && y_ < header_.height) {
            const int row = header_.height - 1 - y_;
            pixels_[size_t(row) * size_t(header_.width) + size_t(x_)] =
                index < header_.palette.size() ? header_.palette[index] : 0xFF000000u;
        }
        moveRight(1);
    }

    void moveRight(int pixels) { x_ = std::min(x_ + pixels, header_.width); }

    const DibHeader& header_;
    std::vector<uint32_t>& pixels_;
    bool nibbles_;
    int x_ = 0;  // stops at the row's end: pixels past it are dropped
    int y_ = 0;  // counted from the bottom row
};

}  // namespace

bool decodeRle(const DibHeader& header, std::span<const uint8_t> bits, std::vector<uint32_t>& pixels) {
    ByteReader in(bits);
    return RlePainter(header, pixels).paint(in);
}

}  // namespace vlt::resources
