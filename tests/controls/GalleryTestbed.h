// Gallery.vlt hosted on the dialog test bench. A tap on the module's home-screen button opens the
// gallery inside OnTapUp.
#pragma once

#include "controls/gallery/GalleryLog.h"
#include "controls/gallery/resource.h"
#include "support/DialogTestbed.h"
#include "support/LoadedPlugin.h"

#include <commctrl.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace gallerytest {

class GalleryTestbed : public vlt::test::DialogTestbed {
public:
    void SetUp() override;
    void TearDown() override;

    // Taps the gallery's button and returns once every dialog it opened has closed.
    void openGallery();
    // Taps the combo's arrow, then the line `index` of the list that drops down.
    void pickFromCombo(int comboId, int index);
    // Selects the list's item, then taps its label again a second later, which starts editing.
    void startLabelEdit(int item);

    static HWND gallery();
    static Locator item(int id);
    static Locator activeItem(int id) { return dialogItem(id); }
    static std::u16string itemText(int id) { return textOf(GetDlgItem(gallery(), id)); }
    static std::u16string listLabel(int item);
    static COLORREF screenPixel(POINT screen) { return vlt::test::screenPixel(screen); }
    // The control that has the focus, or the control holding it (a combo's edit).
    static HWND focusedControl();

    std::vector<GalleryEntry> log() const;
    // The logged entries of one message from one source.
    std::vector<GalleryEntry> logged(UINT message, int source = kGalleryDialog) const;
    int countCommands(int controlId, UINT code) const;
    int countNotices(UINT code, int source = kGalleryDialog) const;
    int hostTicks() { return hostWindow().ticks(); }

private:
    std::unique_ptr<vlt::test::LoadedPlugin> plugin_;
    GalleryLogFn readLog_ = nullptr;
};

}  // namespace gallerytest
