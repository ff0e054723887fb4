#include "IcoWriter.h"

#include "ByteWriter.h"
#include "DibEncoder.h"

#include <stdexcept>

namespace vlt::art {

namespace {

constexpr uint32_t kDirectoryBytes = 6;
constexpr uint32_t kEntryBytes = 16;

std::vector<uint8_t> iconImage(const IconPicture& image) {
    const DibEncoder encoder(image.picture, image.bitCount, image.palette);
    const std::vector<uint8_t> colors = encoder.colorRows();
    const std::vector<uint8_t> mask = encoder.maskRows();
    ByteWriter out;
    encoder.writeInfoHeader(out, 2, uint32_t(colors.size() + mask.size()));
    encoder.writePalette(out);
    out.append(colors);
    out.append(mask);
    return std::move(out.bytes());
}

// Sizes of 256 are stored as 0.
uint8_t directorySize(int pixels) { return uint8_t(pixels & 0xFF); }

}  // namespace

std::vector<uint8_t> writeIco(const std::vector<IconPicture>& images) {
    if (images.empty() || images.size() > 0xFFFF) throw std::invalid_argument("an icon needs 1 to 65535 images");
    std::vector<std::vector<uint8_t>> encoded;
    for (const IconPicture& image : images) {
        if (image.picture.width < 1 || image.picture.width > 256 || image.picture.height < 1 || image.picture.height > 256)
            throw std::invalid_argument("icon images are 1 to 256 pixels a side");
        encoded.push_back(iconImage(image));
    }

    ByteWriter out;
    out.u16(0);
    out.u16(1);  // icon, not cursor
    out.u16(uint16_t(images.size()));
    uint32_t offset = kDirectoryBytes + kEntryBytes * uint32_t(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        const IconPicture& image = images[i];
        out.u8(directorySize(image.picture.width));
        out.u8(directorySize(image.picture.height));
        out.u8(image.bitCount < 8 ? uint8_t(1u << image.bitCount) : 0);
        out.u8(0);
        out.u16(1);
        out.u16(uint16_t(image.bitCount));
        out.u32(uint32_t(encoded[i].size()));
        out.u32(offset);
        offset += uint32_t(encoded[i].size());
    }
    for (const auto& image : encoded) out.append(image);
    return std::move(out.bytes());
}

}  // namespace vlt::art
