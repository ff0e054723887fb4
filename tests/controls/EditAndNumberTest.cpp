#include "controls/DialogBench.h"

#include <gtest/gtest.h>

namespace vlt::controls::testing {
namespace {

constexpr WORD editAtom = 0x81;
constexpr WORD buttonAtom = 0x80;

enum : WORD { plainId = 100, upperId, lowerId, buttonId };

class EditAndNumberTest : public ::testing::Test {
protected:
    void SetUp() override {
        received().clear();
        onInit() = nullptr;
        TemplateBuilder builder(WS_POPUP | WS_CAPTION | WS_VISIBLE, 150, 80, u"Edits");
        builder.item(WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 5, 5, 120, 12, plainId, {}, u"", editAtom)
            .item(WS_BORDER | WS_TABSTOP | ES_UPPERCASE, 5, 20, 120, 12, upperId, {}, u"made Upper", editAtom)
            .item(WS_BORDER | WS_TABSTOP | ES_LOWERCASE, 5, 35, 120, 12, lowerId, {}, u"", editAtom)
            .item(BS_PUSHBUTTON | WS_TABSTOP, 5, 50, 40, 12, buttonId, {}, u"Go", buttonAtom);
        dialog_ = CreateDialogIndirectParamW(nullptr, builder.get(), nullptr, recordingProc, 0);
        pump();
    }
    void TearDown() override {
        if (IsWindow(dialog_)) DestroyWindow(dialog_);
        pump();
    }
    std::u16string text(int id) const {
        WCHAR buffer[64] = {};
        GetDlgItemTextW(dialog_, id, buffer, 64);
        return buffer;
    }
    std::pair<DWORD, DWORD> selection(int id) const {
        DWORD from = 0;
        DWORD to = 0;
        SendDlgItemMessageW(dialog_, id, EM_GETSEL, WPARAM(&from), LPARAM(&to));
        return {from, to};
    }

    HWND dialog_ = nullptr;
};

TEST_F(EditAndNumberTest, SelectionStartOfMinusOneRemovesTheSelectionAndKeepsTheCaret) {
    SetDlgItemTextW(dialog_, plainId, u"abcdefgh");
    SendDlgItemMessageW(dialog_, plainId, EM_SETSEL, 2, 5);
    SendDlgItemMessageW(dialog_, plainId, EM_SETSEL, WPARAM(-1), 0);
    EXPECT_EQ(selection(plainId), (std::pair<DWORD, DWORD>{5, 5}));
    // Typing goes in at the kept caret.
    SetFocus(GetDlgItem(dialog_, plainId));
    type(u"X");
    EXPECT_EQ(text(plainId), u"abcdeXfgh");
}

TEST_F(EditAndNumberTest, CaseStylesConvertTypedPastedAndSetText) {
    EXPECT_EQ(text(upperId), u"MADE UPPER");
    SetDlgItemTextW(dialog_, upperId, u"Abc");
    EXPECT_EQ(text(upperId), u"ABC");
    SetFocus(GetDlgItem(dialog_, upperId));
    SendDlgItemMessageW(dialog_, upperId, EM_SETSEL, 3, 3);
    type(u"dÉé");
    EXPECT_EQ(text(upperId), u"ABCDÉÉ");
    SetDlgItemTextW(dialog_, lowerId, u"MiXeD Ä");
    EXPECT_EQ(text(lowerId), u"mixed ä");
    SendDlgItemMessageW(dialog_, lowerId, EM_REPLACESEL, FALSE, LPARAM(u"QZ"));
    EXPECT_EQ(text(lowerId), u"qzmixed ä");
}

// Tab selects the whole text with the caret at its end: Shift+Left then gives up the last
// character instead of keeping all of it.
TEST_F(EditAndNumberTest, TabSelectsAllWithTheCaretAtTheEnd) {
    SetDlgItemTextW(dialog_, upperId, u"WORD");
    ASSERT_EQ(GetFocus(), GetDlgItem(dialog_, plainId));
    key(VK_TAB);
    ASSERT_EQ(GetFocus(), GetDlgItem(dialog_, upperId));
    EXPECT_EQ(selection(upperId), (std::pair<DWORD, DWORD>{0, 4}));
    key(VK_LEFT, true);
    EXPECT_EQ(selection(upperId), (std::pair<DWORD, DWORD>{0, 3}));
}

TEST_F(EditAndNumberTest, DlgItemIntSkipsSpacesReadsASignAndStopsAtTheFirstOtherCharacter) {
    struct Case {
        const char16_t* text;
        BOOL isSigned;
        UINT value;
        BOOL translated;
    };
    const Case cases[] = {
        {u"42", TRUE, 42, TRUE},
        {u"   42", TRUE, 42, TRUE},
        {u"-42", TRUE, UINT(-42), TRUE},
        {u"  -7", TRUE, UINT(-7), TRUE},
        {u"+42", TRUE, 42, TRUE},
        {u"+42", FALSE, 42, TRUE},
        {u"42abc", TRUE, 42, TRUE},
        {u"12 34", FALSE, 12, TRUE},
        {u"-42", FALSE, 0, FALSE},
        {u"", TRUE, 0, FALSE},
        {u"   ", TRUE, 0, FALSE},
        {u"abc", TRUE, 0, FALSE},
        {u"- 4", TRUE, 0, FALSE},
        {u"2147483647", TRUE, 2147483647u, TRUE},
        {u"2147483648", TRUE, 0, FALSE},
        {u"-2147483648", TRUE, 0x80000000u, TRUE},
        {u"4294967295", FALSE, 4294967295u, TRUE},
        {u"4294967296", FALSE, 0, FALSE},
    };
    for (const Case& c : cases) {
        SetDlgItemTextW(dialog_, plainId, c.text);
        BOOL translated = !c.translated;
        EXPECT_EQ(GetDlgItemInt(dialog_, plainId, &translated, c.isSigned), c.value)
            << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)) << " signed " << c.isSigned;
        EXPECT_EQ(translated, c.translated) << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text));
    }
}

}  // namespace
}  // namespace vlt::controls::testing
