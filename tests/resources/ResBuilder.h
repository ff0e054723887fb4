// A .res image written record by record, as windres lays it out, for the lookup tests.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace vlt::test {

using ResId = std::variant<uint16_t, std::u16string>;

// Appends records to `bytes_`, each starting on a 4-byte boundary. `bytes()` returns everything
// written so far.
class ResBuilder {
public:
    ResBuilder() { add(uint16_t(0), uint16_t(0), {}); }  // the empty record windres starts with

    // Each record is a 32-bit data size and a 32-bit header size, then the header, then the data.
    // The header size adds 8 for the two size fields themselves.
    ResBuilder& add(const ResId& type, const ResId& name, const std::vector<uint8_t>& data) {
        std::vector<uint8_t> header;
        putId(header, type);
        putId(header, name);
        // Pads type and name so that, after the 8 leading size bytes, the fixed fields start on a
        // 4-byte boundary. Two ordinals make 8 bytes: (8 + 8 + 3) / 4 * 4 - 8 = 8, so no padding.
        // Ordinal type plus name "DIAL" makes 14 bytes: (14 + 8 + 3) / 4 * 4 - 8 = 16, so 2 bytes
        // of padding.
        header.resize((header.size() + 8 + 3) / 4 * 4 - 8);
        put32(header, 0);        // data version
        put16(header, 0x1030);   // memory flags
        put16(header, 0x0409);   // language
        put32(header, 0);        // version
        put32(header, 0);        // characteristics
        put32(bytes_, uint32_t(data.size()));
        put32(bytes_, uint32_t(header.size() + 8));
        bytes_.insert(bytes_.end(), header.begin(), header.end());
        bytes_.insert(bytes_.end(), data.begin(), data.end());
        // Pads the record's end to 4 bytes. Two ordinals with 3 data bytes give 8 + 24 + 3 = 35,
        // padded to 36.
        bytes_.resize((bytes_.size() + 3) / 4 * 4);
        return *this;
    }

    // One string table block: 16 strings, absent ones empty.
    static std::vector<uint8_t> stringBlock(const std::vector<std::u16string>& strings) {
        std::vector<uint8_t> block;
        for (size_t i = 0; i < 16; ++i) {
            const std::u16string text = i < strings.size() ? strings[i] : u"";
            put16(block, uint16_t(text.size()));
            for (char16_t c : text) put16(block, uint16_t(c));
        }
        return block;
    }

    const std::vector<uint8_t>& bytes() const { return bytes_; }

    static void put16(std::vector<uint8_t>& out, uint16_t v) {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    }
    static void put32(std::vector<uint8_t>& out, uint32_t v) {
        put16(out, uint16_t(v));
        put16(out, uint16_t(v >> 16));
    }

private:
    // An ordinal is the 0xFFFF marker followed by its value. A name is its UTF-16 units followed
    // by a 0 terminator.
    static void putId(std::vector<uint8_t>& out, const ResId& id) {
        if (const auto* ordinal = std::get_if<uint16_t>(&id)) {
            put16(out, 0xFFFF);
            put16(out, *ordinal);
            return;
        }
        for (char16_t c : std::get<std::u16string>(id)) put16(out, uint16_t(c));
        put16(out, 0);
    }

    std::vector<uint8_t> bytes_;
};

}  // namespace vlt::test
