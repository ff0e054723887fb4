// Conversions at the Linux boundary: UTF-16 inside the platform, UTF-8 outside.
#pragma once

#include <string>
#include <string_view>

namespace vlt {

std::string toUtf8(std::u16string_view text);
std::u16string toUtf16(std::string_view text);
// Where the first byte that is no valid UTF-8 is, or npos.
size_t firstInvalidUtf8(std::string_view text);

// Length of a NUL-terminated UTF-16 text; a null pointer counts as empty.
size_t utf16Length(const char16_t* text);

inline std::u16string_view utf16View(const char16_t* text) {
    return text ? std::u16string_view(text, utf16Length(text)) : std::u16string_view();
}

}  // namespace vlt
