// Case mapping for UTF-16 units: ASCII, Latin-1, Greek and Cyrillic, where names on the device
// are written.
#pragma once

#include <string>
#include <string_view>

namespace vlt {

char16_t upperCase(char16_t c);
char16_t lowerCase(char16_t c);

// Negative, zero or positive, comparing the upper-case forms unit by unit.
int compareIgnoringCase(std::u16string_view a, std::u16string_view b);
std::u16string foldCase(std::u16string_view text);

}  // namespace vlt
