/*
 * Draws a run of UTF-16 text for the GDI text calls. The constructor reads the DC's resolved font
 * and text colour once. drawRun then fills the run's cell with the background colour when the DC
 * is in OPAQUE mode, and blends each glyph's coverage mask at a pen that moves by the caller's
 * advances or by the glyph's own. A surrogate pair becomes one code point and one glyph, while a
 * lone surrogate is looked up as its own unit.
 */
#include "gdi/TextPainter.h"

#include "gdi/Color.h"

namespace vlt::gdi {

namespace {

// Precondition: i lies inside text. A high surrogate with no low surrogate after it is not a pair.
bool startsPair(std::u16string_view text, size_t i) {
    return text[i] >= 0xD800 && text[i] < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
           text[i + 1] < 0xE000;
}

char32_t codePointAt(std::u16string_view text, size_t i) {
    if (!startsPair(text, i)) return text[i];
    // For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return 0x10000 + ((char32_t(text[i]) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
}

}  // namespace

TextPainter::TextPainter(DeviceContext& dc)
    : dc_(dc), font_(dc.state().font->resolved()), colour_(rgbFromColorref(dc.state().textColor)) {}

int TextPainter::runWidth(std::u16string_view text, const INT* advances) const {
    if (!advances) return layout().width(text);
    int width = 0;
    for (size_t i = 0; i < text.size(); ++i) width += advances[i];
    return width;
}

void TextPainter::drawGlyph(Painter& painter, const text::Glyph& glyph, int penX, int baseline) {
    if (glyph.coverage.empty()) return;
    painter.blendMask(penX + glyph.left, baseline - glyph.top, glyph.width, glyph.height,
                      glyph.coverage.data(), colour_);
}

void TextPainter::drawRun(Painter& painter, int x, int y, std::u16string_view text,
                          const INT* advances, int underlined) {
    // Mode and background colour are read from the DC on every call, but the text colour was fixed
    // when the painter was built.
    if (dc_.state().backgroundMode == OPAQUE) {
        painter.fillRect({x, y, x + runWidth(text, advances), y + metrics().height},
                         rgbFromColorref(dc_.state().backgroundColor));
    }
    if (!font_.face) return;
    // Glyphs are cut to the font's cell, as GDI cuts what reaches below the Windows descent.
    RECT band{painter.clip().left, y, painter.clip().right, y + metrics().height};
    Painter cell(painter.surface(), intersectRects(painter.clip(), band));
    int baseline = y + metrics().ascent;
    int penX = x;
    bool smoothed = font_.smoothed();
    for (size_t i = 0; i < text.size(); ++i) {
        const text::Glyph& glyph = font_.face->glyph(codePointAt(text, i), smoothed);
        int advance = advances ? advances[i] : glyph.advance;
        drawGlyph(cell, glyph, penX, baseline);
        // GDI's prefix underline stops a pixel short of the next character.
        if (int(i) == underlined) painter.fillRect({penX, baseline + 1, penX + advance - 1, baseline + 2}, colour_);
        penX += advance;
        // Skipping the low half keeps a pair to one glyph, and its advance is the one at the high
        // half's index.
        if (startsPair(text, i)) ++i;
    }
}

}  // namespace vlt::gdi
