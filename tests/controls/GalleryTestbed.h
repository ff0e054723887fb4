// Gallery.vlt loaded into a host window of the test's own, on the virtual clock. A tap on the
// module's home-screen button opens the gallery inside OnTapUp; the steps queued before it run
// one at a time inside the modal loops, whenever the loop has nothing else to do.
#pragma once

#include "controls/gallery/GalleryLog.h"
#include "controls/gallery/resource.h"
#include "support/DeviceInput.h"
#include "support/IdleSteps.h"
#include "support/LoadedPlugin.h"

#include <commctrl.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gallerytest {

class GalleryTestbed : public ::testing::Test {
public:
    using Step = std::function<void()>;
    using Locator = std::function<HWND()>;

    GalleryTestbed();
    ~GalleryTestbed() override;
    void SetUp() override;
    void TearDown() override;

    void then(Step step);
    // Taps the gallery's button and returns once every dialog it opened has closed.
    void openGallery();

    // Input, queued as steps.
    void tap(Locator window);
    void tapScreen(std::function<POINT()> point, Step whilePressed = {});
    void key(BYTE virtualKey, bool shift = false);
    // The key pressed while `modifier` (VK_SHIFT, VK_MENU) is held.
    void chord(BYTE modifier, BYTE virtualKey);
    void type(const std::u16string& text);
    void passTime(uint64_t ms);
    // Taps the combo's arrow, then the line `index` of the list that drops down.
    void pickFromCombo(int comboId, int index);
    // Selects the list's item, then taps its label again a second later, which starts editing.
    void startLabelEdit(int item);

    // The topmost shown window other than the host: a drop-down, message box, sheet or the gallery.
    static HWND activeDialog();
    static HWND gallery();
    static HWND host();
    static Locator item(int id);
    static Locator activeItem(int id);
    static std::u16string textOf(HWND window) { return vlt::test::windowText(window); }
    static std::u16string itemText(int id) { return textOf(GetDlgItem(gallery(), id)); }
    static std::u16string listLabel(int item);
    static COLORREF screenPixel(POINT screen) { return vlt::test::screenPixel(screen); }
    static POINT centreOf(HWND window);
    // The control that has the focus, or the control holding it (a combo's edit).
    static HWND focusedControl();

    std::vector<GalleryEntry> log() const;
    // The logged entries of one message from one source.
    std::vector<GalleryEntry> logged(UINT message, int source = kGalleryDialog) const;
    int countCommands(int controlId, UINT code) const;
    int countNotices(UINT code, int source = kGalleryDialog) const;
    int hostTicks() const;

private:
    std::unique_ptr<vlt::test::IdleSteps> steps_;
    std::unique_ptr<vlt::test::LoadedPlugin> plugin_;
    GalleryLogFn readLog_ = nullptr;
};

}  // namespace gallerytest
