/*
 * Splits text into paragraphs at line breaks, then splits each paragraph into lines that fit
 * `width` as measured by the caller. Lines are index ranges into the text, and lineOfPosition
 * searches them by start.
 */
#include "controls/TextWrap.h"

#include <algorithm>

namespace vlt::controls {

namespace {

// The longest start of `paragraph` that fits, ended after a space when there is one.
size_t fittingLength(std::u16string_view paragraph, int width, const TextMeasure& measure) {
    // The search starts at one unit, so every line holds at least one unit even when that unit
    // alone is too wide; this guarantees that wrapping makes progress.
    size_t low = 1;
    size_t high = paragraph.size();
    while (low < high) {
        // Rounding the midpoint up keeps `low = middle` from looping forever.
        size_t middle = (low + high + 1) / 2;
        if (measure(paragraph.substr(0, middle)) <= width) low = middle;
        else high = middle - 1;
    }
    if (low == paragraph.size()) return low;
    // The unit just past the fitting part is included, so a space there still ends the line. For
    // example, if "ab cd" fits only "ab c", the line is "ab ". A space at 0 would give an empty
    // first word, so the cut stays at `low` instead.
    size_t space = paragraph.substr(0, low + 1).find_last_of(u' ');
    return space != std::u16string_view::npos && space > 0 ? space + 1 : low;
}

void wrapParagraph(std::u16string_view text, size_t start, size_t end, int width, const TextMeasure& measure,
                   std::vector<TextLine>& lines) {
    // A do-while, so an empty paragraph, such as one between two line breaks, still yields one
    // empty line.
    do {
        std::u16string_view rest = text.substr(start, end - start);
        size_t length = width > 0 && !rest.empty() ? fittingLength(rest, width, measure) : rest.size();
        lines.push_back({start, start + length});
        start += length;
    } while (start < end);
}

}  // namespace

std::vector<TextLine> wrapText(std::u16string_view text, int width, const TextMeasure& measure) {
    std::vector<TextLine> lines;
    size_t start = 0;
    while (true) {
        size_t lineBreak = text.find_first_of(u"\r\n", start);
        size_t end = lineBreak == std::u16string_view::npos ? text.size() : lineBreak;
        wrapParagraph(text, start, end, width, measure, lines);
        if (lineBreak == std::u16string_view::npos) return lines;
        start = text.compare(lineBreak, 2, u"\r\n") == 0 ? lineBreak + 2 : lineBreak + 1;
    }
}

size_t lineOfPosition(const std::vector<TextLine>& lines, size_t position) {
    auto after = std::upper_bound(lines.begin(), lines.end(), position,
                                  [](size_t value, const TextLine& line) { return value < line.start; });
    // This finds the last line starting at or before `position`. An empty list answers 0.
    return after == lines.begin() ? 0 : size_t(after - lines.begin()) - 1;
}

}  // namespace vlt::controls
