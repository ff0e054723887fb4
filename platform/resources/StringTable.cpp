#include "resources/StringTable.h"

#include "resources/ByteReader.h"

namespace vlt::resources {

std::optional<std::u16string_view> stringInBlock(std::span<const uint8_t> block, unsigned id) {
    ByteReader in(block);
    for (unsigned index = 0; index < id % 16; ++index) in.skip(size_t(in.u16()) * 2);
    const uint16_t length = in.u16();
    const auto units = in.take(size_t(length) * 2);
    if (!in.ok()) return std::nullopt;
    // Resource data is DWORD-aligned, so the units are 2-byte aligned.
    return std::u16string_view(reinterpret_cast<const char16_t*>(units.data()), length);
}

}  // namespace vlt::resources
