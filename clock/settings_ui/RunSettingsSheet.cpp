#include "settings_ui/SettingsSheet.h"

namespace horlan {

// No sheet can be shown yet: answer as a sheet that failed to open, so nothing is rebuilt.
int RunSettingsSheet() { return -1; }

}  // namespace horlan
