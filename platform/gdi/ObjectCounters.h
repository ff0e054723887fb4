// Live GDI objects and icons, so tests can prove that a call released what it made.
#pragma once

#include <windows.h>

namespace vlt::gdi {

// Every counted object alive, whatever its type (stock objects are never counted).
int liveObjectCount();
// Alive objects of one type: OBJ_PEN, OBJ_BRUSH, OBJ_BITMAP, OBJ_FONT, OBJ_MEMDC or OBJ_DC.
int liveObjectCount(DWORD objType);
int liveIconCount();

void countObject(DWORD objType, int delta);
void countIcon(int delta);

}  // namespace vlt::gdi
