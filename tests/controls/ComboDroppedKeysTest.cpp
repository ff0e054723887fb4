// A dropped combo list moved by keys, as the field and the parent see it, and the list's height.
#include "controls/DialogBench.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vlt::controls::testing {
namespace {

constexpr int comboId = 1092;

class ComboDroppedKeysTest : public ::testing::Test {
protected:
    void open(DWORD type, short droppedHeight, int entries) {
        received().clear();
        onInit() = nullptr;
        TemplateBuilder builder(WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_VISIBLE, 139, 161, u"Levels");
        builder.item(type | WS_VSCROLL | WS_TABSTOP, 5, 5, 90, droppedHeight, comboId, u"COMBOBOX", u"");
        dialog_ = CreateDialogIndirectParamW(nullptr, builder.get(), nullptr, recordingProc, 0);
        combo_ = GetDlgItem(dialog_, comboId);
        for (int index = 0; index < entries; ++index) {
            std::u16string name = u"entry " + std::u16string(1, char16_t(u'a' + index));
            SendMessageW(combo_, CB_ADDSTRING, 0, LPARAM(name.c_str()));
        }
        SetFocus(combo_);
        pump();
    }
    void TearDown() override {
        if (IsWindow(dialog_)) DestroyWindow(dialog_);
        pump();
    }
    std::u16string field() const {
        char16_t text[64] = {};
        GetWindowTextW(combo_, text, 64);
        return text;
    }
    int selected() const { return int(SendMessageW(combo_, CB_GETCURSEL, 0, 0)); }
    // The combo's notices, in order, from the first after `from`.
    std::vector<UINT> noticesSince(size_t from) const {
        std::vector<UINT> codes;
        for (size_t i = from; i < received().size(); ++i)
            if (received()[i].message == WM_COMMAND && LOWORD(received()[i].wParam) == comboId)
                codes.push_back(HIWORD(received()[i].wParam));
        return codes;
    }

    HWND dialog_ = nullptr;
    HWND combo_ = nullptr;
};

// The field follows the highlight as the selection, as Win32 does; the list ends by saying how
// before it closes, and Escape keeps what the keys chose.
TEST_F(ComboDroppedKeysTest, TheFieldShowsTheHighlightedEntryAsItMoves) {
    for (DWORD type : {DWORD(CBS_DROPDOWN), DWORD(CBS_DROPDOWNLIST)}) {
        open(type, 80, 4);
        SendMessageW(combo_, CB_SETCURSEL, 1, 0);
        key(VK_F4);
        size_t from = received().size();
        key(VK_DOWN);
        EXPECT_EQ(field(), u"entry c");
        EXPECT_EQ(selected(), 2);
        key(VK_DOWN);
        EXPECT_EQ(field(), u"entry d");
        key(VK_RETURN);
        EXPECT_EQ(SendMessageW(combo_, CB_GETDROPPEDSTATE, 0, 0), 0);
        EXPECT_EQ(selected(), 3);
        EXPECT_EQ(noticesSince(from), (std::vector<UINT>{CBN_SELCHANGE, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));
        key(VK_F4);
        key(VK_UP);
        from = received().size();
        key(VK_ESCAPE);
        EXPECT_EQ(field(), u"entry c");
        EXPECT_EQ(noticesSince(from), (std::vector<UINT>{CBN_SELENDCANCEL, CBN_CLOSEUP}));
        TearDown();
    }
}

// Whatever height the template gives, the list holds whole rows, and no more rows than entries.
TEST_F(ComboDroppedKeysTest, TheDroppedListIsAWholeNumberOfRowsHigh) {
    for (short height : {short(40), short(47), short(61), short(90)}) {
        for (int entries : {2, 30}) {
            open(CBS_DROPDOWNLIST, height, entries);
            key(VK_F4);
            HWND list = GetCapture();
            ASSERT_TRUE(list);
            TEXTMETRICW metrics = fontMetricsOf(combo_);
            int row = std::max<int>(metrics.tmHeight, 8) + 2;
            RECT client;
            GetClientRect(list, &client);
            int inside = client.bottom - 2;  // within the one-pixel frame
            EXPECT_EQ(inside % row, 0) << "height " << height << ", " << entries << " entries";
            EXPECT_LE(inside / row, entries);
            key(VK_ESCAPE);
            TearDown();
        }
    }
}

}  // namespace
}  // namespace vlt::controls::testing
