// Dialogs as a person meets them: a stand-in host window over a private registry and device
// root, on the virtual clock. `play` runs something that opens a dialog (a tap on a module, a
// call); the steps queued before it run one at a time inside the modal loops, whenever the loop
// has nothing else to do, as the host plays a script's commands. Time passes only when a step
// lets it, so the dialogs' timers fire at once and in order.
#pragma once

#include "support/DeviceInput.h"
#include "support/IdleSteps.h"
#include "support/StandInHost.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace vlt::test {

class DialogTestbed : public ::testing::Test {
public:
    using Step = std::function<void()>;
    using Locator = std::function<HWND()>;

    static constexpr HostRect kHostRect = {0, 0, 240, 294};

    void SetUp() override;
    void TearDown() override;

    // Queues a step; the helpers below queue steps too and find their windows when they run.
    void then(Step step);
    // Runs `opening` with the steps armed until every loop it started has ended.
    void play(const std::function<void()>& opening);

    void tap(Locator window);
    // A tap at a point of the window's client area.
    void tapClient(Locator window, POINT client);
    // The stylus is lifted in a step of its own, after `whilePressed`.
    void tapScreen(std::function<POINT()> point, Step whilePressed = {});
    void key(BYTE virtualKey, bool shift = false);
    // The key pressed while `modifier` (VK_SHIFT, VK_MENU) is held.
    void chord(BYTE modifier, BYTE virtualKey);
    void type(const std::u16string& text);
    // Replaces the text by typing, as a person would: a tap, caret to the end, erase, type.
    void retype(Locator edit, const std::u16string& text);
    // Presses Tab until the window, or a child of it, has the focus.
    void tabUntil(Locator window);
    // Lets virtual time pass inside the loop, timer by timer, as the host's `advance` does.
    void passTime(uint64_t ms);

    // The topmost shown window other than the host: a dialog, a message box or a drop-down.
    static HWND activeDialog();
    static HWND host();
    static Locator dialogItem(int id);
    static std::u16string textOf(HWND window) { return windowText(window); }
    static std::u16string dialogText(int id) { return textOf(GetDlgItem(activeDialog(), id)); }
    static POINT centreOf(HWND window);

    StandInHost& hostWindow() { return *host_; }
    // The private folder: the device root is its "root", the registry its "registry.reg".
    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path deviceRoot() const { return folder_ / "root"; }

private:
    void tabTo(Locator window, int triesLeft);

    std::filesystem::path folder_;
    std::unique_ptr<IdleSteps> steps_;
    std::unique_ptr<StandInHost> host_;
};

}  // namespace vlt::test
