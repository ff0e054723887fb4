#include "text/FontFace.h"

namespace vlt::text {

namespace {

constexpr FT_Int32 kUnsmoothedLoad = FT_LOAD_TARGET_MONO | FT_LOAD_RENDER;
constexpr FT_Int32 kSmoothedLoad = FT_LOAD_TARGET_NORMAL | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER;

uint8_t coverageAt(const FT_Bitmap& bitmap, const unsigned char* row, int x) {
    if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) return (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
    return row[x];
}

void copyMask(const FT_Bitmap& bitmap, Glyph& glyph) {
    glyph.width = int(bitmap.width);
    glyph.height = int(bitmap.rows);
    glyph.coverage.resize(size_t(glyph.width) * size_t(glyph.height));
    for (int y = 0; y < glyph.height; ++y) {
        const unsigned char* row = bitmap.buffer + ptrdiff_t(y) * bitmap.pitch;
        for (int x = 0; x < glyph.width; ++x) glyph.coverage[size_t(y) * size_t(glyph.width) + size_t(x)] = coverageAt(bitmap, row, x);
    }
}

}  // namespace

FontFace::~FontFace() { FT_Done_Face(face_); }

const Glyph& FontFace::glyph(char32_t codePoint, bool smoothed) {
    auto& cache = smoothed ? smoothedGlyphs_ : glyphs_;
    auto found = cache.find(codePoint);
    if (found != cache.end()) return found->second;
    FT_UInt index = FT_Get_Char_Index(face_, codePoint);
    if (index == 0 && fallback_ && FT_Get_Char_Index(fallback_->face_, codePoint) != 0) {
        return fallback_->glyph(codePoint, smoothed);
    }
    Glyph rendered = codePoint < 0x20 ? Glyph{} : render(index, smoothed);  // control characters take no room
    if (smoothed) rendered.advance = glyph(codePoint).advance;
    return cache.emplace(codePoint, std::move(rendered)).first->second;
}

Glyph FontFace::render(FT_UInt index, bool smoothed) {
    Glyph glyph;
    if (FT_Load_Glyph(face_, index, smoothed ? kSmoothedLoad : kUnsmoothedLoad) != 0) return glyph;
    FT_GlyphSlot slot = face_->glyph;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.advance = int((slot->advance.x + 32) >> 6);
    copyMask(slot->bitmap, glyph);
    return glyph;
}

}  // namespace vlt::text
