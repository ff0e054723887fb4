// The text of an edit control: caret, selection, typing and deleting under a length limit.
#pragma once

#include <string>
#include <utility>

namespace vlt::controls {

class EditTextModel {
public:
    explicit EditTextModel(bool multiline = false) : multiline_(multiline) {}

    const std::u16string& text() const { return text_; }
    // As WM_SETTEXT: the limit does not apply; the caret goes to the start.
    void setText(std::u16string text);

    size_t limit() const { return limit_; }
    void setLimit(size_t limit) { limit_ = limit; }

    size_t caret() const { return caret_; }
    std::pair<size_t, size_t> selection() const;
    bool hasSelection() const { return caret_ != anchor_; }
    std::u16string selectedText() const;
    void select(size_t anchor, size_t caret);
    // Moves the caret; with `extend` the selection's other end stays.
    void moveTo(size_t position, bool extend);
    void moveLeft(bool extend);
    void moveRight(bool extend);

    // Typing and pasting replace the selection. A single-line edit takes nothing after a line
    // break; what passes the length limit is cut. False when the text did not change.
    bool insert(std::u16string_view typed);
    bool backspace();
    bool deleteForward();

private:
    size_t previousBoundary(size_t position) const;
    size_t nextBoundary(size_t position) const;
    bool eraseRange(size_t from, size_t to);

    std::u16string text_;
    size_t caret_ = 0;
    size_t anchor_ = 0;
    size_t limit_ = 30000;
    bool multiline_;
};

}  // namespace vlt::controls
