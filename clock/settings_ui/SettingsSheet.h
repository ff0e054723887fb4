// The clock's settings dialogs, as the clock's corner tap reaches them.
#pragma once

namespace horlan {

// Shows the settings modally and may change the clock's settings in memory; 1 when the user
// confirmed, any other value otherwise.
int RunSettingsSheet();

}  // namespace horlan
