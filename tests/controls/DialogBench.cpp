/*
 * Implements the dialog test helpers. TemplateBuilder writes a DLGTEMPLATE as little-endian words
 * and copies it into word-aligned storage. recordingProc appends chosen messages to the static
 * received() log, which commandCount and notifyCount scan. The input helpers inject device events
 * and then pump; pump hands each message to IsDialogMessageW for its nearest non-child ancestor.
 * passTime switches the clock to virtual time on its first call.
 */
#include "controls/DialogBench.h"

#include "display/Display.h"
#include "support/DeviceInput.h"
#include "support/StepsThenQuit.h"
#include "system/ClockSource.h"

#include <cstring>

namespace vlt::controls::testing {

TemplateBuilder::TemplateBuilder(DWORD style, short cx, short cy, std::u16string title, DWORD exStyle, WORD points) {
    // DS_SETFONT is always set, which is why the header ends with a point size and a face name.
    dword(style | DS_SETFONT);
    dword(exStyle);
    // Style and extended style take 8 bytes, so the count sits at bytes 8 and 9, where get()
    // writes it.
    word(0);  // item count, set by get()
    for (short value : {short(0), short(0), cx, cy}) word(uint16_t(value));
    // A zero word each for the menu and the window class means neither is given.
    word(0);
    word(0);
    text(title);
    word(points);
    text(u"System");
}

TemplateBuilder& TemplateBuilder::item(DWORD style, short x, short y, short cx, short cy, WORD id,
                                       std::u16string windowClass, std::u16string label, WORD atom) {
    // Each item template starts on a 4-byte boundary.
    align();
    dword(style | WS_CHILD | WS_VISIBLE);
    dword(0);
    for (short value : {x, y, cx, cy}) word(uint16_t(value));
    word(id);
    if (atom) {
        // 0xFFFF followed by an atom names a predefined class by number instead of by text.
        word(0xFFFF);
        word(atom);
    } else {
        text(windowClass);
    }
    text(label);
    // Zero bytes of creation data.
    word(0);
    ++count_;
    return *this;
}

const DLGTEMPLATE* TemplateBuilder::get() {
    // The count is patched in little-endian order, low byte first.
    bytes_[8] = uint8_t(count_);
    bytes_[9] = uint8_t(count_ >> 8);
    // Word storage keeps the template aligned as resources are.
    storage_.assign((bytes_.size() + 1) / 2, 0);
    std::memcpy(storage_.data(), bytes_.data(), bytes_.size());
    return reinterpret_cast<const DLGTEMPLATE*>(storage_.data());
}

void TemplateBuilder::word(uint16_t value) {
    bytes_.push_back(uint8_t(value));
    bytes_.push_back(uint8_t(value >> 8));
}

void TemplateBuilder::dword(uint32_t value) {
    word(uint16_t(value));
    word(uint16_t(value >> 16));
}

void TemplateBuilder::text(const std::u16string& value) {
    for (char16_t unit : value) word(unit);
    word(0);
}

void TemplateBuilder::align() {
    while (bytes_.size() % 4) bytes_.push_back(0);
}

std::vector<Received>& received() {
    static std::vector<Received> log;
    return log;
}

std::function<void(HWND)>& onInit() {
    static std::function<void(HWND)> script;
    return script;
}

INT_PTR CALLBACK recordingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    Received entry{message, wParam, 0, {}, false};
    if (message == WM_NOTIFY) {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        entry.notifyCode = header->code;
        if (header->code == LVN_ENDLABELEDITW) {
            auto* info = reinterpret_cast<NMLVDISPINFOW*>(lParam);
            // The text is copied into the entry, so the log does not keep the notification's
            // pointer.
            entry.nullText = info->item.pszText == nullptr;
            if (info->item.pszText) entry.text = info->item.pszText;
        }
    }
    if (message == WM_INITDIALOG || message == WM_COMMAND || message == WM_NOTIFY || message == WM_DRAWITEM ||
        message == WM_NEXTDLGCTL)
        received().push_back(entry);
    if (message == WM_INITDIALOG && onInit()) onInit()(dialog);
    // OK and Cancel clicks end the dialog with their id as its result.
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) && HIWORD(wParam) == BN_CLICKED) {
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    // TRUE only for WM_INITDIALOG; every other message goes to default handling.
    return message == WM_INITDIALOG;
}

void pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        HWND dialog = msg.hwnd;
        while (dialog && (GetWindowLongW(dialog, GWL_STYLE) & WS_CHILD)) dialog = GetParent(dialog);
        if (dialog && IsDialogMessageW(dialog, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void tapAt(POINT screen) { test::penAt(screen); }

void tap(HWND control, int dx, int dy) {
    RECT rect;
    GetWindowRect(control, &rect);
    tapAt({rect.left + dx, rect.top + dy});
    pump();
}

// Shift is held while the key's message is handled, as the device reports it.
void key(BYTE virtualKey, bool shift) {
    using Kind = display::DeviceEvent::Kind;
    if (shift) test::inject({Kind::KeyDown, 0, 0, VK_SHIFT});
    test::inject({Kind::KeyDown, 0, 0, virtualKey});
    // Pumps between down and up so the key's message is handled while the key, and any Shift, is
    // still held.
    pump();
    test::inject({Kind::KeyUp, 0, 0, virtualKey});
    if (shift) test::inject({Kind::KeyUp, 0, 0, VK_SHIFT});
    pump();
}

void type(std::u16string_view text) {
    test::typeText(text);
    pump();
}

COLORREF screenPixel(POINT screen) {
    // Pumps first so pending painting reaches the screen before it is read.
    pump();
    return test::screenPixel(screen);
}

TEXTMETRICW fontMetricsOf(HWND control) {
    HDC dc = GetDC(control);
    SelectObject(dc, HFONT(SendMessageW(control, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    ReleaseDC(control, dc);
    return metrics;
}

int commandCount(int id, UINT code) {
    int count = 0;
    for (const Received& entry : received())
        if (entry.message == WM_COMMAND && LOWORD(entry.wParam) == id && HIWORD(entry.wParam) == code) ++count;
    return count;
}

int notifyCount(UINT code) {
    int count = 0;
    for (const Received& entry : received())
        if (entry.message == WM_NOTIFY && entry.notifyCode == code) ++count;
    return count;
}

void passTime(uint64_t ms) {
    // The first call starts a virtual clock at a fixed time; later calls only advance it.
    if (!clock::isVirtual()) clock::startVirtual({2002, 3, 1, 4, 5, 6, 7, 0});
    clock::advanceMs(ms);
}

void runWithSteps(std::deque<std::function<void()>> steps, const std::function<void()>& body) {
    test::StepsThenQuit source(std::move(steps));
    MSG msg;
    PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);
    display::backend().setCommandSource(&source);
    body();
    // The source is removed once body returns so that later loops run no steps.
    display::backend().setCommandSource(nullptr);
    // Takes off a WM_QUIT left behind when the steps ran out with a loop still open.
    PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

}  // namespace vlt::controls::testing
