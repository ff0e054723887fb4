/*
 * Defines the module-wide records, with settings, tables, last drawn time and sheet flag all
 * zeroed.
 */
#include "module/ModuleObjects.h"

namespace horlan {

ClockSettings clockSettings = {};
DialTables dialTables = {};
GlyphSheet glyphSheet;
DialSurface dialSurface;
SYSTEMTIME lastDrawnTime = {};
int32_t sheetOpen = 0;
HINSTANCE moduleInstance = nullptr;

}  // namespace horlan
