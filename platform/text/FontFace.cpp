#include "text/FontFace.h"

namespace vlt::text {

FontFace::~FontFace() { FT_Done_Face(face_); }

const Glyph& FontFace::glyph(char32_t codePoint) {
    auto found = glyphs_.find(codePoint);
    if (found != glyphs_.end()) return found->second;
    return glyphs_.emplace(codePoint, render(codePoint)).first->second;
}

Glyph FontFace::render(char32_t codePoint) {
    Glyph glyph;
    if (codePoint < 0x20) return glyph;  // control characters take no room
    FT_UInt index = FT_Get_Char_Index(face_, codePoint);
    if (FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT | FT_LOAD_RENDER) != 0) return glyph;
    FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = int(bitmap.width);
    glyph.height = int(bitmap.rows);
    glyph.advance = int((slot->advance.x + 32) >> 6);
    glyph.coverage.resize(size_t(glyph.width) * size_t(glyph.height));
    for (int y = 0; y < glyph.height; ++y) {
        const unsigned char* source = bitmap.buffer + ptrdiff_t(y) * bitmap.pitch;
        std::copy(source, source + glyph.width, glyph.coverage.begin() + ptrdiff_t(y) * glyph.width);
    }
    return glyph;
}

}  // namespace vlt::text
