// Handing a text out into a caller's buffer, as the Win32 text getters do.
#pragma once

#include <cstddef>
#include <string_view>

namespace vlt {

// Copies as much of `text` as fits, with its closing NUL, into a buffer of `capacity` units.
// Returns the units copied, the NUL not counted; a null buffer or one without room gets nothing.
size_t copyToBuffer(std::u16string_view text, char16_t* buffer, size_t capacity);

}  // namespace vlt
