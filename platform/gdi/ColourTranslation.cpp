#include "gdi/ColourTranslation.h"

namespace vlt::gdi {

ColourTranslation::ColourTranslation(const PixelFormat& source, const PixelFormat& dest, const MonoColours& mono)
    : source_(source), dest_(dest), mono_(mono), verbatim_(source == dest || (source.storesRgb() && dest.storesRgb())) {}

uint32_t ColourTranslation::operator()(uint32_t sourceValue) {
    if (verbatim_) return sourceValue & dest_.valueMask();
    if (!cached_ || sourceValue != lastSource_) {
        lastSource_ = sourceValue;
        lastDest_ = destValueOf(colourOf(sourceValue));
        cached_ = true;
    }
    return lastDest_;
}

uint32_t ColourTranslation::colourOf(uint32_t sourceValue) const {
    if (source_.isMonochromeDevice()) return (sourceValue & 1) ? mono_.oneBit : mono_.zeroBit;
    return source_.rgbOf(sourceValue);
}

// Blits into 256-colour tables look colours up at 5 bits a channel, each channel taken at the
// middle of its step (a 32K-entry inverse table); SetPixel and smaller tables look up exactly.
uint32_t ColourTranslation::destValueOf(uint32_t rgb) const {
    if (dest_.isMonochromeDevice() && !source_.isMonochromeDevice()) return rgb == mono_.sourceBackground ? 1 : 0;
    if (dest_.bitsPerPixel() == 8) return dest_.valueOf((rgb & 0xF8F8F8) | 0x040404);
    return dest_.valueOf(rgb);
}

}  // namespace vlt::gdi
