#include "text/TextLayout.h"

#include "text/CodePoints.h"

namespace vlt::text {

namespace {

constexpr std::u16string_view kEllipsis = u"...";

bool isSpace(char16_t c) { return c == u' ' || c == u'\t'; }

// The end of the word at `at` and of the spaces after it.
size_t wordEnd(std::u16string_view text, size_t at) {
    while (at < text.size() && !isSpace(text[at])) ++at;
    while (at < text.size() && isSpace(text[at])) ++at;
    return at;
}

}  // namespace

int TextLayout::width(std::u16string_view text) const {
    int total = 0;
    forEachCodePoint(text, [&](char32_t c) { total += advance(c, total); });
    return total;
}

std::vector<int> TextLayout::advances(std::u16string_view text) const {
    std::vector<int> result;
    int pen = 0;
    forEachCodePoint(text, [&](char32_t c) {
        result.push_back(advance(c, pen));
        pen += result.back();
        if (c > 0xFFFF) result.push_back(0);
    });
    return result;
}

int TextLayout::advance(char32_t c, int pen) const {
    if (c == u'\t' && tabStop_ > 0) return (pen / tabStop_ + 1) * tabStop_ - pen;
    return face_ ? face_->advance(c) : 0;
}

std::vector<TextLine> TextLayout::lines(std::u16string_view text, UINT format, int maxWidth) const {
    std::vector<TextLine> result;
    for (std::u16string_view paragraph : paragraphs(text, format)) {
        TextLine stripped = stripPrefixes(paragraph, format);
        if (format & DT_WORDBREAK) {
            wrap(stripped, maxWidth, format, result);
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

// Greedy, as GDI breaks lines: a word takes the spaces after it along, and fits only with them.
// A line that ends at a break keeps those spaces when left-aligned; centred and right-aligned
// ones lose the last.
void TextLayout::wrap(const TextLine& paragraph, int maxWidth, UINT format, std::vector<TextLine>& out) const {
    const std::u16string& text = paragraph.text;
    size_t lineStart = 0;
    while (true) {
        size_t lineEnd = lineStart;
        for (size_t next = wordEnd(text, lineStart); lineEnd < text.size() && fits(text, lineStart, next, maxWidth);
             next = wordEnd(text, next)) {
            lineEnd = next;
        }
        if (lineEnd == text.size()) {
            out.push_back(slice(paragraph, lineStart, lineEnd));
            return;
        }
        if (lineEnd == lineStart) {
            lineStart = placeOverlongWord(paragraph, lineStart, maxWidth, format, out);
            continue;
        }
        bool dropsLastSpace = (format & (DT_CENTER | DT_RIGHT)) && isSpace(text[lineEnd - 1]);
        out.push_back(slice(paragraph, lineStart, lineEnd - (dropsLastSpace ? 1 : 0)));
        lineStart = lineEnd;
    }
}

// A first word too wide for the line, with its spaces, gets a line of its own with the spaces
// that still fit, and one space after them is dropped; a word wider than the line itself is
// broken where the line is full under DT_EDITCONTROL. Returns where the next line starts.
size_t TextLayout::placeOverlongWord(const TextLine& paragraph, size_t start, int maxWidth, UINT format,
                                     std::vector<TextLine>& out) const {
    const std::u16string& text = paragraph.text;
    size_t end = start;
    while (end < text.size() && !isSpace(text[end])) ++end;
    if ((format & DT_EDITCONTROL) && !fits(text, start, end, maxWidth)) {
        end = fittingEnd(text, start, end, maxWidth);
        out.push_back(slice(paragraph, start, end));
        return end;
    }
    while (end < text.size() && isSpace(text[end]) && fits(text, start, end + 1, maxWidth)) ++end;
    out.push_back(slice(paragraph, start, end));
    return end < text.size() && isSpace(text[end]) ? end + 1 : end;
}

bool TextLayout::fits(std::u16string_view text, size_t start, size_t end, int maxWidth) const {
    return width(text.substr(start, end - start)) <= maxWidth;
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
