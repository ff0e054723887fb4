#include "LoadedGauge.h"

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
    ASSERT_EQ(plugin_->entry<SetPlugFn>("SetPlug")(), 100);
    ASSERT_EQ(onInit_(level), 0);
}

void LoadedGauge::paint(PaintSurface& surface, const HostRect& rect) {
    ASSERT_EQ(onPaint_(0, surface.dc(), &rect), 0);
}

void LoadedGauge::setRegistryText(const char16_t* name, const std::u16string& text) {
    HKEY key;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kMemslotKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                   DWORD(text.size() + 1) * sizeof(char16_t));
    RegCloseKey(key);
}

std::u16string LoadedGauge::registryText(const char16_t* name) {
    HKEY key;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kMemslotKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return u"<no key>";
    WCHAR text[64] = {};
    DWORD bytes = sizeof(text) - sizeof(WCHAR);
    DWORD type = 0;
    const LONG status = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(text), &bytes);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS) return u"<no value>";
    return type == REG_SZ ? std::u16string(text) : u"<not REG_SZ>";
}

}  // namespace cardgauge::test
