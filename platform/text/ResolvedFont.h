// A logical font made concrete: which font file, at which pixel size, with which cell.
#pragma once

#include "text/FontFace.h"
#include "text/FontMetrics.h"

#include <windows.h>

#include <string>

namespace vlt::text {

// The device's system face is Tahoma at 8 points: 11 pixels to the em at 96 dots an inch.
constexpr LONG kSystemFontHeight = -11;

struct ResolvedFont {
    std::string file;
    int emPixels = 0;
    FontMetrics metrics;
    FontFace* face = nullptr;  // null when no font file is found: text then draws nothing
    bool neverSmoothed = false;

    // Sans-serif names ("System", "Tahoma", unknown ones) map onto Tahoma, with DejaVu Sans for
    // the characters Tahoma lacks and for italics; mono and serif names onto DejaVu families.
    static ResolvedFont resolve(const LOGFONTW& font);

    bool smoothed() const;
};

}  // namespace vlt::text
