// Measures text and splits it into the lines DrawTextW shows: paragraphs, word wrapping,
// '&' prefixes and the end ellipsis.
#pragma once

#include "text/FontFace.h"

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace vlt::text {

struct TextLine {
    std::u16string text;
    int width = 0;
    int underlined = -1;  // index in `text` of the character a prefix marks, or -1
};

class TextLayout {
public:
    // `tabStop`, when positive, is the distance between the stops a tab advances to.
    explicit TextLayout(FontFace* face, int tabStop = 0) : face_(face), tabStop_(tabStop) {}

    // Tabs reach their stops counted from the start of `text`.
    int width(std::u16string_view text) const;
    // What each UTF-16 unit advances the pen, the low half of a surrogate pair by nothing.
    std::vector<int> advances(std::u16string_view text) const;
    // `maxWidth` is what DT_WORDBREAK and DT_END_ELLIPSIS fit into.
    std::vector<TextLine> lines(std::u16string_view text, UINT format, int maxWidth) const;

private:
    // With the pen `pen` pixels into the line.
    int advance(char32_t c, int pen) const;
    std::vector<std::u16string_view> paragraphs(std::u16string_view text, UINT format) const;
    TextLine stripPrefixes(std::u16string_view paragraph, UINT format) const;
    // Honours the alignment and DT_EDITCONTROL of `format`.
    void wrap(const TextLine& paragraph, int maxWidth, UINT format, std::vector<TextLine>& out) const;
    size_t placeOverlongWord(const TextLine& paragraph, size_t start, int maxWidth, UINT format,
                             std::vector<TextLine>& out) const;
    bool fits(std::u16string_view text, size_t start, size_t end, int maxWidth) const;
    size_t fittingEnd(std::u16string_view text, size_t start, size_t end, int maxWidth) const;
    TextLine slice(const TextLine& line, size_t begin, size_t end) const;
    void fitWithEllipsis(TextLine& line, int maxWidth) const;

    FontFace* face_;
    int tabStop_;
};

}  // namespace vlt::text
