// A logical font made concrete: which DejaVu file, at which pixel size, with which cell.
#pragma once

#include "text/FontFace.h"
#include "text/FontMetrics.h"

#include <windows.h>

#include <string>

namespace vlt::text {

// The cell height of the default font: small enough for a handheld's status lines.
constexpr int kDefaultCellHeight = 12;

struct ResolvedFont {
    std::string file;
    int emPixels = 0;
    FontMetrics metrics;
    FontFace* face = nullptr;  // null when the font file is missing: text then draws nothing

    // Every face name maps onto a DejaVu family; "System" and unknown names onto DejaVu Sans.
    static ResolvedFont resolve(const LOGFONTW& font);
};

}  // namespace vlt::text
