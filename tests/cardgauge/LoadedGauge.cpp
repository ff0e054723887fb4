/*
 * Loads the gauge plugin for each test on top of CardRootFixture, resolves its exported entry
 * points, and wraps the calls tests make. SetUp fails the test unless OnInit, OnPaint, OnTimer and
 * OnDevice all resolve; SetPlug and OnTerm are looked up only when used. TearDown calls OnTerm if
 * it is exported, then unloads the plugin before the base fixture's TearDown runs.
 */
#include "LoadedGauge.h"

#include "support/RegistryValues.h"

namespace cardgauge::test {

namespace {

constexpr char16_t kMemslotKey[] = u"Software\\Veltrand\\Memslot";

}  // namespace

void LoadedGauge::SetUp() {
    CardRootFixture::SetUp();
    plugin_ = std::make_unique<vlt::test::LoadedPlugin>("Capameter.vlt");
    ASSERT_NE(plugin_->handle(), nullptr);
    onInit_ = plugin_->entry<OnInitFn>("OnInit");
    onPaint_ = plugin_->entry<OnPaintFn>("OnPaint");
    onTimer_ = plugin_->entry<OnTimerFn>("OnTimer");
    onDevice_ = plugin_->entry<OnDeviceFn>("OnDevice");
    ASSERT_TRUE(onInit_ && onPaint_ && onTimer_ && onDevice_);
}

void LoadedGauge::TearDown() {
    if (auto onTerm = plugin_->entry<OnTermFn>("OnTerm")) {
        EXPECT_EQ(onTerm(), 0);
    }
    plugin_.reset();
    CardRootFixture::TearDown();
}

void LoadedGauge::start(int level) {
    // SetPlug must answer 100 before OnInit is called with the level.
    ASSERT_EQ(plugin_->entry<SetPlugFn>("SetPlug")(), 100);
    ASSERT_EQ(onInit_(level), 0);
}

void LoadedGauge::paint(PaintSurface& surface, const HostRect& rect) {
    ASSERT_EQ(onPaint_(0, surface.dc(), &rect), 0);
}

void LoadedGauge::setRegistryText(const char16_t* name, const std::u16string& text) {
    vlt::test::putRegistryText(kMemslotKey, name, text);
}

std::u16string LoadedGauge::registryText(const char16_t* name) {
    using Found = vlt::test::RegistryRead::Found;
    const vlt::test::RegistryRead read = vlt::test::readRegistryValue(kMemslotKey, name);
    // Marker strings tell a missing key, a missing value and a value of another type apart, so
    // tests can compare one string.
    if (read.found != Found::value) return read.found == Found::noKey ? u"<no key>" : u"<no value>";
    return read.type == REG_SZ ? read.text() : u"<not REG_SZ>";
}

}  // namespace cardgauge::test
