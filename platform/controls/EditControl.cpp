#include "controls/EditControl.h"

#include "controls/ComboBoxControl.h"
#include "controls/StylePainter.h"
#include "controls/WindowText.h"
#include "runtime/CaseFold.h"
#include "runtime/Utf.h"

#include <algorithm>

namespace vlt::controls {

namespace {

bool shiftHeld() { return GetKeyState(VK_SHIFT) < 0; }

}  // namespace

EditControl::EditControl(HWND window, const CREATESTRUCTW& create)
    : Control(window), model_(DWORD(create.style) & ES_MULTILINE) {
    model_.setText(inCase(textOf(create.lpszName)));
    syncWindowText();
}

// ES_UPPERCASE and ES_LOWERCASE hold for typed, pasted and set text alike.
std::u16string EditControl::inCase(std::u16string_view text) const {
    std::u16string result(text);
    if (style() & ES_UPPERCASE) std::transform(result.begin(), result.end(), result.begin(), upperCase);
    else if (style() & ES_LOWERCASE) std::transform(result.begin(), result.end(), result.begin(), lowerCase);
    return result;
}

// Enter and Tab go to the dialog unless a multi-line edit asks for Enter itself, or the list of
// the combo holding this edit is down and takes them.
LRESULT EditControl::dialogCode() const {
    if (multiline() && style() & ES_WANTRETURN) return DLGC_WANTALLKEYS;
    if (ComboBoxControl* combo = holdingCombo(); combo && combo->dropped()) return DLGC_WANTALLKEYS;
    return DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
}

bool EditControl::penDown(const PenEvent& pen) {
    SetFocus(window());
    model_.moveTo(positionAt(pen.at), pen.shift);
    invalidate();
    return true;
}

void EditControl::penMove(const PenEvent& pen) {
    model_.moveTo(positionAt(pen.at), true);
    keepCaretVisible();
    invalidate();
}

// The combo this edit belongs to acts on its own keys.
bool EditControl::keyDown(WPARAM virtualKey, bool alt) {
    if (ComboBoxControl* combo = holdingCombo(); combo && combo->takesKey(virtualKey, alt)) {
        SendMessageW(GetParent(window()), alt ? WM_SYSKEYDOWN : WM_KEYDOWN, virtualKey, 0);
        return true;
    }
    return !alt && key(virtualKey);
}

void EditControl::focusChanged(bool gained) {
    notifyCommand(gained ? EN_SETFOCUS : EN_KILLFOCUS);
    invalidate();
}

LRESULT EditControl::ownMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETTEXT:
        model_.setText(inCase(textOf(lParam)));
        scrollX_ = 0;
        firstLine_ = 0;
        changed(false);
        return TRUE;
    case EM_GETSEL: {
        auto [from, to] = model_.selection();
        if (wParam) *reinterpret_cast<DWORD*>(wParam) = DWORD(from);
        if (lParam) *reinterpret_cast<DWORD*>(lParam) = DWORD(to);
        return MAKELRESULT(from, to);
    }
    case EM_SETSEL: return setSelection(wParam, lParam);
    case EM_REPLACESEL:
        if (model_.insert(inCase(utf16View(reinterpret_cast<LPCWSTR>(lParam))))) changed(true);
        return 0;
    case EM_LIMITTEXT: model_.setLimit(wParam ? size_t(wParam) : 0x7FFFFFFE); return 0;
    case EM_GETLIMITTEXT: return LRESULT(model_.limit());
    case EM_GETLINECOUNT: return LRESULT(layout().size());
    }
    return Control::ownMessage(message, wParam, lParam);
}

// A start of -1 removes the selection and leaves the caret; an end of -1 is the text's end.
LRESULT EditControl::setSelection(WPARAM from, LPARAM to) {
    size_t end = model_.text().size();
    auto at = [end](LPARAM value) { return value < 0 ? end : std::min(size_t(value), end); };
    if (int(from) == -1) model_.moveTo(model_.caret(), false);
    else model_.select(at(LPARAM(int(from))), at(LPARAM(int(to))));
    keepCaretVisible();
    invalidate();
    return 0;
}

ComboBoxControl* EditControl::holdingCombo() const {
    return ComboBoxControl::of(GetParent(window()));
}

RECT EditControl::textArea() const {
    RECT client;
    GetClientRect(window(), &client);
    // Without a border (a combo's edit) the line starts at the top, so the field's height is the
    // font's cell and no row of a glyph is lost.
    int vertical = style() & WS_BORDER ? StylePainter::editMargin : 0;
    InflateRect(&client, -StylePainter::editMargin, -vertical);
    return client;
}

int EditControl::lineHeight() const {
    return std::max<int>(1, fontMetrics().tmHeight);
}

std::vector<TextLine> EditControl::layout() const {
    RECT area = textArea();
    bool wraps = multiline() && !(style() & WS_HSCROLL);
    int width = wraps ? area.right - area.left : 0;
    return wrapText(model_.text(), width, [this](std::u16string_view run) { return textWidth(run); });
}

size_t EditControl::positionAt(POINT point) const {
    RECT area = textArea();
    auto lines = layout();
    int row = (point.y - area.top) / lineHeight();
    size_t index = std::clamp<size_t>(firstLine_ + size_t(std::max(0, row)), 0, lines.size() - 1);
    const TextLine& line = lines[index];
    std::u16string_view text = std::u16string_view(model_.text()).substr(line.start, line.end - line.start);
    int x = point.x - area.left + scrollX_;
    // The nearest gap between characters.
    size_t best = 0;
    for (size_t n = 1; n <= text.size(); ++n) {
        int before = textWidth(text.substr(0, n - 1));
        int after = textWidth(text.substr(0, n));
        if (x < (before + after) / 2) break;
        best = n;
    }
    return line.start + best;
}

