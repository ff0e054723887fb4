// A font's cell in pixels and its character set, in the terms TEXTMETRIC uses.
#pragma once

#include <cstdint>

namespace vlt::text {

// What a font file says of its characters and family.
struct CharacterSet {
    char16_t first = u' ';
    char16_t last = 0xFFFF;
    char16_t defaultChar = 0x1F;
    char16_t breakChar = u' ';
    uint8_t pitchAndFamily = 0x07;  // TMPF_* and FF_* bits
};

struct FontMetrics {
    int height = 0;
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int averageCharWidth = 0;
    int maxCharWidth = 0;
    CharacterSet characters;
};

}  // namespace vlt::text
