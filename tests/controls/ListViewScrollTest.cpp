// The list view's scroll bars and long labels, worked by taps and keys.
#include "controls/DialogBench.h"
#include "support/DeviceInput.h"
#include "support/MemoryCanvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace vlt::controls::testing {
namespace {

constexpr int listId = 1089;
constexpr COLORREF trackColor = RGB(224, 224, 224);

class ListViewScrollTest : public ::testing::Test {
protected:
    void open(DWORD view) {
        received().clear();
        onInit() = nullptr;
        TemplateBuilder builder(WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_VISIBLE, 139, 161, u"Files");
        builder.item(WS_BORDER | view | WS_TABSTOP, 5, 5, 100, 100, listId, u"SysListView32", u"");
        dialog_ = CreateDialogIndirectParamW(nullptr, builder.get(), nullptr, recordingProc, 0);
        list_ = GetDlgItem(dialog_, listId);
        pump();
    }
    void TearDown() override {
        if (IsWindow(dialog_)) DestroyWindow(dialog_);
        pump();
    }

    void addColumns(std::initializer_list<int> widths) {
        int index = 0;
        for (int width : widths) {
            std::u16string title(1, char16_t(u'A' + index));
            LVCOLUMNW column{};
            column.mask = LVCF_TEXT | LVCF_WIDTH;
            column.cx = width;
            column.pszText = title.data();
            SendMessageW(list_, LVM_INSERTCOLUMNW, WPARAM(index++), LPARAM(&column));
        }
    }
    void addItems(int count, const std::u16string& stem = u"item") {
        for (int index = 0; index < count; ++index) {
            std::u16string name = stem + std::u16string(1, char16_t(u'a' + index % 26));
            LVITEMW item{};
            item.mask = LVIF_TEXT;
            item.iItem = index;
            item.pszText = name.data();
            SendMessageW(list_, LVM_INSERTITEMW, 0, LPARAM(&item));
        }
        pump();
    }

    RECT client() const {
        RECT rect;
        GetClientRect(list_, &rect);
        return rect;
    }
    POINT onScreen(int x, int y) const {
        POINT at{x, y};
        ClientToScreen(list_, &at);
        return at;
    }
    void tapClient(int x, int y) {
        tapAt(onScreen(x, y));
        pump();
        passTime(1000);
        pump();
    }
    void dragClient(POINT from, POINT to) {
        test::pen(display::DeviceEvent::Kind::PenDown, onScreen(from.x, from.y));
        test::pen(display::DeviceEvent::Kind::PenMove, onScreen((from.x + to.x) / 2, (from.y + to.y) / 2));
        test::pen(display::DeviceEvent::Kind::PenMove, onScreen(to.x, to.y));
        test::pen(display::DeviceEvent::Kind::PenUp, onScreen(to.x, to.y));
        pump();
        passTime(1000);
        pump();
    }
    COLORREF pixel(int x, int y) const { return screenPixel(onScreen(x, y)); }

    // How far the details have scrolled sideways: the rows start that far left of the view.
    int scrolledBy() const {
        RECT bounds{LVIR_BOUNDS, 0, 0, 0};
        SendMessageW(list_, LVM_GETITEMRECT, 0, LPARAM(&bounds));
        return -bounds.left;
    }
    TEXTMETRICW fontMetrics() const { return fontMetricsOf(list_); }
    int barSize() const { return GetSystemMetrics(SM_CYHSCROLL); }

    // The thumb's first and last pixel along a horizontal bar's middle row, between its arrows.
    std::pair<int, int> thumbSpan() const {
        RECT area = client();
        int y = area.bottom - barSize() / 2 - 1;
        int first = -1;
        int last = -1;
        for (int x = barSize(); x < area.right - barSize(); ++x) {
            if (pixel(x, y) == trackColor) continue;
            if (first < 0) first = x;
            last = x;
        }
        return {first, last};
    }

