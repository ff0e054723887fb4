/*
 * Copies window text and message text into UTF-16 strings.
 */
#include "controls/WindowText.h"

#include "runtime/Utf.h"

#include <vector>

namespace vlt::controls {

std::u16string windowText(HWND window) {
    // One unit more for the terminator. The length that is kept is the one GetWindowTextW returns,
    // in case the text is shorter than first measured.
    std::vector<WCHAR> buffer(size_t(GetWindowTextLengthW(window)) + 1);
    int length = GetWindowTextW(window, buffer.data(), int(buffer.size()));
    return std::u16string(buffer.data(), size_t(length));
}

std::u16string textOf(LPCWSTR text) {
    return std::u16string(utf16View(text));
}

std::u16string textOf(LPARAM text) {
    return textOf(reinterpret_cast<LPCWSTR>(text));
}

}  // namespace vlt::controls
