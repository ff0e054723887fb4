#include "controls/EditTextModel.h"

#include <algorithm>

namespace vlt::controls {

namespace {

bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

}  // namespace

void EditTextModel::setText(std::u16string text) {
    text_ = std::move(text);
    caret_ = anchor_ = 0;
}

std::pair<size_t, size_t> EditTextModel::selection() const {
    return {std::min(caret_, anchor_), std::max(caret_, anchor_)};
}

std::u16string EditTextModel::selectedText() const {
    auto [from, to] = selection();
    return text_.substr(from, to - from);
}

void EditTextModel::select(size_t anchor, size_t caret) {
    anchor_ = std::min(anchor, text_.size());
    caret_ = std::min(caret, text_.size());
}

void EditTextModel::moveTo(size_t position, bool extend) {
    caret_ = std::min(position, text_.size());
    if (!extend) anchor_ = caret_;
}

// A surrogate pair and a CR LF pair are each one step for the caret.
size_t EditTextModel::previousBoundary(size_t position) const {
    if (position == 0) return 0;
    size_t previous = position - 1;
    bool pair = previous > 0 && ((isLowSurrogate(text_[previous]) && isHighSurrogate(text_[previous - 1])) ||
                                 (text_[previous] == u'\n' && text_[previous - 1] == u'\r'));
    return pair ? previous - 1 : previous;
}

size_t EditTextModel::nextBoundary(size_t position) const {
    if (position >= text_.size()) return text_.size();
    size_t next = position + 1;
    bool pair = next < text_.size() && ((isHighSurrogate(text_[position]) && isLowSurrogate(text_[next])) ||
                                        (text_[position] == u'\r' && text_[next] == u'\n'));
    return pair ? next + 1 : next;
}

// From the caret, whether or not there is a selection: an edit control does not first jump to
// the selection's edge.
void EditTextModel::moveLeft(bool extend) {
    moveTo(previousBoundary(caret_), extend);
}

void EditTextModel::moveRight(bool extend) {
    moveTo(nextBoundary(caret_), extend);
}

bool EditTextModel::eraseRange(size_t from, size_t to) {
    if (from >= to) return false;
    text_.erase(from, to - from);
    caret_ = anchor_ = from;
    return true;
}

bool EditTextModel::insert(std::u16string_view typed) {
    if (!multiline_) typed = typed.substr(0, typed.find_first_of(u"\r\n"));
    auto [from, to] = selection();
    size_t room = limit_ - std::min(limit_, text_.size() - (to - from));
    size_t taken = std::min(room, typed.size());
    // Never cut a surrogate pair in half at the limit.
    if (taken > 0 && taken < typed.size() && isHighSurrogate(typed[taken - 1])) --taken;
    if (taken == 0 && from == to) return false;
    text_.replace(from, to - from, typed.substr(0, taken));
    caret_ = anchor_ = from + taken;
    return true;
}

bool EditTextModel::backspace() {
    if (hasSelection()) return eraseRange(selection().first, selection().second);
    return eraseRange(previousBoundary(caret_), caret_);
}

bool EditTextModel::deleteForward() {
    if (hasSelection()) return eraseRange(selection().first, selection().second);
    return eraseRange(caret_, nextBoundary(caret_));
}

}  // namespace vlt::controls
