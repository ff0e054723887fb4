// The objects GetStockObject hands out: made once, never deleted, never counted.
#pragma once

#include "gdi/Bitmap.h"
#include "gdi/Font.h"

namespace vlt::gdi {

// Null for an index that names no stock object.
GdiObject* stockObject(int index);
// The 1 x 1 monochrome bitmap a memory DC starts with.
Bitmap* stockBitmap();
Font* systemFont();

}  // namespace vlt::gdi
