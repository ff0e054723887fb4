// Case-insensitive comparison of UTF-16 labels, as list and combo sorting and searching use it.
#pragma once

#include <string_view>

namespace vlt::controls {

char16_t foldCase(char16_t unit);
int compareNoCase(std::u16string_view a, std::u16string_view b);
bool equalNoCase(std::u16string_view a, std::u16string_view b);
bool startsWithNoCase(std::u16string_view text, std::u16string_view prefix);

}  // namespace vlt::controls
