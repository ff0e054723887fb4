// One font file at one pixel size: a FreeType face and the glyphs rendered from it so far.
#pragma once

#include "text/Glyph.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>
#include <unordered_map>

namespace vlt::text {

class FontFace {
public:
    // `face` is owned from here on, its size already set. `fallback`, when given, draws the
    // characters this face lacks.
    FontFace(FT_Face face, FontFace* fallback) : face_(face), fallback_(fallback) {}
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Unsmoothed glyphs are hinted for a one-bit mask (or taken from the font's bitmap strike
    // for this size); smoothed ones are hinted outlines with an 8-bit coverage mask. Both
    // advance by the unsmoothed width, so smoothing never moves text.
    const Glyph& glyph(char32_t codePoint, bool smoothed = false);
    int advance(char32_t codePoint) { return glyph(codePoint).advance; }

private:
    Glyph render(FT_UInt index, bool smoothed);

    FT_Face face_;
    FontFace* fallback_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<char32_t, Glyph> smoothedGlyphs_;
};

}  // namespace vlt::text
