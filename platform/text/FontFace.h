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
    // `face` is owned from here on, its size already set.
    explicit FontFace(FT_Face face) : face_(face) {}
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const Glyph& glyph(char32_t codePoint);
    int advance(char32_t codePoint) { return glyph(codePoint).advance; }

private:
    Glyph render(char32_t codePoint);

    FT_Face face_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace vlt::text
