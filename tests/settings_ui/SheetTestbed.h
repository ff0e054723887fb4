// The clock's settings sheet as a person meets it: Horlan.vlt loaded into a host window of the
// test's own, over a private registry and device root on the virtual clock. A tap on the
// settings marker opens the sheet inside OnTapDown; the steps queued before it run one at a time
// inside the sheet's modal loop, whenever the loop has nothing else to do.
#pragma once

#include "support/DeviceInput.h"
#include "support/IdleSteps.h"
#include "support/LoadedPlugin.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace sheettest {

constexpr HostRect kHostRect = {0, 0, 240, 294};
// The clock's default place; its settings marker covers the 8 x 8 pixels from here.
constexpr POINT kClockCorner = {0, 128};
constexpr int kClockSize = 63;

class SheetTestbed : public ::testing::Test {
public:
    SheetTestbed();
    ~SheetTestbed() override;

    using Step = std::function<void()>;

    void SetUp() override;
    void TearDown() override;

    using Locator = std::function<HWND()>;

    // Queues a step to run inside the modal loops that the marker tap opens. The helpers below
    // queue steps too; they find their windows when their step runs.
    void then(Step step);
    // Taps the settings marker and returns once the sheet it opened has closed again.
    void tapMarker();
    void tap(Locator window);
    // A tap at a point of the window's client area.
    void tapClient(Locator window, POINT client);
    void tapTab(const std::u16string& caption);
    void key(BYTE virtualKey);
    // Presses Tab until the window has the focus.
    void tabUntil(Locator window);
    // Tab to the check box and press the space bar. A tap would not do: the "View" group box
    // lies over the check boxes and takes the taps meant for them.
    void toggleCheck(Locator box);
    // Replaces the text by typing, as a person would: a tap, caret to the end, erase, type.
    void retype(Locator edit, const std::u16string& text);
    // Lets virtual time pass inside the loop, so the host's timer ticks.
    void passTime(uint64_t ms);

    // The dialog on top: the sheet, or a picker or chooser over it; null when none is open.
    static HWND activeDialog();
    static HWND currentPage();
    static HWND host();
    static Locator pageItem(int id);
    static Locator dialogItem(int id);
    static std::u16string textOf(HWND window) { return vlt::test::windowText(window); }
    static std::u16string pageText(int id) { return textOf(GetDlgItem(currentPage(), id)); }
    static std::u16string dialogText(int id) { return textOf(GetDlgItem(activeDialog(), id)); }

    // What the clock stored at its last save, "<missing>" when it has no such value.
    std::u16string storedValue(const WCHAR* name) const;
    void putValue(const WCHAR* name, const std::u16string& text);
    // Runs OnTerm, which saves the settings.
    void saveSettings();
    // Reloads the clock from the registry, as a host restart would.
    void restartClock();

    COLORREF hostPixel(int x, int y) const;
    int countInClock(COLORREF color) const;
    // Host paints since the last call.
    int takePaintCount();

    std::filesystem::path dir_;

private:
    void tabTo(Locator window, int triesLeft);
    std::unique_ptr<vlt::test::IdleSteps> steps_;
    std::unique_ptr<vlt::test::LoadedPlugin> plugin_;
};

}  // namespace sheettest
