#include "gdi/Bitmap.h"

namespace vlt::gdi {

BITMAP Bitmap::record() const {
    BITMAP info{};
    info.bmType = 0;
    info.bmWidth = surface_->width();
    info.bmHeight = surface_->height();
    info.bmWidthBytes = surface_->strideBytes();
    info.bmPlanes = 1;
    info.bmBitsPixel = WORD(surface_->bitsPerPixel());
    info.bmBits = isDibSection_ ? surface_->bits() : nullptr;
    return info;
}

}  // namespace vlt::gdi
