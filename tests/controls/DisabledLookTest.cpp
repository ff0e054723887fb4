#include "controls/DialogBench.h"

#include "controls/StylePainter.h"
#include "user/Desktop.h"

#include <gtest/gtest.h>

namespace vlt::controls::testing {
namespace {

struct Kind {
    const char* name;
    DWORD style;
    const char16_t* windowClass;
    int textLeft = 3;  // where the text may start, past the frame or the check box
};

// Each kind twice: enabled (even ids) and disabled itself (odd ids).
const Kind kinds[] = {
    {"push button", BS_PUSHBUTTON, u"BUTTON"},
    {"check box", BS_AUTOCHECKBOX, u"BUTTON", StylePainter::checkSize + 1},
    {"label", SS_LEFT, u"STATIC"},
    {"single-line edit", ES_AUTOHSCROLL, u"EDIT"},
    {"multi-line edit", ES_MULTILINE, u"EDIT"},
    {"drop-down-list combo", CBS_DROPDOWNLIST, u"COMBOBOX"},
    {"drop-down combo", CBS_DROPDOWN, u"COMBOBOX"},
};

int idOf(size_t kind, bool disabled) { return 1100 + int(kind) * 2 + (disabled ? 1 : 0); }

std::vector<uint32_t> pixelsOf(HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    const auto& screen = user::desktop().compose();
    std::vector<uint32_t> pixels;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) pixels.push_back(screen.at(x, y));
    return pixels;
}

uint32_t screenValue(COLORREF color) { return (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color); }

// Text pixels inside the control's frame, apart from a combo's arrow.
int textPixels(HWND control, COLORREF color, int textLeft) {
    RECT rect;
    GetWindowRect(control, &rect);
    const auto& screen = user::desktop().compose();
    int count = 0;
    for (int y = rect.top + 3; y < rect.bottom - 3; ++y)
        for (int x = rect.left + textLeft; x < rect.right - StylePainter::comboButtonWidth - 3; ++x)
            count += screen.at(x, y) == screenValue(color);
    return count;
}

// A control greys only when it is disabled itself; a dialog disabled under a nested modal
// dialog keeps its controls' looks.
TEST(DisabledLookTest, ControlsGreyOnlyWhenThemselvesDisabled) {
    received().clear();
    onInit() = nullptr;
    TemplateBuilder builder(WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_VISIBLE, 150, 130, u"Looks");
    for (size_t k = 0; k < std::size(kinds); ++k)
        for (bool disabled : {false, true})
            builder.item(kinds[k].style | (disabled ? WS_DISABLED : 0), short(disabled ? 75 : 5), short(5 + 16 * k), 65,
                         12, WORD(idOf(k, disabled)), kinds[k].windowClass, u"Wide");
    HWND dialog = CreateDialogIndirectParamW(nullptr, builder.get(), nullptr, recordingProc, 0);
    for (size_t k = 0; k < std::size(kinds); ++k) {
        for (bool disabled : {false, true}) {
            HWND control = GetDlgItem(dialog, idOf(k, disabled));
            SendMessageW(control, CB_ADDSTRING, 0, LPARAM(u"Wide"));
            SendMessageW(control, CB_SETCURSEL, 0, 0);
        }
    }
    SetFocus(nullptr);
    pump();
    std::vector<std::vector<uint32_t>> before;
    for (size_t k = 0; k < std::size(kinds); ++k) before.push_back(pixelsOf(GetDlgItem(dialog, idOf(k, false))));

    TemplateBuilder nested(WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_VISIBLE, 60, 30, u"Over");
    nested.item(BS_PUSHBUTTON, 5, 5, 40, 12, IDCANCEL, u"BUTTON", u"Cancel");
    onInit() = [](HWND over) { SetWindowPos(over, nullptr, 0, 260, 0, 0, SWP_NOSIZE | SWP_NOZORDER); };
    bool ownerDisabled = false;
    runWithSteps({[&] {
                      ownerDisabled = !IsWindowEnabled(dialog);
                      for (size_t k = 0; k < std::size(kinds); ++k) {
                          HWND enabled = GetDlgItem(dialog, idOf(k, false));
                          HWND disabled = GetDlgItem(dialog, idOf(k, true));
                          EXPECT_TRUE(IsWindowEnabled(enabled)) << kinds[k].name;
                          EXPECT_TRUE(pixelsOf(enabled) == before[k]) << kinds[k].name << " changed its look";
                          const int left = kinds[k].textLeft;
                          EXPECT_GT(textPixels(enabled, StylePainter::textColor, left), 0) << kinds[k].name;
                          EXPECT_EQ(textPixels(disabled, StylePainter::textColor, left), 0) << kinds[k].name;
                          EXPECT_GT(textPixels(disabled, StylePainter::grayTextColor, left), 0) << kinds[k].name;
                      }
                  },
                  [] { pressKey(VK_ESCAPE); }},
                 [&] { DialogBoxIndirectParamW(nullptr, nested.get(), dialog, recordingProc, 0); });
    EXPECT_TRUE(ownerDisabled);
    onInit() = nullptr;
    DestroyWindow(dialog);
    pump();
}

}  // namespace
}  // namespace vlt::controls::testing
