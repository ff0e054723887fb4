#include "resources/IconDirectory.h"

#include "resources/ByteReader.h"

#include <cstdlib>

namespace vlt::resources {

namespace {

constexpr uint16_t kIconType = 1;

// Sizes of 256 are stored as 0.
int sideFromByte(uint8_t stored) { return stored == 0 ? 256 : stored; }

// The common start of both directory kinds; null unless it is an icon directory.
std::optional<uint16_t> readDirectoryHeader(ByteReader& in) {
    const uint16_t reserved = in.u16();
    const uint16_t type = in.u16();
    const uint16_t count = in.u16();
    if (!in.ok() || reserved != 0 || type != kIconType || count == 0) return std::nullopt;
    return count;
}

// The fields both entry kinds share; the caller reads what follows bytesInRes.
IconEntry readEntryStart(ByteReader& in, uint32_t& bytesInRes) {
    IconEntry entry;
    entry.width = sideFromByte(in.u8());
    entry.height = sideFromByte(in.u8());
    in.skip(4);  // colour count, reserved, planes
    entry.bitCount = in.u16();
    bytesInRes = in.u32();
    return entry;
}

}  // namespace

std::optional<std::vector<IconEntry>> parseIcoFile(std::span<const uint8_t> file) {
    ByteReader in(file);
    const auto count = readDirectoryHeader(in);
    if (!count) return std::nullopt;
    std::vector<IconEntry> entries;
    for (int i = 0; i < *count; ++i) {
        uint32_t bytes = 0;
        IconEntry entry = readEntryStart(in, bytes);
        const uint32_t offset = in.u32();
        if (!in.ok() || offset > file.size() || bytes > file.size() - offset) return std::nullopt;
        entry.data = file.subspan(offset, bytes);
        entries.push_back(entry);
    }
    return entries;
}

std::optional<std::vector<IconEntry>> parseGroupIcon(std::span<const uint8_t> group) {
    ByteReader in(group);
    const auto count = readDirectoryHeader(in);
    if (!count) return std::nullopt;
    std::vector<IconEntry> entries;
    for (int i = 0; i < *count; ++i) {
        uint32_t bytes = 0;
        IconEntry entry = readEntryStart(in, bytes);
        entry.resourceId = in.u16();
        if (!in.ok()) return std::nullopt;
        entries.push_back(entry);
    }
    return entries;
}

size_t closestIconEntry(const std::vector<IconEntry>& entries, int cx, int cy) {
    size_t best = 0;
    for (size_t i = 1; i < entries.size(); ++i) {
        const auto distance = [&](const IconEntry& e) { return std::abs(e.width - cx) + std::abs(e.height - cy); };
        const int d = distance(entries[i]), bestD = distance(entries[best]);
        if (d < bestD || (d == bestD && entries[i].bitCount > entries[best].bitCount)) best = i;
    }
    return best;
}

size_t chooseIconEntry(const std::vector<IconEntry>& entries, int cx, int cy) {
    if (cx == 0 && cy == 0) return entries.size() == 1 ? 0 : closestIconEntry(entries, kDefaultIconSide, kDefaultIconSide);
    return closestIconEntry(entries, cx ? cx : cy, cy ? cy : cx);
}

}  // namespace vlt::resources