    HWND dialog_ = nullptr;
    HWND list_ = nullptr;
};

TEST_F(ListViewScrollTest, DetailsWiderThanTheViewScrollSidewaysByBarAndKeys) {
    open(LVS_REPORT);
    addColumns({100, 100, 100});
    addItems(3);
    const int width = client().right;
    const int last = 300 - width;
    ASSERT_GT(last, 0);
    const int line = fontMetrics().tmAveCharWidth;
    const int barY = client().bottom - barSize() / 2 - 1;
    struct Case {
        const char* input;
        std::function<void()> act;
        int scrolled;
    };
    const Case cases[] = {
        {"Right", [] { key(VK_RIGHT); }, line},
        {"Right", [] { key(VK_RIGHT); }, 2 * line},
        {"Left", [] { key(VK_LEFT); }, line},
        {"back arrow", [&] { tapClient(barSize() / 2, barY); }, 0},
        {"back arrow at the start", [&] { tapClient(barSize() / 2, barY); }, 0},
        {"forward arrow", [&] { tapClient(width - barSize() / 2, barY); }, line},
        {"track after the thumb", [&] { tapClient(width - barSize() - 2, barY); }, std::min(last, line + width)},
        {"thumb dragged to the start", [&] { dragClient({thumbSpan().first + 2, barY}, {0, barY}); }, 0},
        {"thumb dragged to the end", [&] { dragClient({thumbSpan().first + 2, barY}, {width, barY}); }, last},
        {"Right at the end", [] { key(VK_RIGHT); }, last},
    };
    for (const Case& c : cases) {
        c.act();
        pump();
        EXPECT_EQ(scrolledBy(), c.scrolled) << c.input;
    }
    int headerY = fontMetrics().tmHeight / 2;
    EXPECT_EQ(pixel(width - 1, headerY), RGB(0, 0, 0)) << "the last header ends at the view's edge";
    EXPECT_EQ(SendMessageW(list_, LVM_GETNEXTITEM, WPARAM(-1), LVNI_FOCUSED), -1) << "Left and Right moved no focus";
}

TEST_F(ListViewScrollTest, ListModeBarIsHorizontalWithAThumbOfTheVisibleShare) {
    open(LVS_LIST);
    addItems(80, u"name ");
    const int trackEnd = client().right - barSize() - 1;
    auto [first, last] = thumbSpan();
    EXPECT_EQ(first, barSize()) << "at the start";
    EXPECT_LT(last, trackEnd - 8) << "the thumb is shorter than the track";
    key(VK_END);
    pump();
    auto [firstAtEnd, lastAtEnd] = thumbSpan();
    EXPECT_EQ(lastAtEnd, trackEnd) << "at the end";
    EXPECT_EQ(lastAtEnd - firstAtEnd, last - first) << "the same share";
}

TEST_F(ListViewScrollTest, ListModeNameWiderThanTheViewEndsInAnEllipsis) {
    open(LVS_LIST);
    const std::u16string name(80, u'W');
    addItems(1, name.substr(1));
    RECT label{LVIR_LABEL, 0, 0, 0};
    SendMessageW(list_, LVM_GETITEMRECT, 0, LPARAM(&label));
    EXPECT_LE(label.right, client().right);
    MemoryCanvas expected(label.right, label.bottom);
    expected.fill(RGB(255, 255, 255));
    SelectObject(expected.dc, HFONT(SendMessageW(list_, WM_GETFONT, 0, 0)));
    SetBkMode(expected.dc, TRANSPARENT);
    RECT text{label.left + 2, label.top, label.right - 2, label.bottom};
    DrawTextW(expected.dc, name.c_str(), -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    int differing = 0;
    for (int y = label.top; y < label.bottom; ++y)
        for (int x = label.left; x < label.right; ++x) differing += pixel(x, y) != GetPixel(expected.dc, x, y);
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace vlt::controls::testing
