// MessageBoxW: a small modal dialog with the text and a row of buttons.
#include "controls/ControlClasses.h"
#include "controls/Dialog.h"
#include "controls/DialogBuilder.h"
#include "controls/ModalLoop.h"
#include "controls/StylePainter.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace vlt::controls;

namespace {

constexpr int textWidthLimit = 200;
constexpr int padding = 8;
constexpr int buttonWidth = 50;
constexpr int gap = 6;

struct Choice {
    int id;
    const char16_t* label;
};

std::vector<Choice> choicesFor(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, u"OK"}, {IDCANCEL, u"Cancel"}};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, u"Abort"}, {IDRETRY, u"Retry"}, {IDIGNORE, u"Ignore"}};
    case MB_YESNOCANCEL: return {{IDYES, u"Yes"}, {IDNO, u"No"}, {IDCANCEL, u"Cancel"}};
    case MB_YESNO: return {{IDYES, u"Yes"}, {IDNO, u"No"}};
    case MB_RETRYCANCEL: return {{IDRETRY, u"Retry"}, {IDCANCEL, u"Cancel"}};
    default: return {{IDOK, u"OK"}};
    }
}

// Escape answers Cancel only where there is a Cancel (OK alone counts as one), as in Win32.
INT_PTR CALLBACK boxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM) {
    if (message != WM_COMMAND) return message == WM_INITDIALOG;
    int id = LOWORD(wParam);
    if (id == IDCANCEL && !GetDlgItem(window, IDCANCEL) && GetDlgItem(window, IDOK)) id = IDOK;
    if (GetDlgItem(window, id)) EndDialog(window, id);
    return TRUE;
}

// The text breaks inside words too long for a line, so no word can widen the box.
constexpr UINT textFormat = DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX;

SIZE measureText(HFONT font, const std::u16string& text, int widthLimit) {
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, font);
    RECT bounds{0, 0, widthLimit, 0};
    DrawTextW(dc, text.c_str(), int(text.size()), &bounds, DT_CALCRECT | textFormat);
    DeleteDC(dc);
    return {std::min<LONG>(bounds.right - bounds.left, widthLimit), bounds.bottom - bounds.top};
}

// The largest client area the box can have with its frame still on the work area.
SIZE largestClient(HWND box) {
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, DWORD(GetWindowLongW(box, GWL_STYLE)), FALSE, DWORD(GetWindowLongW(box, GWL_EXSTYLE)));
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return {(area.right - area.left) - (frame.right - frame.left), (area.bottom - area.top) - (frame.bottom - frame.top)};
}

int buttonHeightFor(HFONT font) {
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    DeleteDC(dc);
    return StylePainter::pushButtonHeight(metrics.tmHeight);
}

DialogTemplate boxTemplate(const std::u16string& caption) {
    DialogTemplate frame;
    frame.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER;
    frame.title = caption;
    frame.pointSize = 9;
    frame.faceName = u"System";
    frame.unitsRect = {0, 0, 100, 40};
    return frame;
}

void addControl(HWND box, const char16_t* className, const char16_t* text, DWORD style, RECT rect, int id) {
    HWND control = CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, rect.left, rect.top,
                                   rect.right - rect.left, rect.bottom - rect.top, box,
                                   reinterpret_cast<HMENU>(intptr_t(id)), nullptr, nullptr);
    SendMessageW(control, WM_SETFONT, WPARAM(Dialog::of(box)->font()), FALSE);
}

void layOut(HWND box, const std::u16string& text, const std::vector<Choice>& choices, int defaultIndex) {
    int buttonHeight = buttonHeightFor(Dialog::of(box)->font());
    SIZE room = largestClient(box);
    int widthLimit = std::max(1, std::min<int>(textWidthLimit, room.cx - 2 * padding));
    SIZE textSize = measureText(Dialog::of(box)->font(), text, widthLimit);
    textSize.cy = std::max(0, std::min<int>(textSize.cy, room.cy - buttonHeight - 3 * padding));
    int rowWidth = int(choices.size()) * buttonWidth + int(choices.size() - 1) * gap;
    int innerWidth = std::max<int>(textSize.cx, rowWidth) + 2 * padding;
    int innerHeight = textSize.cy + buttonHeight + 3 * padding;
    centreWithClientSize(box, {innerWidth, innerHeight});
    addControl(box, u"STATIC", text.c_str(), SS_LEFT | SS_NOPREFIX | SS_EDITCONTROL, {padding, padding, padding + textSize.cx, padding + textSize.cy}, IDC_STATIC);
    int left = (innerWidth - rowWidth) / 2;
    int top = 2 * padding + textSize.cy;
    for (size_t i = 0; i < choices.size(); ++i) {
        DWORD kind = int(i) == defaultIndex ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        addControl(box, u"BUTTON", choices[i].label, WS_TABSTOP | kind, {left, top, left + buttonWidth, top + buttonHeight}, choices[i].id);
        left += buttonWidth + gap;
    }
    SendMessageW(box, DM_SETDEFID, WPARAM(choices[size_t(defaultIndex)].id), 0);
    SetFocus(GetDlgItem(box, choices[size_t(defaultIndex)].id));
}

}  // namespace

VLT_API int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
    registerControlClasses();
    std::u16string body = text ? std::u16string(text) : std::u16string();
    std::u16string title = caption ? std::u16string(caption) : std::u16string(u"Error");
    HWND box = buildDialog(boxTemplate(title), {nullptr, owner, boxProcedure, 0, true});
    if (!box) return 0;
    std::vector<Choice> choices = choicesFor(type);
    int defaultIndex = std::min<int>(int((type >> 8) & 0xF), int(choices.size()) - 1);
    layOut(box, body, choices, defaultIndex);
    return int(runModalDialog(box));
}
