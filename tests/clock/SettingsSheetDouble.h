// The settings sheet as the clock's tests see it: answers what the test asks and records that
// it ran.
#pragma once

#include <functional>

namespace clocktest {

struct SettingsSheetDouble {
    int result = -1;
    int runs = 0;
    // Runs while the sheet is "open", before it answers.
    std::function<void()> whileOpen;
};

SettingsSheetDouble& settingsSheet();

}  // namespace clocktest
