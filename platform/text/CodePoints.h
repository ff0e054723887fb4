// Walks UTF-16 text by code point; a lone surrogate stands for itself.
#pragma once

#include <string_view>

namespace vlt::text {

template <class Visit>
void forEachCodePoint(std::u16string_view text, Visit visit) {
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t unit = text[i];
        bool pairStarts = unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size() &&
                          text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000;
        if (pairStarts) {
            unit = 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        visit(unit);
    }
}

}  // namespace vlt::text
