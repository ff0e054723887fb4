#include "resources/BmpDecoder.h"

#include "resources/ByteReader.h"
#include "resources/DibDecoder.h"

namespace vlt::resources {

namespace {

constexpr uint16_t kBmpSignature = 0x4D42;  // "BM"
constexpr size_t kFileHeaderSize = 14;

}  // namespace

std::optional<gdi::PixelImage> decodeBmpFile(std::span<const uint8_t> file) {
    ByteReader in(file);
    const uint16_t signature = in.u16();
    in.skip(8);  // file size and reserved words, often wrong in the wild
    const uint32_t bitsOffset = in.u32();
    if (!in.ok() || signature != kBmpSignature) return std::nullopt;
    const auto dib = file.subspan(kFileHeaderSize);
    const auto header = parseDibHeader(dib);
    if (!header || bitsOffset < kFileHeaderSize + header->headerSize || bitsOffset > file.size()) return std::nullopt;
    return decodeDibBits(*header, file.subspan(bitsOffset));
}

std::optional<gdi::PixelImage> decodePackedDib(std::span<const uint8_t> dib) {
    const auto header = parseDibHeader(dib);
    if (!header) return std::nullopt;
    return decodeDibBits(*header, dib.subspan(header->bitsOffset));
}

}  // namespace vlt::resources
