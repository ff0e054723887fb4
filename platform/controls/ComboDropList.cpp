#include "controls/ComboDropList.h"

#include "controls/ComboBoxControl.h"
#include "controls/StylePainter.h"

#include <algorithm>

namespace vlt::controls {

ComboDropList::ComboDropList(HWND window, const CREATESTRUCTW& create)
    : Control(window), combo_(static_cast<ComboBoxControl*>(create.lpCreateParams)) {
    hot_ = combo_->entries().selection();
}

HWND ComboDropList::open(ComboBoxControl& combo, HWND comboWindow, int listHeight) {
    RECT field;
    GetWindowRect(comboWindow, &field);
    int rows = std::max(1, combo.entries().count());
    int height = std::min(std::max(listHeight, combo.itemHeight() + 2), rows * combo.itemHeight() + 2);
    int below = field.bottom;
    int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    int top = below + height <= screenHeight ? below : std::max(0, int(field.top) - height);
    HWND list = CreateWindowExW(WS_EX_TOPMOST, className, u"", WS_POPUP, field.left, top,
                                field.right - field.left, height, comboWindow, nullptr, nullptr, &combo);
    if (!list) return nullptr;
    SendMessageW(list, WM_SETFONT, SendMessageW(comboWindow, WM_GETFONT, 0, 0), FALSE);
    SetWindowPos(list, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    SetCapture(list);
    return list;
}

int ComboDropList::visibleRows() const {
    RECT client;
    GetClientRect(window(), &client);
    return std::max(1, int(client.bottom - 2) / combo_->itemHeight());
}

int ComboDropList::rowAt(POINT point) const {
    RECT client;
    GetClientRect(window(), &client);
    if (!PtInRect(&client, point)) return -1;
    int row = top_ + (point.y - 1) / combo_->itemHeight();
    return row < combo_->entries().count() ? row : -1;
}

void ComboDropList::scrollTo(int top) {
    top_ = std::clamp(top, 0, std::max(0, combo_->entries().count() - visibleRows()));
    invalidate();
}

void ComboDropList::highlight(int row) {
    int count = combo_->entries().count();
    if (count == 0) return;
    hot_ = std::clamp(row, 0, count - 1);
    if (hot_ < top_) scrollTo(hot_);
    else if (hot_ >= top_ + visibleRows()) scrollTo(hot_ - visibleRows() + 1);
    invalidate();
}

bool ComboDropList::key(WPARAM virtualKey) {
    int page = std::max(1, visibleRows() - 1);
    switch (virtualKey) {
    case VK_UP: highlight(hot_ < 0 ? 0 : hot_ - 1); return true;
    case VK_DOWN: highlight(hot_ + 1); return true;
    case VK_HOME: highlight(0); return true;
    case VK_END: highlight(combo_->entries().count() - 1); return true;
    case VK_PRIOR: highlight(hot_ - page); return true;
    case VK_NEXT: highlight(hot_ + page); return true;
    case VK_RETURN: finish(hot_); return true;
    case VK_ESCAPE: finish(-1); return true;
    }
    return false;
}

LRESULT ComboDropList::ownMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_CREATE) return Control::ownMessage(message, wParam, lParam);
    if (hot_ >= 0) scrollTo(hot_);
    return 0;
}

bool ComboDropList::penDown(const PenEvent& pen) {
    RECT client;
    GetClientRect(window(), &client);
    if (!PtInRect(&client, pen.at)) {
        finish(-1);
        return false;
    }
    if (onScrollBar(pen.at)) {
        if (std::optional<int> to = barPen_.press(scrollBar(), pen.at, 1)) scrollTo(*to);
        return barPen_.dragging();
    }
    hot_ = rowAt(pen.at);
    invalidate();
    return false;
}

void ComboDropList::penMove(const PenEvent& pen) {
    if (barPen_.dragging()) scrollTo(barPen_.drag(scrollBar(), pen.at));
    else if (rowAt(pen.at) >= 0) {
        hot_ = rowAt(pen.at);
        invalidate();
    }
}

void ComboDropList::penUp(const PenEvent& pen) {
    if (barPen_.dragging()) barPen_.release();
    else if (rowAt(pen.at) >= 0) finish(rowAt(pen.at));
}

// Tells the combo box, which destroys this window.
void ComboDropList::finish(int picked) {
    ComboBoxControl* combo = combo_;
    if (GetCapture() == window()) {
        combo_ = nullptr;
        ReleaseCapture();
    }
    if (combo) combo->closeDropDown(picked);
}

void ComboDropList::draw(HDC dc, const RECT& client) const {
    StylePainter::fill(dc, client, StylePainter::windowColor);
    StylePainter::frame(dc, client, StylePainter::darkShadowColor);
    const ComboListModel& entries = combo_->entries();
    int height = combo_->itemHeight();
    int right = client.right - 1 - (scrolls() ? StylePainter::scrollBarWidth() : 0);
    for (int row = 0; row < visibleRows() && top_ + row < entries.count(); ++row) {
        RECT line{1, 1 + row * height, right, 1 + (row + 1) * height};
        StylePainter::listRow(dc, line, entries.text(top_ + row), top_ + row == hot_, true);
    }
    if (scrolls()) StylePainter::scrollBar(dc, scrollBar());
}

bool ComboDropList::scrolls() const {
    return combo_->entries().count() > visibleRows();
}

ScrollBarParts ComboDropList::scrollBar() const {
    RECT client;
    GetClientRect(window(), &client);
    RECT bar{client.right - 1 - StylePainter::scrollBarWidth(), 1, client.right - 1, client.bottom - 1};
    return ScrollBarParts(bar, true, top_, visibleRows(), combo_->entries().count());
}

bool ComboDropList::onScrollBar(POINT point) const {
    return scrolls() && scrollBar().partAt(point) != ScrollBarParts::Part::none;
}

}  // namespace vlt::controls
