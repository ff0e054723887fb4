#include "controls/GalleryTestbed.h"

#include "user/Window.h"
#include "user/WindowTree.h"

#include <algorithm>

namespace gallerytest {

namespace {

// The module's button: 60 x 20 pixels, 4 in from the host area's bottom-right corner.
constexpr POINT kGalleryButton = {206, 280};
// Past the item's picture, on its label.
constexpr int kLabelInset = 40;

}  // namespace

void GalleryTestbed::SetUp() {
    DialogTestbed::SetUp();
    plugin_ = std::make_unique<vlt::test::LoadedPlugin>("Gallery.vlt");
    auto init = plugin_->entry<OnInitFn>("OnInit");
    vlt::test::HostedModule module;
    module.paint = plugin_->entry<OnPaintFn>("OnPaint");
    module.tapUp = plugin_->entry<OnTapUpFn>("OnTapUp");
    readLog_ = plugin_->entry<GalleryLogFn>("GalleryLog");
    ASSERT_TRUE(init && module.paint && module.tapUp && readLog_);
    init(1000);
    hostWindow().host(module);
    vlt::test::pumpMessages();
}

void GalleryTestbed::TearDown() {
    hostWindow().host({});
    DialogTestbed::TearDown();
    plugin_.reset();
}

void GalleryTestbed::openGallery() {
    play([] { vlt::test::penAt(kGalleryButton); });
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

// The one window the host owns; the message box and the sheet are owned by the gallery.
HWND GalleryTestbed::gallery() {
    for (auto* window : vlt::user::windowTree().topLevels())
        if (window->owner && window->owner->handle() == host()) return window->handle();
    return nullptr;
}

GalleryTestbed::Locator GalleryTestbed::item(int id) {
    return [id] { return GetDlgItem(gallery(), id); };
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

}  // namespace gallerytest
