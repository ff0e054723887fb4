#include "controls/GalleryTestbed.h"

#include "display/Display.h"
#include "support/DeviceInput.h"
#include "system/ClockSource.h"
#include "user/Window.h"
#include "user/WindowSystem.h"
#include "user/WindowTree.h"

#include <algorithm>
#include <deque>

namespace gallerytest {

using vlt::test::inject;
using vlt::test::pen;
using vlt::test::penAt;

namespace {

constexpr HostRect kHostRect = {0, 0, 240, 294};
// The module's button: 60 x 20 pixels, 4 in from the host area's bottom-right corner.
constexpr POINT kGalleryButton = {206, 280};
constexpr UINT_PTR kHostTimer = 1;
const WCHAR kHostClass[] = u"GalleryTestHost";
// Past the item's picture, on its label.
constexpr int kLabelInset = 40;

struct GalleryEntries {
    OnInitFn init = nullptr;
    OnPaintFn paint = nullptr;
    OnTapUpFn tapUp = nullptr;
};

GalleryEntries module;
HWND hostWindow = nullptr;
int ticks = 0;

LRESULT CALLBACK hostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        module.paint(0, dc, &kHostRect);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_TIMER: ++ticks; return 0;
    case WM_LBUTTONUP: module.tapUp(window, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), &kHostRect); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

GalleryTestbed::GalleryTestbed() = default;
GalleryTestbed::~GalleryTestbed() = default;

void GalleryTestbed::SetUp() {
    vlt::clock::startVirtual({2026, 5, 3, 13, 10, 8, 0, 0});
    steps_ = std::make_unique<vlt::test::IdleSteps>(&activeDialog);
    vlt::display::backend().setCommandSource(steps_.get());
    plugin_ = std::make_unique<vlt::test::LoadedPlugin>("Gallery.vlt");
    module.init = plugin_->entry<OnInitFn>("OnInit");
    module.paint = plugin_->entry<OnPaintFn>("OnPaint");
    module.tapUp = plugin_->entry<OnTapUpFn>("OnTapUp");
    readLog_ = plugin_->entry<GalleryLogFn>("GalleryLog");
    ASSERT_TRUE(module.init && module.paint && module.tapUp && readLog_);
    module.init(1000);

    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = hostProc;
    windowClass.lpszClassName = kHostClass;
    RegisterClassW(&windowClass);
    hostWindow = CreateWindowExW(0, kHostClass, u"host", WS_POPUP | WS_VISIBLE, 0, 0, kHostRect.right,
                                 kHostRect.bottom, nullptr, nullptr, nullptr, nullptr);
    SetTimer(hostWindow, kHostTimer, 1000, nullptr);
    ticks = 0;
    vlt::test::pumpMessages();
}

void GalleryTestbed::TearDown() {
    KillTimer(hostWindow, kHostTimer);
    DestroyWindow(hostWindow);
    hostWindow = nullptr;
    UnregisterClassW(kHostClass, nullptr);
    plugin_.reset();
    vlt::display::backend().setCommandSource(nullptr);
    vlt::clock::useReal();
}

void GalleryTestbed::then(Step step) { steps_->steps.push_back(std::move(step)); }

void GalleryTestbed::openGallery() {
    steps_->playAround([] { penAt(kGalleryButton); });
}

void GalleryTestbed::tap(Locator window) {
    tapScreen([window] {
        HWND target = window();
        EXPECT_NE(target, nullptr);
        return centreOf(target);
    });
}

// The stylus is lifted in a step of its own, so what it pressed is drawn pressed in between.
void GalleryTestbed::tapScreen(std::function<POINT()> point, Step whilePressed) {
    auto where = std::make_shared<POINT>();
    then([point, where] {
        *where = point();
        pen(vlt::display::DeviceEvent::Kind::PenDown, *where);
    });
    if (whilePressed) then(std::move(whilePressed));
    then([where] { pen(vlt::display::DeviceEvent::Kind::PenUp, *where); });
}

void GalleryTestbed::key(BYTE virtualKey, bool shift) { chord(shift ? VK_SHIFT : 0, virtualKey); }

void GalleryTestbed::chord(BYTE modifier, BYTE virtualKey) {
    then([modifier, virtualKey] {
        using Kind = vlt::display::DeviceEvent::Kind;
        if (modifier) inject({Kind::KeyDown, 0, 0, modifier});
        vlt::test::pressKey(virtualKey);
        if (modifier) inject({Kind::KeyUp, 0, 0, modifier});
    });
}

void GalleryTestbed::type(const std::u16string& text) {
    then([text] {
        vlt::test::typeText(text);
    });
}

void GalleryTestbed::passTime(uint64_t ms) {
    then([ms] { vlt::user::letTimePass(ms); });
}

void GalleryTestbed::pickFromCombo(int comboId, int index) {
    tapScreen([comboId] {
        RECT rect;
        GetWindowRect(GetDlgItem(gallery(), comboId), &rect);
        return POINT{rect.right - 6, (rect.top + rect.bottom) / 2};
    });
    tapScreen([comboId, index] {
        HWND dropped = activeDialog();
        EXPECT_NE(dropped, gallery()) << "no list dropped down";
        RECT rect;
        GetWindowRect(dropped, &rect);
        const int count = int(SendDlgItemMessageW(gallery(), comboId, CB_GETCOUNT, 0, 0));
        const int lineHeight = (rect.bottom - rect.top - 2) / count;
        return POINT{(rect.left + rect.right) / 2, rect.top + 1 + lineHeight * index + lineHeight / 2};
    });
}

void GalleryTestbed::startLabelEdit(int item) {
    auto labelPoint = [item] {
        HWND list = GetDlgItem(gallery(), IDC_GALLERY_LIST);
        RECT rect{};
        rect.left = LVIR_BOUNDS;
        SendMessageW(list, LVM_GETITEMRECT, item, LPARAM(&rect));
        POINT point{rect.left + kLabelInset, (rect.top + rect.bottom) / 2};
        ClientToScreen(list, &point);
        return point;
    };
    tapScreen(labelPoint);
    passTime(1000);  // not a double tap
    tapScreen(labelPoint);
    passTime(1000);  // editing starts once a double tap is ruled out
}

HWND GalleryTestbed::activeDialog() { return vlt::test::topWindowOver(hostWindow); }

// The one window the host owns; the message box and the sheet are owned by the gallery.
HWND GalleryTestbed::gallery() {
    for (auto* window : vlt::user::windowTree().topLevels())
        if (window->owner && window->owner->handle() == hostWindow) return window->handle();
    return nullptr;
}

HWND GalleryTestbed::host() { return hostWindow; }

GalleryTestbed::Locator GalleryTestbed::item(int id) {
    return [id] { return GetDlgItem(gallery(), id); };
}

GalleryTestbed::Locator GalleryTestbed::activeItem(int id) {
    return [id] { return GetDlgItem(activeDialog(), id); };
}


std::u16string GalleryTestbed::listLabel(int item) {
    WCHAR text[64] = {};
    LVITEMW info{};
    info.mask = LVIF_TEXT;
    info.iItem = item;
    info.pszText = text;
    info.cchTextMax = 64;
    SendDlgItemMessageW(gallery(), IDC_GALLERY_LIST, LVM_GETITEMW, 0, LPARAM(&info));
    return text;
}

POINT GalleryTestbed::centreOf(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

HWND GalleryTestbed::focusedControl() {
    HWND control = GetFocus();
    while (control && GetParent(control) && GetParent(control) != gallery()) control = GetParent(control);
    return control;
}

std::vector<GalleryEntry> GalleryTestbed::log() const {
    int count = 0;
    const GalleryEntry* entries = readLog_(&count);
    return {entries, entries + count};
}

std::vector<GalleryEntry> GalleryTestbed::logged(UINT message, int source) const {
    std::vector<GalleryEntry> found;
    for (const GalleryEntry& entry : log())
        if (entry.message == message && entry.source == source) found.push_back(entry);
    return found;
}

int GalleryTestbed::countCommands(int controlId, UINT code) const {
    auto commands = logged(WM_COMMAND);
    return int(std::count_if(commands.begin(), commands.end(), [&](const GalleryEntry& entry) {
        return entry.controlId == controlId && entry.code == code;
    }));
}

int GalleryTestbed::countNotices(UINT code, int source) const {
    auto notices = logged(WM_NOTIFY, source);
    return int(std::count_if(notices.begin(), notices.end(), [&](const GalleryEntry& entry) { return entry.code == code; }));
}

int GalleryTestbed::hostTicks() const { return ticks; }

}  // namespace gallerytest
