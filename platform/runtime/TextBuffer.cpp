#include "runtime/TextBuffer.h"

#include <algorithm>

namespace vlt {

size_t copyToBuffer(std::u16string_view text, char16_t* buffer, size_t capacity) {
    if (!buffer || capacity == 0) return 0;
    size_t count = std::min(text.size(), capacity - 1);
    text.copy(buffer, count);
    buffer[count] = 0;
    return count;
}

}  // namespace vlt
