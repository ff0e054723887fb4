// Bounded little-endian reads over template bytes; any read past the end marks the reader failed.
#pragma once

#include "controls/DialogTemplate.h"

namespace vlt::controls {

class TemplateReader {
public:
    explicit TemplateReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    bool failed() const { return failed_; }
    uint8_t byte();
    uint16_t word();
    uint32_t dword();
    int16_t signedWord() { return int16_t(word()); }
    std::u16string text();
    NameOrOrdinal nameOrOrdinal();
    std::vector<uint8_t> bytes(size_t count);
    void alignToDword();

private:
    bool has(size_t count);

    std::span<const uint8_t> bytes_;
    size_t offset_ = 0;
    bool failed_ = false;
};

}  // namespace vlt::controls
