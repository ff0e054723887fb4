#include "user/LoopHarness.h"

#include "display/Display.h"
#include "support/StepsThenQuit.h"

namespace vlt::test {

std::function<LRESULT(HWND, UINT, WPARAM, LPARAM, bool&)> onMessage;

int runSteps(std::deque<std::function<void()>> steps) {
    StepsThenQuit source(std::move(steps));
    display::backend().setCommandSource(&source);
    int dispatched = 0;
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
        ++dispatched;
    }
    display::backend().setCommandSource(nullptr);
    return dispatched;
}

std::vector<Recorded>& recorded() {
    static std::vector<Recorded> list;
    return list;
}

namespace {

LRESULT CALLBACK recordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    recorded().push_back({window, message, wParam, lParam});
    bool handled = false;
    if (onMessage) {
        LRESULT result = onMessage(window, message, wParam, lParam, handled);
        if (handled) return result;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

const WCHAR* recordingClass() {
    static bool registered = [] {
        WNDCLASSW wc{};
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = recordingProc;
        wc.lpszClassName = u"Recording";
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        return RegisterClassW(&wc) != 0;
    }();
    return registered ? u"Recording" : nullptr;
}

HWND makeWindow(DWORD style, RECT rect, HWND parent, int id) {
    return CreateWindowExW(0, recordingClass(), u"w", style, rect.left, rect.top, rect.right - rect.left,
                           rect.bottom - rect.top, parent, reinterpret_cast<HMENU>(intptr_t(id)), nullptr, nullptr);
}

std::vector<Recorded> messagesOf(UINT message) {
    std::vector<Recorded> out;
    for (const auto& r : recorded())
        if (r.message == message) out.push_back(r);
    return out;
}

void pen(display::DeviceEvent::Kind kind, int x, int y) {
    display::DeviceEvent event;
    event.kind = kind;
    event.x = x;
    event.y = y;
    display::backend().inject(event);
}

void key(BYTE vk, bool down, bool textFollows) {
    display::DeviceEvent event;
    event.kind = down ? display::DeviceEvent::Kind::KeyDown : display::DeviceEvent::Kind::KeyUp;
    event.virtualKey = vk;
    event.textFollows = textFollows;
    display::backend().inject(event);
}

}  // namespace vlt::test
