/*
 * Gives each Leafturn test its own registry store in a fresh temporary folder, a canvas filled
 * with the background colour, and the plugin loaded from Leafturn.vlt. Teardown calls OnTerm,
 * drops the plugin and the canvas, then unsets the store and deletes the folder. The remaining
 * methods are thin calls into the plugin's exported entry points, plus readers for the journaled
 * keystrokes and for values under the plugin's registry key.
 */
#include "LeafturnFixture.h"

#include "registry/RegistryConfig.h"
#include "support/RegistryValues.h"

#include <filesystem>

namespace vlt::test {
namespace {

constexpr char16_t kLeafturnKey[] = u"Software\\Veltrand\\Leafturn";

}  // namespace

void LeafturnFixture::SetUp() {
    char pattern[] = "/tmp/vlt-leafturn-XXXXXX";
    tempFolder_ = mkdtemp(pattern);
    registry::setStorePath(tempFolder_ + "/registry.reg");
    // Drops journal entries left by earlier tests, so typedKeys sees only what this plugin types.
    input::drain();

    canvas_ = std::make_unique<MemoryCanvas>(kHostRect.right, kHostRect.bottom);
    canvas_->fill(kBackground);

    plugin_ = std::make_unique<LoadedPlugin>("Leafturn.vlt");
    ASSERT_NE(plugin_->handle(), nullptr);
}

void LeafturnFixture::TearDown() {
    // OnTerm is called only when a handle was obtained, since SetUp's assertion may have stopped
    // on a failed load.
    if (plugin_->handle()) {
        EXPECT_EQ(plugin_->entry<OnTermFn>("OnTerm")(), 0);
    }
    plugin_.reset();
    canvas_.reset();
    registry::setStorePath("");
    std::filesystem::remove_all(tempFolder_);
}

void LeafturnFixture::start(int level) {
    ASSERT_EQ(plugin_->entry<SetPlugFn>("SetPlug")(), 100);
    ASSERT_EQ(plugin_->entry<OnInitFn>("OnInit")(level), 0);
}

void LeafturnFixture::paint(const HostRect& rect) {
    ASSERT_EQ(plugin_->entry<OnPaintFn>("OnPaint")(0, canvas_->dc, &rect), 0);
}

int LeafturnFixture::tapUp(int x, int y, const HostRect& rect) {
    return plugin_->entry<OnTapUpFn>("OnTapUp")(nullptr, x, y, &rect);
}

int LeafturnFixture::setPage(int page) { return plugin_->entry<SetPageFn>("SetPage")(page); }

std::vector<BYTE> LeafturnFixture::typedKeys() {
    using Kind = input::InputEvent::Kind;
    const auto events = input::drain();
    std::vector<BYTE> keys;
    // Every keystroke the plugin types must appear as three entries: key down, an MB_OK beep, then
    // key up. Both key entries carry scan code 0 and extra info 1, and only the release has the up
    // flag. For example, six events give two keys, taken from the down entries.
    EXPECT_EQ(events.size() % 3, 0u) << "a key stroke was cut short";
    for (size_t i = 0; i + 3 <= events.size(); i += 3) {
        const auto &down = events[i], &beep = events[i + 1], &up = events[i + 2];
        EXPECT_EQ(down.kind, Kind::KeyDown);
        EXPECT_EQ(beep.kind, Kind::Beep);
        EXPECT_EQ(beep.beepType, UINT(MB_OK));
        EXPECT_EQ(up.kind, Kind::KeyUp);
        EXPECT_EQ(up.virtualKey, down.virtualKey);
        for (const auto* key : {&down, &up}) {
            EXPECT_EQ(key->scanCode, 0);
            EXPECT_EQ(key->extraInfo, 1u);
        }
        EXPECT_EQ(down.flags, 0u);
        EXPECT_EQ(up.flags, DWORD(KEYEVENTF_KEYUP));
        keys.push_back(down.virtualKey);
    }
    return keys;
}

void LeafturnFixture::setRegistryText(const char16_t* name, const std::u16string& text) {
    putRegistryText(kLeafturnKey, name, text);
}

std::optional<LeafturnFixture::StoredValue> LeafturnFixture::registryValue(const char16_t* name) {
    RegistryRead read = readRegistryValue(kLeafturnKey, name);
    if (read.found != RegistryRead::Found::value) return std::nullopt;
    return StoredValue{read.type, std::move(read.data)};
}

}  // namespace vlt::test
