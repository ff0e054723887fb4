#include "resources/ResourceImage.h"

#include "resources/ByteReader.h"

namespace vlt::resources {

namespace {

constexpr uint16_t kOrdinalMark = 0xFFFF;
constexpr size_t kFixedTailBytes = 16;  // data version, flags, language, version, characteristics

size_t alignedToDword(size_t offset) { return (offset + 3) & ~size_t(3); }

std::optional<ResourceId> readId(ByteReader& in) {
    ResourceId id;
    const uint16_t first = in.u16();
    if (first == kOrdinalMark) {
        id.ordinal = in.u16();
    } else {
        for (uint16_t unit = first; unit != 0 && in.ok(); unit = in.u16()) id.name.push_back(char16_t(unit));
    }
    if (!in.ok()) return std::nullopt;
    return id;
}

// The record at `offset`, and where the next one starts.
std::optional<ResourceEntry> readEntry(std::span<const uint8_t> bytes, size_t offset, size_t& next) {
    ByteReader in(bytes, offset);
    const uint32_t dataSize = in.u32();
    const uint32_t headerSize = in.u32();
    if (!in.ok() || headerSize > in.remaining() + 8 || dataSize > bytes.size() - offset - headerSize) return std::nullopt;
    const auto header = bytes.subspan(offset, headerSize);
    ByteReader fields(header, 8);
    auto type = readId(fields);
    auto name = type ? readId(fields) : std::nullopt;
    if (!name) return std::nullopt;
    fields = ByteReader(header, alignedToDword(fields.position()));
    fields.skip(6);  // data version, memory flags
    const uint16_t language = fields.u16();
    fields.skip(kFixedTailBytes - 8);
    if (!fields.ok()) return std::nullopt;

    ResourceEntry entry{*type, *name, language, bytes.data() + offset, bytes.subspan(offset + headerSize, dataSize)};
    next = alignedToDword(offset + headerSize + dataSize);
    return entry;
}

}  // namespace

ResourceImage::ResourceImage(std::span<const uint8_t> bytes) {
    size_t offset = 0;
    while (offset < bytes.size()) {
        size_t next = 0;
        auto entry = readEntry(bytes, offset, next);
        if (!entry) break;
        entries_.push_back(std::move(*entry));
        offset = next;
    }
}

const ResourceEntry* ResourceImage::find(LPCWSTR type, LPCWSTR name, LookupFailure* failure) const {
    bool typeSeen = false;
    for (const ResourceEntry& entry : entries_) {
        if (!entry.type.matches(type)) continue;
        typeSeen = true;
        if (entry.name.matches(name)) {
            if (failure) *failure = LookupFailure::None;
            return &entry;
        }
    }
    if (failure) *failure = typeSeen ? LookupFailure::NameNotFound : LookupFailure::TypeNotFound;
    return nullptr;
}

const ResourceEntry* ResourceImage::entryAt(const void* header) const {
    for (const ResourceEntry& entry : entries_) {
        if (entry.header == header) return &entry;
    }
    return nullptr;
}

}  // namespace vlt::resources
