#include "support/DialogTestbed.h"

#include "display/Display.h"
#include "files/DeviceRoot.h"
#include "registry/RegistryConfig.h"
#include "system/ClockSource.h"
#include "user/WindowSystem.h"

#include <cstdlib>
#include <memory>

namespace vlt::test {

namespace {

HWND hostHandle = nullptr;

}  // namespace

void DialogTestbed::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dialog-test-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    folder_ = pattern;
    std::filesystem::create_directories(deviceRoot());
    registry::setStorePath((folder_ / "registry.reg").string());
    files::setRootPath(deviceRoot().string());
    clock::startVirtual({2026, 5, 3, 13, 10, 8, 0, 0});
    steps_ = std::make_unique<IdleSteps>(&activeDialog);
    display::backend().setCommandSource(steps_.get());
    host_ = std::make_unique<StandInHost>(kHostRect.right, kHostRect.bottom);
    hostHandle = host_->handle();
    host_->tickEverySecond();
}

void DialogTestbed::TearDown() {
    host_.reset();
    hostHandle = nullptr;
    display::backend().setCommandSource(nullptr);
    clock::useReal();
    registry::setStorePath("");
    std::filesystem::remove_all(folder_);
}

void DialogTestbed::then(Step step) { steps_->steps.push_back(std::move(step)); }

void DialogTestbed::play(const std::function<void()>& opening) { steps_->playAround(opening); }

void DialogTestbed::tap(Locator window) {
    tapScreen([window] {
        HWND target = window();
        EXPECT_NE(target, nullptr);
        return centreOf(target);
    });
}

void DialogTestbed::tapClient(Locator window, POINT client) {
    tapScreen([window, client] {
        HWND target = window();
        EXPECT_NE(target, nullptr);
        POINT screen = client;
        ClientToScreen(target, &screen);
        return screen;
    });
}

// Between the steps, what the stylus pressed is drawn pressed.
void DialogTestbed::tapScreen(std::function<POINT()> point, Step whilePressed) {
    auto where = std::make_shared<POINT>();
    then([point, where] {
        *where = point();
        pen(display::DeviceEvent::Kind::PenDown, *where);
    });
    if (whilePressed) then(std::move(whilePressed));
    then([where] { pen(display::DeviceEvent::Kind::PenUp, *where); });
}

void DialogTestbed::key(BYTE virtualKey, bool shift) { chord(shift ? VK_SHIFT : 0, virtualKey); }

void DialogTestbed::chord(BYTE modifier, BYTE virtualKey) {
    then([modifier, virtualKey] {
        using Kind = display::DeviceEvent::Kind;
        if (modifier) inject({Kind::KeyDown, 0, 0, modifier});
        pressKey(virtualKey);
        if (modifier) inject({Kind::KeyUp, 0, 0, modifier});
    });
}

void DialogTestbed::type(const std::u16string& text) {
    then([text] { typeText(text); });
}

// Keys go to the window that has the focus when they are made, so they wait for the tap's steps
// to be handled.
void DialogTestbed::retype(Locator edit, const std::u16string& text) {
    tap(edit);
    then([edit, text] {
        pressKey(VK_END);
        typeText(std::u16string(textOf(edit()).size(), u'\b'));
        typeText(text);
    });
    then([edit, text] { EXPECT_EQ(textOf(edit()), text) << "typing did not reach the edit"; });
}

void DialogTestbed::tabUntil(Locator window) {
    then([this, window] { tabTo(window, 20); });
}

// The focus counts as on a combo when its edit has it.
void DialogTestbed::tabTo(Locator window, int triesLeft) {
    HWND focus = GetFocus();
    if (focus && (focus == window() || GetParent(focus) == window())) return;
    ASSERT_GT(triesLeft, 0) << "tabbing never reached the window";
    pressKey(VK_TAB);
    steps_->steps.push_front([this, window, triesLeft] { tabTo(window, triesLeft - 1); });
}

void DialogTestbed::passTime(uint64_t ms) {
    then([ms] { user::letTimePass(ms); });
}

HWND DialogTestbed::activeDialog() { return topWindowOver(hostHandle); }

HWND DialogTestbed::host() { return hostHandle; }

DialogTestbed::Locator DialogTestbed::dialogItem(int id) {
    return [id] { return GetDlgItem(activeDialog(), id); };
}

POINT DialogTestbed::centreOf(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

}  // namespace vlt::test
