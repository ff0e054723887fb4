/*
 * Replaces horlan::RunSettingsSheet with a double that counts its runs, calls the test's hook and
 * returns the test's preset answer.
 */
#include "SettingsSheetDouble.h"

#include "settings_ui/SettingsSheet.h"

namespace clocktest {

SettingsSheetDouble& settingsSheet() {
    static SettingsSheetDouble sheet;
    return sheet;
}

}  // namespace clocktest

int horlan::RunSettingsSheet() {
    auto& sheet = clocktest::settingsSheet();
    ++sheet.runs;
    // The hook runs before the answer is returned, as if the sheet were still open.
    if (sheet.whileOpen) sheet.whileOpen();
    return sheet.result;
}
