// Breaking an edit's text into lines: at line breaks, and for wrapping edits at word ends.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace vlt::controls {

struct TextLine {
    size_t start = 0;
    size_t end = 0;  // the line break, or where the wrapped line stops
};

using TextMeasure = std::function<int(std::u16string_view)>;

// `width` <= 0 keeps each paragraph on one line (no wrapping).
std::vector<TextLine> wrapText(std::u16string_view text, int width, const TextMeasure& measure);
// The line holding `position`; a position at a wrap point belongs to the next line.
size_t lineOfPosition(const std::vector<TextLine>& lines, size_t position);

}  // namespace vlt::controls
