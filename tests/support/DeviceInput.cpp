#include "support/DeviceInput.h"

#include "display/Display.h"
#include "user/Desktop.h"
#include "user/Window.h"
#include "user/WindowTree.h"

namespace vlt::test {

void inject(const display::DeviceEvent& event) {
    MSG msg;
    PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);  // connects the input to the window system
    display::backend().inject(event);
}

void pen(display::DeviceEvent::Kind kind, POINT screen) { inject({kind, int(screen.x), int(screen.y)}); }

void penAt(POINT screen) {
    pen(display::DeviceEvent::Kind::PenDown, screen);
    pen(display::DeviceEvent::Kind::PenUp, screen);
}

void pressKey(BYTE virtualKey) {
    inject({display::DeviceEvent::Kind::KeyDown, 0, 0, virtualKey});
    inject({display::DeviceEvent::Kind::KeyUp, 0, 0, virtualKey});
}

void typeText(std::u16string_view text) {
    for (char16_t unit : text) inject({display::DeviceEvent::Kind::Char, 0, 0, 0, unit});
}

void pumpMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

HWND topWindowOver(HWND host) {
    const auto& tops = user::windowTree().topLevels();
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        HWND window = (*it)->handle();
        if (window != host && IsWindowVisible(window)) return window;
    }
    return nullptr;
}

std::u16string windowText(HWND window) {
    std::u16string text(size_t(GetWindowTextLengthW(window)) + 1, u'\0');
    text.resize(size_t(GetWindowTextW(window, text.data(), int(text.size()))));
    return text;
}

COLORREF screenPixel(POINT screen) {
    const uint32_t pixel = user::desktop().compose().at(screen.x, screen.y);
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

}  // namespace vlt::test