POINT EditControl::caretPoint(const std::vector<TextLine>& lines) const {
    size_t index = lineOfPosition(lines, model_.caret());
    const TextLine& line = lines[index];
    std::u16string_view text = std::u16string_view(model_.text()).substr(line.start, model_.caret() - line.start);
    return {textWidth(text), int(index)};
}

void EditControl::keepCaretVisible() {
    RECT area = textArea();
    POINT caret = caretPoint(layout());
    int width = area.right - area.left;
    if (caret.x < scrollX_) scrollX_ = caret.x;
    if (caret.x > scrollX_ + width - 1) scrollX_ = caret.x - width + 1;
    if (!multiline()) return;
    size_t rows = size_t(std::max(1, int(area.bottom - area.top) / lineHeight()));
    size_t line = size_t(caret.y);
    if (line < firstLine_) firstLine_ = line;
    if (line >= firstLine_ + rows) firstLine_ = line - rows + 1;
}

bool EditControl::character(char16_t unit) {
    if (style() & ES_READONLY) return true;
    bool edited = false;
    if (unit == u'\b') edited = model_.backspace();
    else if (unit == u'\r' && multiline()) edited = model_.insert(u"\r\n");
    else if (unit >= 0x20 && !(style() & ES_NUMBER && (unit < u'0' || unit > u'9'))) edited = model_.insert(inCase({&unit, 1}));
    if (edited) changed(true);
    else if (unit >= 0x20) notifyCommand(EN_MAXTEXT);
    return true;
}

bool EditControl::key(WPARAM virtualKey) {
    bool extend = shiftHeld();
    auto lines = layout();
    const TextLine& line = lines[lineOfPosition(lines, model_.caret())];
    switch (virtualKey) {
    case VK_LEFT: model_.moveLeft(extend); break;
    case VK_RIGHT: model_.moveRight(extend); break;
    case VK_HOME: model_.moveTo(line.start, extend); break;
    case VK_END: model_.moveTo(line.end, extend); break;
    case VK_UP: moveVertically(-1, extend); break;
    case VK_DOWN: moveVertically(1, extend); break;
    case VK_DELETE:
        if (!(style() & ES_READONLY) && model_.deleteForward()) changed(true);
        return true;
    default: return false;
    }
    keepCaretVisible();
    invalidate();
    return true;
}

void EditControl::moveVertically(int step, bool extend) {
    if (!multiline()) return;
    auto lines = layout();
    POINT caret = caretPoint(lines);
    int target = caret.y + step;
    if (target < 0 || target >= int(lines.size())) return;
    RECT area = textArea();
    int row = target - int(firstLine_);
    POINT point{area.left + caret.x - scrollX_, area.top + row * lineHeight() + lineHeight() / 2};
    model_.moveTo(positionAt(point), extend);
}

// A multiline edit whose text a program replaces with WM_SETTEXT tells its parent nothing.
void EditControl::changed(bool byUser) {
    syncWindowText();
    if (byUser) keepCaretVisible();
    invalidate();
    if (!byUser && (style() & ES_MULTILINE)) return;
    notifyCommand(EN_UPDATE);
    notifyCommand(EN_CHANGE);
}

// The window's own text mirrors the model, so GetWindowTextW and the window dump read it.
void EditControl::syncWindowText() {
    defaultHandling(WM_SETTEXT, 0, LPARAM(model_.text().c_str()));
}

void EditControl::draw(HDC dc, const RECT& client) const {
    bool enabled = IsWindowEnabled(window());
    StylePainter::editField(dc, client, enabled);
    RECT area = textArea();
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    auto lines = layout();
    int height = lineHeight();
    for (size_t i = firstLine_; i < lines.size(); ++i) {
        int y = area.top + int(i - firstLine_) * height;
        if (y >= area.bottom) break;
        drawLine(dc, lines[i], area.left - scrollX_, y);
    }
    if (!focused()) return;
    POINT caret = caretPoint(lines);
    int x = area.left + caret.x - scrollX_;
    int y = area.top + (caret.y - int(firstLine_)) * height;
    StylePainter::fill(dc, {x, y, x + 1, y + height}, StylePainter::textColor);
}

void EditControl::drawLine(HDC dc, const TextLine& line, int x, int y) const {
    std::u16string_view text = model_.text();
    auto [selFrom, selTo] = model_.selection();
    bool showSelection = focused() || style() & ES_NOHIDESEL;
    size_t from = showSelection ? std::clamp(selFrom, line.start, line.end) : line.end;
    size_t to = showSelection ? std::clamp(selTo, line.start, line.end) : line.end;
    bool enabled = IsWindowEnabled(window());
    StylePainter::textRun(dc, x, y, text.substr(line.start, from - line.start), false, enabled);
    x += textWidth(text.substr(line.start, from - line.start));
    StylePainter::textRun(dc, x, y, text.substr(from, to - from), true, enabled);
    x += textWidth(text.substr(from, to - from));
    StylePainter::textRun(dc, x, y, text.substr(to, line.end - to), false, enabled);
}

}  // namespace vlt::controls
