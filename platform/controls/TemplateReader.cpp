/*
 * Reads little-endian values in order from template bytes, moving offset_ forward. A short read
 * sets failed_ for good and yields zero or empty, so a parser may read a whole structure and check
 * failed() once at the end.
 */
#include "controls/TemplateReader.h"

namespace vlt::controls {

bool TemplateReader::has(size_t count) {
    // offset_ never passes the end, because alignToDword clamps it, so the subtraction cannot
    // wrap.
    if (failed_ || bytes_.size() - offset_ < count) {
        failed_ = true;
        return false;
    }
    return true;
}

uint8_t TemplateReader::byte() {
    return has(1) ? bytes_[offset_++] : 0;
}

uint16_t TemplateReader::word() {
    if (!has(2)) return 0;
    uint16_t value = uint16_t(bytes_[offset_] | bytes_[offset_ + 1] << 8);
    offset_ += 2;
    return value;
}

uint32_t TemplateReader::dword() {
    uint32_t low = word();
    return low | uint32_t(word()) << 16;
}

std::u16string TemplateReader::text() {
    std::u16string result;
    for (char16_t unit = char16_t(word()); unit != 0 && !failed_; unit = char16_t(word())) result.push_back(unit);
    return result;
}

NameOrOrdinal TemplateReader::nameOrOrdinal() {
    if (!has(2)) return {};
    // The first word is only peeked at: 0xFFFF marks an ordinal held in the next word; anything
    // else begins a NUL-terminated name.
    uint16_t first = uint16_t(bytes_[offset_] | bytes_[offset_ + 1] << 8);
    if (first == 0xFFFF) {
        offset_ += 2;
        return {{}, word()};
    }
    return {text(), 0};
}

std::vector<uint8_t> TemplateReader::bytes(size_t count) {
    if (!has(count)) return {};
    std::vector<uint8_t> result(bytes_.begin() + long(offset_), bytes_.begin() + long(offset_ + count));
    offset_ += count;
    return result;
}

void TemplateReader::alignToDword() {
    // This rounds up to a multiple of four; for example, offset 5 becomes 8.
    size_t aligned = (offset_ + 3) & ~size_t(3);
    // The last item may end unpadded: alignment alone never makes a template invalid.
    offset_ = aligned <= bytes_.size() ? aligned : bytes_.size();
}

}  // namespace vlt::controls
