#include "controls/DialogBench.h"

#include <gtest/gtest.h>

#include <vector>

namespace vlt::controls::testing {
namespace {

constexpr WORD editAtom = 0x81;
constexpr int fieldId = 100;

struct FontLog {
    std::vector<UINT> messages;  // WM_SETFONT and WM_INITDIALOG, in order
    HFONT dialogFont = nullptr;
    HFONT fieldFontAtInit = nullptr;
};

FontLog& fontLog() {
    static FontLog log;
    return log;
}

INT_PTR CALLBACK fontWatchingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_SETFONT) {
        fontLog().messages.push_back(message);
        fontLog().dialogFont = reinterpret_cast<HFONT>(wParam);
    }
    if (message == WM_INITDIALOG) {
        fontLog().messages.push_back(message);
        fontLog().fieldFontAtInit = HFONT(SendDlgItemMessageW(dialog, fieldId, WM_GETFONT, 0, 0));
        return TRUE;
    }
    return FALSE;
}

LONG fontHeight(HFONT font) {
    LOGFONTW described{};
    GetObjectW(font, sizeof described, &described);
    return described.lfHeight;
}

class DialogFontTest : public ::testing::TestWithParam<std::pair<WORD, LONG>> {
protected:
    void TearDown() override {
        if (IsWindow(dialog_)) DestroyWindow(dialog_);
        pump();
    }
    HWND dialog_ = nullptr;
};

// The template's points become pixels at 96 per inch rounded as MulDiv rounds, so an 8-point
// dialog has an 11-pixel font and the dialog units that follow from it.
TEST_P(DialogFontTest, TemplateFontReachesTheDialogBeforeInitAndThenEachControl) {
    auto [points, pixels] = GetParam();
    fontLog() = {};
    TemplateBuilder builder(WS_POPUP | WS_CAPTION, 100, 40, u"Font", 0, points);
    builder.item(WS_BORDER | WS_TABSTOP, 5, 5, 80, 12, fieldId, {}, u"", editAtom);
    dialog_ = CreateDialogIndirectParamW(nullptr, builder.get(), nullptr, fontWatchingProc, 0);
    ASSERT_TRUE(dialog_);
    EXPECT_EQ(fontLog().messages, (std::vector<UINT>{WM_SETFONT, WM_INITDIALOG}));
    ASSERT_TRUE(fontLog().dialogFont);
    EXPECT_EQ(fontLog().fieldFontAtInit, fontLog().dialogFont);
    EXPECT_EQ(HFONT(SendMessageW(dialog_, WM_GETFONT, 0, 0)), fontLog().dialogFont);
    EXPECT_EQ(fontHeight(fontLog().dialogFont), -pixels);
}

INSTANTIATE_TEST_SUITE_P(Points, DialogFontTest,
                         ::testing::Values(std::pair<WORD, LONG>{8, 11}, std::pair<WORD, LONG>{9, 12},
                                           std::pair<WORD, LONG>{10, 13}, std::pair<WORD, LONG>{7, 9}));

}  // namespace
}  // namespace vlt::controls::testing
