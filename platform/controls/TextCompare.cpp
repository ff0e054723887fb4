/*
 * Compares UTF-16 labels unit by unit after folding each unit to lower case. Only ASCII and
 * Latin-1 capitals fold.
 */
#include "controls/TextCompare.h"

#include <algorithm>

namespace vlt::controls {

char16_t foldCase(char16_t unit) {
    bool asciiUpper = unit >= u'A' && unit <= u'Z';
    // Latin-1 capitals in 0xC0–0xDE, except 0xD7, fold to the code 0x20 higher, just as ASCII ones
    // do.
    bool latin1Upper = unit >= 0xC0 && unit <= 0xDE && unit != 0xD7;
    return asciiUpper || latin1Upper ? char16_t(unit + 0x20) : unit;
}

int compareNoCase(std::u16string_view a, std::u16string_view b) {
    size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        char16_t x = foldCase(a[i]);
        char16_t y = foldCase(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    // When one string is a prefix of the other, the shorter one sorts first; for example, "ab"
    // sorts before "ABC".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool equalNoCase(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() && compareNoCase(a, b) == 0;
}

bool startsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
    return text.size() >= prefix.size() && compareNoCase(text.substr(0, prefix.size()), prefix) == 0;
}

}  // namespace vlt::controls
