#include "controls/WindowText.h"

#include <vector>

namespace vlt::controls {

std::u16string windowText(HWND window) {
    std::vector<WCHAR> buffer(size_t(GetWindowTextLengthW(window)) + 1);
    int length = GetWindowTextW(window, buffer.data(), int(buffer.size()));
    return std::u16string(buffer.data(), size_t(length));
}

}  // namespace vlt::controls
