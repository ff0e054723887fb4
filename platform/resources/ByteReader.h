// Little-endian reads over a byte span that never run past its end: a read beyond it gives 0
// and marks the reader failed, so a parser checks once after a group of reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace vlt::resources {

class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes, size_t position = 0) : bytes_(bytes), position_(position) {
        if (position > bytes.size()) failed_ = true;
    }

    uint8_t u8() { return uint8_t(read(1)); }
    uint16_t u16() { return uint16_t(read(2)); }
    uint32_t u32() { return uint32_t(read(4)); }
    int32_t i32() { return int32_t(u32()); }

    // The next `count` bytes, or an empty span (and failure) when fewer are left.
    std::span<const uint8_t> take(size_t count) {
        if (count > remaining()) {
            failed_ = true;
            position_ = bytes_.size();
            return {};
        }
        auto part = bytes_.subspan(position_, count);
        position_ += count;
        return part;
    }
    void skip(size_t count) { take(count); }

    size_t position() const { return position_; }
    size_t remaining() const { return failed_ ? 0 : bytes_.size() - position_; }
    bool ok() const { return !failed_; }

private:
    uint64_t read(size_t width) {
        auto part = take(width);
        uint64_t value = 0;
        for (size_t i = part.size(); i > 0; --i) value = (value << 8) | part[i - 1];
        return value;
    }

    std::span<const uint8_t> bytes_;
    size_t position_ = 0;
    bool failed_ = false;
};

}  // namespace vlt::resources
