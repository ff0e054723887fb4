#include "DibEncoder.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace vlt::art {

namespace {

bool isIndexed(int bitCount) { return bitCount <= 8; }

void putBits(std::vector<uint8_t>& row, int x, int bitCount, uint32_t value) {
    if (bitCount >= 8) {
        for (int i = 0; i < bitCount / 8; ++i) row[size_t(x) * size_t(bitCount / 8) + size_t(i)] = uint8_t(value >> (8 * i));
        return;
    }
    const size_t bit = size_t(x) * size_t(bitCount);
    const int shift = 8 - bitCount - int(bit % 8);
    row[bit / 8] |= uint8_t(value << shift);
}

}  // namespace

DibEncoder::DibEncoder(const Picture& picture, int bitCount, std::vector<uint32_t> palette)
    : picture_(picture), bitCount_(bitCount), palette_(std::move(palette)) {
    static constexpr int kDepths[] = {1, 4, 8, 24, 32};
    if (std::find(std::begin(kDepths), std::end(kDepths), bitCount) == std::end(kDepths))
        throw std::invalid_argument("unsupported bit count " + std::to_string(bitCount));
    if (!isIndexed(bitCount)) palette_.clear();
    if (isIndexed(bitCount) && palette_.size() > (size_t(1) << bitCount))
        throw std::invalid_argument("palette too large for " + std::to_string(bitCount) + " bits");
    if (isIndexed(bitCount) && palette_.empty()) palette_.push_back(0xFF000000);
    for (uint32_t pixel : picture_.pixels) storedValue(pixel);
}

void DibEncoder::writeInfoHeader(ByteWriter& out, int heightFactor, uint32_t sizeImage) const {
    out.u32(40);
    out.u32(uint32_t(picture_.width));
    out.u32(uint32_t(picture_.height * heightFactor));
    out.u16(1);
    out.u16(uint16_t(bitCount_));
    out.u32(0);  // BI_RGB
    out.u32(sizeImage);
    out.u32(2835);  // 72 dpi
    out.u32(2835);
    out.u32(isIndexed(bitCount_) && palette_.size() < (size_t(1) << bitCount_) ? uint32_t(palette_.size()) : 0);
    out.u32(0);
}

void DibEncoder::writePalette(ByteWriter& out) const {
    for (uint32_t color : palette_) {
        out.u8(uint8_t(color));
        out.u8(uint8_t(color >> 8));
        out.u8(uint8_t(color >> 16));
        out.u8(0);
    }
}

std::vector<uint8_t> DibEncoder::colorRows() const {
    const size_t stride = rowBytes(picture_.width, bitCount_);
    std::vector<uint8_t> rows(stride * size_t(picture_.height));
    for (int y = 0; y < picture_.height; ++y) {
        std::vector<uint8_t> row(stride);
        for (int x = 0; x < picture_.width; ++x) putBits(row, x, bitCount_, storedValue(picture_.at(x, y)));
        std::copy(row.begin(), row.end(), rows.begin() + ptrdiff_t(stride * size_t(picture_.height - 1 - y)));
    }
    return rows;
}

std::vector<uint8_t> DibEncoder::maskRows() const {
    const size_t stride = rowBytes(picture_.width, 1);
    std::vector<uint8_t> rows(stride * size_t(picture_.height));
    for (int y = 0; y < picture_.height; ++y) {
        uint8_t* row = rows.data() + stride * size_t(picture_.height - 1 - y);
        for (int x = 0; x < picture_.width; ++x) {
            if (isTransparent(picture_.at(x, y))) row[x / 8] |= uint8_t(0x80 >> (x % 8));
        }
    }
    return rows;
}

uint32_t DibEncoder::storedValue(uint32_t pixel) const {
    if (isIndexed(bitCount_)) return isTransparent(pixel) ? 0 : paletteIndex(pixel);
    if (bitCount_ == 24) return pixel & 0xFFFFFF;
    return isTransparent(pixel) ? 0 : pixel;
}

uint32_t DibEncoder::paletteIndex(uint32_t pixel) const {
    for (size_t i = 0; i < palette_.size(); ++i) {
        if ((palette_[i] & 0xFFFFFF) == (pixel & 0xFFFFFF)) return uint32_t(i);
    }
    char hex[16];
    snprintf(hex, sizeof hex, "#%06X", pixel & 0xFFFFFF);
    throw std::invalid_argument(std::string("colour ") + hex + " is not in the palette");
}

}  // namespace vlt::art
