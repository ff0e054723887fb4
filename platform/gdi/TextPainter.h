// Draws runs of text in a DC's font and colours: glyph masks blended over the surface,
// the cell filled with the background colour first in OPAQUE mode.
#pragma once

#include "gdi/DeviceContext.h"
#include "text/TextLayout.h"

#include <string_view>

namespace vlt::gdi {

class TextPainter {
public:
    explicit TextPainter(DeviceContext& dc);

    const text::FontMetrics& metrics() const { return font_.metrics; }
    text::TextLayout layout(int tabStop = 0) const { return text::TextLayout(font_.face, tabStop); }

    // (x, y) is the top-left of the text cell, in device coordinates. `advances`, when given,
    // holds one advance a UTF-16 unit; `underlined` is the unit to underline or -1.
    void drawRun(Painter& painter, int x, int y, std::u16string_view text, const INT* advances,
                 int underlined);
    int runWidth(std::u16string_view text, const INT* advances) const;

private:
    void drawGlyph(Painter& painter, const text::Glyph& glyph, int penX, int baseline);

    DeviceContext& dc_;
    const text::ResolvedFont& font_;
    uint32_t colour_;
};

}  // namespace vlt::gdi
