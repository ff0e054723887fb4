// The clock's settings sheet as a person meets it: Horlan.vlt hosted on the dialog test bench.
// A tap on the settings marker opens the sheet inside OnTapDown.
#pragma once

#include "support/DialogTestbed.h"
#include "support/LoadedPlugin.h"

#include <memory>
#include <string>

namespace sheettest {

using vlt::test::DialogTestbed;

// The clock's default place; its settings marker covers the 8 x 8 pixels from here.
constexpr POINT kClockCorner = {0, 128};
constexpr int kClockSize = 63;

class SheetTestbed : public DialogTestbed {
public:
    void SetUp() override;
    void TearDown() override;

    // Taps the settings marker and returns once the sheet it opened has closed again.
    void tapMarker();
    void tapTab(const std::u16string& caption);
    // Tab to the check box and press the space bar. A tap would not do: the "View" group box
    // lies over the check boxes and takes the taps meant for them.
    void toggleCheck(Locator box);

    static HWND currentPage();
    static Locator pageItem(int id);
    static std::u16string pageText(int id) { return textOf(GetDlgItem(currentPage(), id)); }

    // What the clock stored at its last save, "<missing>" when it has no such value.
    std::u16string storedValue(const WCHAR* name) const;
    void putValue(const WCHAR* name, const std::u16string& text);
    // Runs OnTerm, which saves the settings.
    void saveSettings();
    // Reloads the clock from the registry, as a host restart would.
    void restartClock();

    COLORREF hostPixel(int x, int y) { return hostWindow().at(x, y); }
    int countInClock(COLORREF color);
    // Host paints since the last call.
    int takePaintCount() { return hostWindow().takePaintCount(); }

private:
    std::unique_ptr<vlt::test::LoadedPlugin> plugin_;
    OnTermFn term_ = nullptr;
};

}  // namespace sheettest
