#include "SheetTestbed.h"

#include "support/RegistryValues.h"

#include <commctrl.h>

namespace sheettest {

using vlt::test::penAt;

namespace {

const WCHAR kClockKey[] = u"Software\\Veltrand\\Clock";
// The tab control pads each caption by this much; tabs start 2 pixels in.
constexpr int kTabPadding = 12;
constexpr int kTabStripLeft = 2;

int tabWidth(HDC dc, const std::u16string& caption) {
    SIZE extent{};
    GetTextExtentPoint32W(dc, caption.c_str(), int(caption.size()), &extent);
    return extent.cx + kTabPadding;
}

// The screen point in the middle of the tab showing `caption`.
std::optional<POINT> tabPoint(HWND tabs, const std::u16string& caption) {
    HDC dc = GetDC(tabs);
    HGDIOBJ previousFont = SelectObject(dc, HGDIOBJ(SendMessageW(tabs, WM_GETFONT, 0, 0)));
    std::optional<POINT> found;
    int left = kTabStripLeft;
    const int count = int(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count && !found; ++i) {
        WCHAR text[64] = {};
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = 64;
        SendMessageW(tabs, TCM_GETITEMW, i, LPARAM(&item));
        const int width = tabWidth(dc, text);
        if (caption == text) found = POINT{left + width / 2, 5};
        left += width;
    }
    SelectObject(dc, previousFont);
    ReleaseDC(tabs, dc);
    if (found) ClientToScreen(tabs, &*found);
    return found;
}

}  // namespace

void SheetTestbed::SetUp() {
    DialogTestbed::SetUp();
    restartClock();
}

void SheetTestbed::TearDown() {
    hostWindow().host({});
    plugin_.reset();
    DialogTestbed::TearDown();
}

void SheetTestbed::restartClock() {
    hostWindow().host({});
    plugin_.reset();
    plugin_ = std::make_unique<vlt::test::LoadedPlugin>("Horlan.vlt");
    auto init = plugin_->entry<OnInitFn>("OnInit");
    term_ = plugin_->entry<OnTermFn>("OnTerm");
    vlt::test::HostedModule clock{plugin_->entry<OnPaintFn>("OnPaint"), plugin_->entry<OnTimerFn>("OnTimer"),
                                  plugin_->entry<OnTapDownFn>("OnTapDown"), plugin_->entry<OnTapUpFn>("OnTapUp")};
    ASSERT_TRUE(init && term_ && clock.paint && clock.timer && clock.tapDown && clock.tapUp);
    init(1000);
    hostWindow().host(clock);
    InvalidateRect(host(), nullptr, FALSE);
    vlt::test::pumpMessages();
    hostWindow().takePaintCount();
}

void SheetTestbed::saveSettings() { term_(); }

void SheetTestbed::tapMarker() {
    play([] { penAt({kClockCorner.x + 4, kClockCorner.y + 4}); });
}

void SheetTestbed::tapTab(const std::u16string& caption) {
    then([caption] {
        HWND tabs = HWND(SendMessageW(activeDialog(), PSM_GETTABCONTROL, 0, 0));
        ASSERT_NE(tabs, nullptr);
        auto point = tabPoint(tabs, caption);
        ASSERT_TRUE(point.has_value()) << "no tab shows this caption";
        penAt(*point);
    });
    then([caption] {
        EXPECT_EQ(textOf(currentPage()), caption) << "the tab did not bring its page";
    });
}

void SheetTestbed::toggleCheck(Locator box) {
    tap(pageItem(1000));
    tabUntil(box);
    key(VK_SPACE);
}

HWND SheetTestbed::currentPage() {
    return HWND(SendMessageW(activeDialog(), PSM_GETCURRENTPAGEHWND, 0, 0));
}

SheetTestbed::Locator SheetTestbed::pageItem(int id) {
    return [id] { return GetDlgItem(currentPage(), id); };
}

std::u16string SheetTestbed::storedValue(const WCHAR* name) const {
    const vlt::test::RegistryRead read = vlt::test::readRegistryValue(kClockKey, name);
    return read.found == vlt::test::RegistryRead::Found::value ? read.text() : u"<missing>";
}

void SheetTestbed::putValue(const WCHAR* name, const std::u16string& text) {
    vlt::test::putRegistryText(kClockKey, name, text);
}

int SheetTestbed::countInClock(COLORREF color) {
    int count = 0;
    for (int y = kClockCorner.y; y < kClockCorner.y + kClockSize; ++y)
        for (int x = kClockCorner.x; x < kClockCorner.x + kClockSize; ++x) count += hostPixel(x, y) == color;
    return count;
}

}  // namespace sheettest
