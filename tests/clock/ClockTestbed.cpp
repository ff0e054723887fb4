#include "ClockTestbed.h"

#include "files/DeviceRoot.h"
#include "registry/RegistryConfig.h"
#include "runtime/Utf.h"
#include "settings/ClockSettings.h"
#include "system/ClockSource.h"

#include <atomic>
#include <unistd.h>

namespace clocktest {

int Canvas::countNot(COLORREF fill, int left, int top, int right, int bottom) const {
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) count += at(x, y) != fill;
    return count;
}

void ClockTestbed::SetUp() {
    static std::atomic<int> serial{0};
    dir_ = std::filesystem::temp_directory_path() /
           ("horlan-test-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
    std::filesystem::create_directories(dir_ / "root");
    vlt::registry::setStorePath((dir_ / "registry.reg").string());
    vlt::files::setRootPath((dir_ / "root").string());
    setTime(0, 0);
}

void ClockTestbed::TearDown() {
    vlt::clock::useReal();
    vlt::registry::setStorePath("");
    std::filesystem::remove_all(dir_);
}

void ClockTestbed::setTime(int hour, int minute) {
    SYSTEMTIME local = {2026, 5, 3, 13, WORD(hour), WORD(minute), 0, 0};
    if (vlt::clock::isVirtual())
        vlt::clock::setLocalTime(local);
    else
        vlt::clock::startVirtual(local);
}

void ClockTestbed::putValue(const WCHAR* name, const std::u16string& text, bool withNul) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, horlan::kClockKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              nullptr),
              ERROR_SUCCESS);
    const DWORD bytes = DWORD((text.size() + (withNul ? 1 : 0)) * sizeof(WCHAR));
    RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), bytes);
    RegCloseKey(key);
}

std::u16string ClockTestbed::storedValue(const WCHAR* name) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, horlan::kClockKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return u"<no key>";
    WCHAR text[1024] = {};
    DWORD bytes = sizeof(text) - sizeof(WCHAR);
    const LONG result = RegQueryValueExW(key, name, nullptr, nullptr, reinterpret_cast<LPBYTE>(text), &bytes);
    RegCloseKey(key);
    return result == ERROR_SUCCESS ? std::u16string(text) : u"<missing>";
}

std::u16string ClockTestbed::devicePath(const std::string& name) { return u"\\" + vlt::toUtf16(name); }

}  // namespace clocktest
