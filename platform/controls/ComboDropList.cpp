#include "controls/ComboDropList.h"

#include "controls/ComboBoxControl.h"
#include "controls/StylePainter.h"

#include <algorithm>

namespace vlt::controls {

ComboDropList::ComboDropList(HWND window, const CREATESTRUCTW& create)
    : Control(window), combo_(static_cast<ComboBoxControl*>(create.lpCreateParams)) {
    hot_ = combo_->selection();
}

HWND ComboDropList::open(ComboBoxControl& combo, HWND comboWindow, int listHeight) {
    RECT field;
    GetWindowRect(comboWindow, &field);
    // Whole rows only, so the list never ends in a blank part of one.
    int fitting = (listHeight - 2) / combo.itemHeight();
    int rows = std::clamp(fitting, 1, std::max(1, combo.entries().count()));
    int height = rows * combo.itemHeight() + 2;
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

const ListViewModel& ComboDropList::entries() const {
    return combo_->entries();
}

ListViewLayout ComboDropList::layout() const {
    ListViewGeometry geometry;
    GetClientRect(window(), &geometry.client);
    InflateRect(&geometry.client, -1, -1);
    geometry.report = true;
    geometry.rowHeight = combo_->itemHeight();
    geometry.itemCount = entries().count();
    geometry.scrollBarSize = combo_->listHasScrollBar() ? StylePainter::scrollBarWidth() : 0;
    return ListViewLayout(geometry);
}

bool ComboDropList::showsBar(const ListViewLayout& current) const {
    return combo_->listHasScrollBar() && current.scrolls();
}

ScrollBarParts ComboDropList::scrollBar(const ListViewLayout& current) const {
    return ScrollBarParts(current.scrollBarRect(), true, first_, current.itemsPerPage(), entries().count());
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
    ListViewLayout current = layout();
    if (showsBar(current)) {
        ScrollBarParts bar = scrollBar(current);
        if (std::optional<int> to = barPen_.press(bar, pen.at, 1)) scrollTo(*to);
        if (bar.partAt(pen.at) != ScrollBarParts::Part::none) return barPen_.dragging();
    }
    hot_ = current.itemAt(pen.at, first_);
    invalidate();
    return false;
}

void ComboDropList::penMove(const PenEvent& pen) {
    ListViewLayout current = layout();
    if (barPen_.dragging()) scrollTo(barPen_.drag(scrollBar(current), pen.at));
    else if (int index = current.itemAt(pen.at, first_); index >= 0) {
        hot_ = index;
        invalidate();
    }
}

void ComboDropList::penUp(const PenEvent& pen) {
    if (barPen_.dragging()) return barPen_.release();
    if (int index = layout().itemAt(pen.at, first_); index >= 0) finish(index);
}

void ComboDropList::scrollTo(int first) {
    first_ = layout().clampFirst(first);
    invalidate();
}

void ComboDropList::highlight(int index) {
    hot_ = index;
    first_ = layout().firstShowing(index, first_, false);
    invalidate();
}

bool ComboDropList::key(WPARAM virtualKey) {
    if (virtualKey == VK_RETURN || virtualKey == VK_ESCAPE) {
        finish(virtualKey == VK_RETURN ? hot_ : -1);
        return true;
    }
    std::optional<int> target = layout().keyTarget(virtualKey, hot_);
    if (!target || *target < 0) return target.has_value();
    highlight(*target);
    combo_->highlighted(*target);
    return true;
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
    ListViewLayout current = layout();
    int end = std::min(entries().count(), first_ + current.itemsPerPage());
    for (int index = first_; index < end; ++index)
        StylePainter::listRow(dc, current.itemRect(index, first_), entries().item(index).text, index == hot_, true);
    if (showsBar(current)) StylePainter::scrollBar(dc, scrollBar(current));
}

}  // namespace vlt::controls
