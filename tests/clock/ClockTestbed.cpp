/*
 * Gives each clock test an environment of its own: a temporary directory that holds the registry
 * file and the device root, plus a virtual clock set to midnight. TearDown undoes all three. The
 * helpers read and write values under horlan::kClockKey and turn file names into device paths.
 */
#include "ClockTestbed.h"

#include "files/DeviceRoot.h"
#include "registry/RegistryConfig.h"
#include "runtime/Utf.h"
#include "settings/ClockSettings.h"
#include "support/RegistryValues.h"
#include "system/ClockSource.h"

#include <atomic>
#include <unistd.h>

namespace clocktest {

// Counts the pixels in the half-open box that differ from fill; an empty or inverted box gives 0.
int Canvas::countNot(COLORREF fill, int left, int top, int right, int bottom) const {
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) count += at(x, y) != fill;
    return count;
}

void ClockTestbed::SetUp() {
    // The process id plus an atomic per-process serial keeps directories apart, both between tests
    // in one run and between runs in parallel.
    static std::atomic<int> serial{0};
    dir_ = std::filesystem::temp_directory_path() /
           ("horlan-test-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
    std::filesystem::create_directories(dir_ / "root");
    vlt::registry::setStorePath((dir_ / "registry.reg").string());
    vlt::files::setRootPath((dir_ / "root").string());
    setTime(0, 0);
}

void ClockTestbed::TearDown() {
    // The real clock and an empty store path are restored before the directory is deleted, so
    // nothing still points into it.
    vlt::clock::useReal();
    vlt::registry::setStorePath("");
    std::filesystem::remove_all(dir_);
}

void ClockTestbed::setTime(int hour, int minute) {
    // The date is fixed; only hour and minute vary. The first call starts the virtual clock and
    // later calls move it.
    SYSTEMTIME local = {2026, 5, 3, 13, WORD(hour), WORD(minute), 0, 0};
    if (vlt::clock::isVirtual())
        vlt::clock::setLocalTime(local);
    else
        vlt::clock::startVirtual(local);
}

void ClockTestbed::putValue(const WCHAR* name, const std::u16string& text, bool withNul) {
    vlt::test::putRegistryText(horlan::kClockKey, name, text, withNul);
}

std::u16string ClockTestbed::storedValue(const WCHAR* name) {
    using Found = vlt::test::RegistryRead::Found;
    const vlt::test::RegistryRead read = vlt::test::readRegistryValue(horlan::kClockKey, name);
    // A missing key, a key without the value and a stored value each give a different string, so
    // tests can compare all three outcomes with EXPECT_EQ.
    if (read.found == Found::noKey) return u"<no key>";
    return read.found == Found::value ? read.text() : u"<missing>";
}

// Device paths hang off the root with one backslash: "a.bmp" becomes "\a.bmp".
std::u16string ClockTestbed::devicePath(const std::string& name) { return u"\\" + vlt::toUtf16(name); }

}  // namespace clocktest
