#include "SheetTestbed.h"

#include "display/Display.h"
#include "files/DeviceRoot.h"
#include "registry/RegistryConfig.h"
#include "support/DeviceInput.h"
#include "support/RegistryValues.h"
#include "system/ClockSource.h"
#include "user/Window.h"
#include "user/WindowTree.h"

#include <commctrl.h>

#include <atomic>
#include <unistd.h>

namespace sheettest {

using vlt::test::penAt;

namespace {

const WCHAR kClockKey[] = u"Software\\Veltrand\\Clock";
const WCHAR kHostClass[] = u"SheetTestHost";
constexpr UINT_PTR kTickTimer = 1;
// The tab control pads each caption by this much; tabs start 2 pixels in.
constexpr int kTabPadding = 12;
constexpr int kTabStripLeft = 2;

struct ClockEntries {
    OnInitFn init = nullptr;
    OnTermFn term = nullptr;
    OnPaintFn paint = nullptr;
    OnTimerFn timer = nullptr;
    OnTapDownFn tapDown = nullptr;
    OnTapUpFn tapUp = nullptr;
};

ClockEntries clock;
HWND hostWindow = nullptr;
int paintCount = 0;

void paintHost(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    clock.paint(0, dc, &kHostRect);
    EndPaint(window, &paint);
    ++paintCount;
}

LRESULT CALLBACK hostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: paintHost(window); return 0;
    case WM_TIMER: clock.timer(window, 1); return 0;
    case WM_LBUTTONDOWN: clock.tapDown(window, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return 0;
    case WM_LBUTTONUP: clock.tapUp(window, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), &kHostRect); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}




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

SheetTestbed::SheetTestbed() = default;
SheetTestbed::~SheetTestbed() = default;

void SheetTestbed::SetUp() {
    static std::atomic<int> serial{0};
    dir_ = std::filesystem::temp_directory_path() /
           ("sheet-test-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
    std::filesystem::create_directories(dir_ / "root");
    vlt::registry::setStorePath((dir_ / "registry.reg").string());
    vlt::files::setRootPath((dir_ / "root").string());
    vlt::clock::startVirtual({2026, 5, 3, 13, 10, 8, 0, 0});
    steps_ = std::make_unique<vlt::test::IdleSteps>(&activeDialog);
    vlt::display::backend().setCommandSource(steps_.get());

    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = hostProc;
    windowClass.lpszClassName = kHostClass;
    RegisterClassW(&windowClass);
    hostWindow = CreateWindowExW(0, kHostClass, u"host", WS_POPUP | WS_VISIBLE, 0, 0, kHostRect.right,
                                 kHostRect.bottom, nullptr, nullptr, nullptr, nullptr);
    SetTimer(hostWindow, kTickTimer, 1000, nullptr);
    restartClock();
}

void SheetTestbed::TearDown() {
    KillTimer(hostWindow, kTickTimer);
    DestroyWindow(hostWindow);
    hostWindow = nullptr;
    UnregisterClassW(kHostClass, nullptr);
    plugin_.reset();
    vlt::display::backend().setCommandSource(nullptr);
    vlt::clock::useReal();
    vlt::registry::setStorePath("");
    std::filesystem::remove_all(dir_);
}

void SheetTestbed::restartClock() {
    plugin_.reset();
    plugin_ = std::make_unique<vlt::test::LoadedPlugin>("Horlan.vlt");
    clock.init = plugin_->entry<OnInitFn>("OnInit");
    clock.term = plugin_->entry<OnTermFn>("OnTerm");
    clock.paint = plugin_->entry<OnPaintFn>("OnPaint");
    clock.timer = plugin_->entry<OnTimerFn>("OnTimer");
    clock.tapDown = plugin_->entry<OnTapDownFn>("OnTapDown");
    clock.tapUp = plugin_->entry<OnTapUpFn>("OnTapUp");
    ASSERT_NE(clock.init, nullptr);
    clock.init(1000);
    InvalidateRect(hostWindow, nullptr, FALSE);
    vlt::test::pumpMessages();
    paintCount = 0;
}

void SheetTestbed::saveSettings() { clock.term(); }

void SheetTestbed::then(Step step) { steps_->steps.push_back(std::move(step)); }

void SheetTestbed::tapMarker() {
    steps_->playAround([] { penAt({kClockCorner.x + 4, kClockCorner.y + 4}); });
}

void SheetTestbed::tap(Locator window) {
    then([window] {
        HWND target = window();
        ASSERT_NE(target, nullptr);
        RECT rect;
        GetWindowRect(target, &rect);
        penAt({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    });
}

void SheetTestbed::tapClient(Locator window, POINT client) {
    then([window, client] {
        HWND target = window();
        ASSERT_NE(target, nullptr);
        POINT screen = client;
        ClientToScreen(target, &screen);
        penAt(screen);
    });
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

// Keys go to the window that has the focus when they are made, so they wait for the tap's step
// to be handled.
void SheetTestbed::retype(Locator edit, const std::u16string& text) {
    tap(edit);
    then([edit, text] {
        vlt::test::pressKey(VK_END);
        vlt::test::typeText(std::u16string(textOf(edit()).size(), u'\b'));
        vlt::test::typeText(text);
    });
    then([edit, text] { EXPECT_EQ(textOf(edit()), text) << "typing did not reach the edit"; });
}

void SheetTestbed::toggleCheck(Locator box) {
    tap(pageItem(1000));
    tabUntil(box);
    key(VK_SPACE);
}

void SheetTestbed::key(BYTE virtualKey) {
    then([virtualKey] { vlt::test::pressKey(virtualKey); });
}

void SheetTestbed::tabUntil(Locator window) {
    then([this, window] { tabTo(window, 20); });
}

// The focus counts as on a combo when its edit has it.
void SheetTestbed::tabTo(Locator window, int triesLeft) {
    HWND focus = GetFocus();
    if (focus && (focus == window() || GetParent(focus) == window())) return;
    ASSERT_GT(triesLeft, 0) << "tabbing never reached the window";
    vlt::test::pressKey(VK_TAB);
    steps_->steps.push_front([this, window, triesLeft] { tabTo(window, triesLeft - 1); });
}

void SheetTestbed::passTime(uint64_t ms) {
    then([ms] { vlt::clock::advanceMs(ms); });
}

// The topmost shown window other than the host: focus is no guide, as a closing nested dialog
// leaves none behind.
HWND SheetTestbed::activeDialog() { return vlt::test::topWindowOver(hostWindow); }

HWND SheetTestbed::host() { return hostWindow; }

HWND SheetTestbed::currentPage() {
    return HWND(SendMessageW(activeDialog(), PSM_GETCURRENTPAGEHWND, 0, 0));
}

SheetTestbed::Locator SheetTestbed::pageItem(int id) {
    return [id] { return GetDlgItem(currentPage(), id); };
}

SheetTestbed::Locator SheetTestbed::dialogItem(int id) {
    return [id] { return GetDlgItem(activeDialog(), id); };
}


std::u16string SheetTestbed::storedValue(const WCHAR* name) const {
    const vlt::test::RegistryRead read = vlt::test::readRegistryValue(kClockKey, name);
    return read.found == vlt::test::RegistryRead::Found::value ? read.text() : u"<missing>";
}

void SheetTestbed::putValue(const WCHAR* name, const std::u16string& text) {
    vlt::test::putRegistryText(kClockKey, name, text);
}

COLORREF SheetTestbed::hostPixel(int x, int y) const {
    HDC dc = GetDC(hostWindow);
    const COLORREF color = GetPixel(dc, x, y);
    ReleaseDC(hostWindow, dc);
    return color;
}

int SheetTestbed::countInClock(COLORREF color) const {
    int count = 0;
    for (int y = kClockCorner.y; y < kClockCorner.y + kClockSize; ++y)
        for (int x = kClockCorner.x; x < kClockCorner.x + kClockSize; ++x) count += hostPixel(x, y) == color;
    return count;
}

int SheetTestbed::takePaintCount() { return std::exchange(paintCount, 0); }

}  // namespace sheettest
