#include "text/ResolvedFont.h"

#include "runtime/Utf.h"
#include "text/FontLibrary.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace vlt::text {

namespace {

struct FontFiles {
    std::string primary;
    std::string fallback;  // empty when the primary file is the last resort
};

std::string lowerFaceName(const LOGFONTW& font) {
    size_t length = 0;
    while (length < LF_FACESIZE && font.lfFaceName[length]) ++length;
    std::string name = toUtf8(std::u16string_view(font.lfFaceName, length));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

std::string dejaVuFamilyFor(const std::string& faceName) {
    auto mentions = [&](const char* word) { return faceName.find(word) != std::string::npos; };
    if (mentions("mono") || mentions("courier")) return "DejaVuSansMono";
    if (mentions("serif") && !mentions("sans")) return "DejaVuSerif";
    if (mentions("times")) return "DejaVuSerif";
    return "DejaVuSans";
}

std::string dejaVuFile(const std::string& family, bool bold, bool italic) {
    const char* slanted = family == "DejaVuSerif" ? "Italic" : "Oblique";
    std::string suffix;
    if (bold && italic) suffix = std::string("-Bold") + slanted;
    else if (bold) suffix = "-Bold";
    else if (italic) suffix = std::string("-") + slanted;
    return std::string(VLT_FONT_DIR) + "/" + family + suffix + ".ttf";
}

// Tahoma comes in regular and bold only; an italic sans face stays with DejaVu.
FontFiles filesFor(const LOGFONTW& font) {
    bool bold = font.lfWeight >= 600;
    bool italic = font.lfItalic != 0;
    std::string family = dejaVuFamilyFor(lowerFaceName(font));
    std::string dejaVu = dejaVuFile(family, bold, italic);
    if (family != "DejaVuSans" || italic) return {dejaVu, ""};
    return {std::string(VLT_SYSTEM_FONT_DIR) + (bold ? "/tahomabd.ttf" : "/tahoma.ttf"), dejaVu};
}

bool usable(const std::optional<DesignMetrics>& design) {
    return design && design->unitsPerEm > 0 && design->cellAscent + design->cellDescent > 0;
}

int scaled(int units, double pixelsPerUnit) { return int(std::lround(units * pixelsPerUnit)); }

// A positive height asks for the cell, a negative one for the em (the character height).
void sizeFromHeight(ResolvedFont& resolved, LONG height, const DesignMetrics& design) {
    int cellUnits = design.cellAscent + design.cellDescent;
    if (height == 0) height = kSystemFontHeight;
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

void widthsFromDesign(ResolvedFont& resolved, const DesignMetrics& design) {
    double pixelsPerUnit = double(resolved.emPixels) / design.unitsPerEm;
    resolved.metrics.averageCharWidth =
        design.averageWidth > 0 ? scaled(design.averageWidth, pixelsPerUnit) : resolved.face->advance(U'x');
    resolved.metrics.maxCharWidth = scaled(design.boxWidth, pixelsPerUnit);
    resolved.metrics.characters = design.characters;
}

}  // namespace

ResolvedFont ResolvedFont::resolve(const LOGFONTW& font) {
    ResolvedFont resolved;
    resolved.neverSmoothed = font.lfQuality == NONANTIALIASED_QUALITY;
    FontFiles files = filesFor(font);
    FontLibrary& library = FontLibrary::instance();
    auto design = library.designMetrics(files.primary);
    if (!usable(design) && !files.fallback.empty()) {
        files = {files.fallback, ""};
        design = library.designMetrics(files.primary);
    }
    if (!usable(design)) return resolved;
    resolved.file = files.primary;
    sizeFromHeight(resolved, std::clamp<LONG>(font.lfHeight, -1000, 1000), *design);
    FontFace* fallback = files.fallback.empty() ? nullptr : library.face(files.fallback, resolved.emPixels);
    resolved.face = library.face(resolved.file, resolved.emPixels, fallback);
    if (resolved.face) widthsFromDesign(resolved, *design);
    return resolved;
}

bool ResolvedFont::smoothed() const { return !neverSmoothed && FontLibrary::instance().smoothing(); }

}  // namespace vlt::text
