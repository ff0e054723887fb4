#include "text/TextLayout.h"

#include "text/CodePoints.h"

namespace vlt::text {

namespace {

constexpr std::u16string_view kEllipsis = u"...";

bool isSpace(char16_t c) { return c == u' ' || c == u'\t'; }

}  // namespace

int TextLayout::width(std::u16string_view text) const {
    if (!face_) return 0;
    int total = 0;
    forEachCodePoint(text, [&](char32_t c) { total += face_->advance(c); });
    return total;
}

std::vector<TextLine> TextLayout::lines(std::u16string_view text, UINT format, int maxWidth) const {
    std::vector<TextLine> result;
    for (std::u16string_view paragraph : paragraphs(text, format)) {
        TextLine stripped = stripPrefixes(paragraph, format);
        if (format & DT_WORDBREAK) {
            wrap(stripped, maxWidth, format & DT_EDITCONTROL, result);
        } else {
            result.push_back(std::move(stripped));
        }
    }
    if (format & DT_END_ELLIPSIS) {
        for (TextLine& line : result) fitWithEllipsis(line, maxWidth);
    }
    return result;
}

std::vector<std::u16string_view> TextLayout::paragraphs(std::u16string_view text, UINT format) const {
    if (format & DT_SINGLELINE) return {text};
    std::vector<std::u16string_view> result;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\n' && text[i] != u'\r') continue;
        result.push_back(text.substr(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    result.push_back(text.substr(start));
    return result;
}

// "&&" shows one '&'; '&' before another character underlines that character.
TextLine TextLayout::stripPrefixes(std::u16string_view paragraph, UINT format) const {
    TextLine line;
    bool prefixes = !(format & DT_NOPREFIX);
    for (size_t i = 0; i < paragraph.size(); ++i) {
        char16_t c = paragraph[i];
        if (c == u'\r' || c == u'\n') continue;
        if (prefixes && c == u'&' && i + 1 < paragraph.size()) {
            c = paragraph[++i];
            if (c != u'&') line.underlined = int(line.text.size());
        }
        line.text.push_back(c);
    }
    line.width = width(line.text);
    return line;
}

TextLine TextLayout::slice(const TextLine& line, size_t begin, size_t end) const {
    TextLine part;
    part.text = line.text.substr(begin, end - begin);
    part.width = width(part.text);
    if (line.underlined >= int(begin) && line.underlined < int(end)) {
        part.underlined = line.underlined - int(begin);
    }
    return part;
}

// Greedy: as many words as fit; a word wider than the line keeps a line of its own, or is broken
// where the line is full.
void TextLayout::wrap(const TextLine& paragraph, int maxWidth, bool breakWords, std::vector<TextLine>& out) const {
    const std::u16string& text = paragraph.text;
    size_t lineStart = 0;
    while (true) {
        size_t lineEnd = lineStart;  // end of the last word that fits
        size_t cursor = lineStart;
        while (cursor < text.size()) {
            size_t wordEnd = cursor;
            while (wordEnd < text.size() && isSpace(text[wordEnd])) ++wordEnd;
            while (wordEnd < text.size() && !isSpace(text[wordEnd])) ++wordEnd;
            bool fits = width(std::u16string_view(text).substr(lineStart, wordEnd - lineStart)) <= maxWidth;
            if (!fits && lineEnd > lineStart) break;
            if (!fits && breakWords) {
                lineEnd = fittingEnd(text, lineStart, wordEnd, maxWidth);
                break;
            }
            lineEnd = cursor = wordEnd;
            if (!fits) break;
        }
        out.push_back(slice(paragraph, lineStart, lineEnd));
        lineStart = lineEnd;
        while (lineStart < text.size() && isSpace(text[lineStart])) ++lineStart;
        if (lineStart >= text.size()) return;
    }
}

// The furthest end whose text fits, keeping at least one character and whole surrogate pairs.
size_t TextLayout::fittingEnd(std::u16string_view text, size_t start, size_t end, int maxWidth) const {
    auto nextEnd = [&](size_t at) {
        bool pair = at + 1 < end && text[at] >= 0xD800 && text[at] <= 0xDBFF;
        return at + (pair ? 2 : 1);
    };
    size_t fitting = nextEnd(start);
    for (size_t next = nextEnd(fitting); fitting < end && next <= end; next = nextEnd(next)) {
        if (width(text.substr(start, next - start)) > maxWidth) break;
        fitting = next;
    }
    return fitting;
}

void TextLayout::fitWithEllipsis(TextLine& line, int maxWidth) const {
    if (line.width <= maxWidth) return;
    std::u16string kept = line.text;
    while (!kept.empty() && width(kept) + width(kEllipsis) > maxWidth) kept.pop_back();
    line.text = kept + std::u16string(kEllipsis);
    line.width = width(line.text);
    if (line.underlined >= int(kept.size())) line.underlined = -1;
}

}  // namespace vlt::text
