// The clock's module-wide records: they live from load to unload of the module.
#pragma once

#include "dial/DialTables.h"
#include "glyphs/GlyphSheet.h"
#include "settings/ClockSettings.h"
#include "surface/DialSurface.h"

#include <windows.h>

#include <cstdint>

namespace horlan {

extern ClockSettings clockSettings;
extern DialTables dialTables;
extern GlyphSheet glyphSheet;
extern DialSurface dialSurface;
// Only the hour and minute are kept; 00:00 from load on, not reset by OnInit.
extern SYSTEMTIME lastDrawnTime;
// Set while the settings sheet runs, so a tap meanwhile opens no second one.
extern int32_t sheetOpen;
extern HINSTANCE moduleInstance;

}  // namespace horlan
