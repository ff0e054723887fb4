#include "text/ResolvedFont.h"

#include "runtime/Utf.h"
#include "text/FontLibrary.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace vlt::text {

namespace {

std::string lowerFaceName(const LOGFONTW& font) {
    size_t length = 0;
    while (length < LF_FACESIZE && font.lfFaceName[length]) ++length;
    std::string name = toUtf8(std::u16string_view(font.lfFaceName, length));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

std::string familyFor(const std::string& faceName) {
    auto mentions = [&](const char* word) { return faceName.find(word) != std::string::npos; };
    if (mentions("mono") || mentions("courier")) return "DejaVuSansMono";
    if (mentions("serif") && !mentions("sans")) return "DejaVuSerif";
    if (mentions("times")) return "DejaVuSerif";
    return "DejaVuSans";
}

std::string styleSuffix(const std::string& family, bool bold, bool italic) {
    const char* slanted = family == "DejaVuSerif" ? "Italic" : "Oblique";
    if (bold && italic) return std::string("-Bold") + slanted;
    if (bold) return "-Bold";
    if (italic) return std::string("-") + slanted;
    return "";
}

std::string fileFor(const LOGFONTW& font) {
    std::string family = familyFor(lowerFaceName(font));
    return std::string(VLT_FONT_DIR) + "/" + family +
           styleSuffix(family, font.lfWeight >= 600, font.lfItalic != 0) + ".ttf";
}

int scaled(int units, double pixelsPerUnit) { return int(std::lround(units * pixelsPerUnit)); }

// A positive height asks for the cell, a negative one for the em (the character height).
void sizeFromHeight(ResolvedFont& resolved, LONG height, const DesignMetrics& design) {
    int cellUnits = design.cellAscent + design.cellDescent;
    if (height == 0) height = kDefaultCellHeight;
    if (height > 0) {
        resolved.emPixels = std::max(1, int(std::lround(double(height) * design.unitsPerEm / cellUnits)));
        resolved.metrics.height = height;
        resolved.metrics.ascent = scaled(design.cellAscent, double(height) / cellUnits);
    } else {
        resolved.emPixels = int(-height);
        double pixelsPerUnit = double(resolved.emPixels) / design.unitsPerEm;
        resolved.metrics.ascent = scaled(design.cellAscent, pixelsPerUnit);
        resolved.metrics.height = resolved.metrics.ascent + scaled(design.cellDescent, pixelsPerUnit);
    }
    resolved.metrics.descent = resolved.metrics.height - resolved.metrics.ascent;
    resolved.metrics.internalLeading = std::max(0, resolved.metrics.height - resolved.emPixels);
}

}  // namespace

ResolvedFont ResolvedFont::resolve(const LOGFONTW& font) {
    ResolvedFont resolved;
    resolved.file = fileFor(font);
    FontLibrary& library = FontLibrary::instance();
    auto design = library.designMetrics(resolved.file);
    if (!design || design->unitsPerEm <= 0 || design->cellAscent + design->cellDescent <= 0) {
        return resolved;
    }
    sizeFromHeight(resolved, std::clamp<LONG>(font.lfHeight, -1000, 1000), *design);
    resolved.face = library.face(resolved.file, resolved.emPixels);
    if (resolved.face) {
        resolved.metrics.averageCharWidth = resolved.face->advance(U'x');
        resolved.metrics.maxCharWidth = resolved.face->advance(U'W');
    }
    return resolved;
}

}  // namespace vlt::text
