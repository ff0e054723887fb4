/*
 * A tab control that lays a row of tabs, each as wide as its text, over a panel. The tabs live in
 * tabs_ and the chosen one in selected_, with -1 meaning none is chosen. The parent edits them
 * through ownMessage, which maps the tab messages onto insert, read, change and erase. A pen tap
 * or a Left or Right key goes through choose, which lets the parent refuse before selected_ moves.
 * tabRect measures the texts again on every call, so draw, tabAt and the focus rectangle always
 * follow the current texts and font.
 */
#include "controls/TabControl.h"

#include "controls/StylePainter.h"
#include "runtime/TextBuffer.h"
#include "runtime/Utf.h"

#include <commctrl.h>

#include <algorithm>

namespace vlt::controls {

namespace {
// Width added to each tab beyond its measured text.
constexpr int tabPadding = 12;
// The panel's border, which adjust takes off each side and invalidateStrip includes below the
// strip.
constexpr int panelEdge = 2;
}  // namespace

int TabControl::stripHeight() const {
    // The strip is one text line tall plus a margin. adjust, invalidateStrip and draw all take
    // their tops from this value, so they move together.
    return fontMetrics().tmHeight + 6;
}

RECT TabControl::tabRect(int index) const {
    HDC dc = GetDC(window());
    selectFont(dc);
    int left = 2;
    RECT rect{};
    // Tabs are laid out left to right from x=2. For example, texts 30 and 40 pixels wide give tab
    // 0 the span 2–44 and tab 1 the span 44–96. An index past the end gets the last tab's rect,
    // and a negative index or an empty list gets an empty rect.
    for (int i = 0; i <= index && size_t(i) < tabs_.size(); ++i) {
        SIZE extent{};
        const std::u16string& text = tabs_[size_t(i)].text;
        GetTextExtentPoint32W(dc, text.data(), int(text.size()), &extent);
        rect = {left, 0, left + extent.cx + tabPadding, stripHeight()};
        left = rect.right;
    }
    ReleaseDC(window(), dc);
    return rect;
}

// The page a sheet lays over the panel is a sibling, not a child: repainting the panel would
// wipe it, so a change of selection or focus repaints the strip alone.
void TabControl::invalidateStrip() const {
    RECT client;
    GetClientRect(window(), &client);
    // The strip reaches panelEdge below the tabs, so the selected tab's extra pixel and the
    // panel's top edge are repainted with it.
    RECT strip{client.left, client.top, client.right, client.top + stripHeight() + panelEdge};
    InvalidateRect(window(), &strip, FALSE);
}

int TabControl::tabAt(POINT point) const {
    for (int i = 0; size_t(i) < tabs_.size(); ++i) {
        RECT rect = tabRect(i);
        if (PtInRect(&rect, point)) return i;
    }
    return -1;
}

// The parent may refuse the change by answering TCN_SELCHANGING with TRUE.
void TabControl::choose(int index) {
    // Choosing the tab already chosen sends no notifications. The -1 that tabAt returns for a miss
    // is ignored.
    if (index < 0 || index == selected_) return;
    if (notify(TCN_SELCHANGING)) return;
    selected_ = index;
    invalidateStrip();
    // This is sent after selected_ changes, so a parent that asks TCM_GETCURSEL here gets the new
    // tab.
    notify(TCN_SELCHANGE);
}

// With toWindow set, a display rect grows into a window rect; otherwise the reverse happens. For
// example, with a strip 20 pixels tall, the window {0,0,100,100} gives the display {2,22,98,98}.
void TabControl::adjust(bool toWindow, RECT& rect) const {
    int top = stripHeight() + panelEdge;
    if (toWindow) {
        rect.top -= top;
        InflateRect(&rect, panelEdge, 0);
        rect.bottom += panelEdge;
        return;
    }
    rect.top += top;
    InflateRect(&rect, -panelEdge, 0);
    rect.bottom -= panelEdge;
}

void TabControl::assign(const TCITEMW& item, Tab& tab) {
    // Fields whose mask bit is clear keep their old values, so TCM_SETITEMW can change the text
    // alone. A null pszText clears the text.
    if (item.mask & TCIF_TEXT) tab.text = item.pszText ? std::u16string(utf16View(item.pszText)) : std::u16string();
    if (item.mask & TCIF_PARAM) tab.param = item.lParam;
}

LRESULT TabControl::insert(int index, const TCITEMW& item) {
    Tab tab;
    assign(item, tab);
    // The position is clamped: a negative index inserts first, and 7 with three tabs appends at 3,
    // which is the value returned.
    size_t at = std::min(size_t(std::max(0, index)), tabs_.size());
    tabs_.insert(tabs_.begin() + long(at), std::move(tab));
    // The chosen tab keeps its selection as others shift in front of it. The first tab inserted
    // into a control with none chosen becomes chosen.
    if (selected_ >= int(at)) ++selected_;
    if (selected_ < 0) selected_ = 0;
    invalidate();
    return LRESULT(at);
}

LRESULT TabControl::read(int index, TCITEMW& item) const {
    if (index < 0 || size_t(index) >= tabs_.size()) return FALSE;
    const Tab& tab = tabs_[size_t(index)];
    // A negative cchTextMax counts as a buffer of zero units.
    if (item.mask & TCIF_TEXT) copyToBuffer(tab.text, item.pszText, size_t(std::max(0, item.cchTextMax)));
    if (item.mask & TCIF_PARAM) item.lParam = tab.param;
    return TRUE;
}

LRESULT TabControl::change(int index, const TCITEMW& item) {
    if (index < 0 || size_t(index) >= tabs_.size()) return FALSE;
    assign(item, tabs_[size_t(index)]);
    invalidate();
    return TRUE;
}

// Deleting the chosen tab leaves none chosen; the parent chooses another.
LRESULT TabControl::erase(int index) {
    if (index < 0 || size_t(index) >= tabs_.size()) return FALSE;
    tabs_.erase(tabs_.begin() + index);
    // Tabs after the erased one move down one place, so a selection past it follows its tab.
    if (selected_ == index) selected_ = -1;
    else if (selected_ > index) --selected_;
    invalidate();
    return TRUE;
}

bool TabControl::penDown(const PenEvent& pen) {
    choose(tabAt(pen.at));
    return false;
}

bool TabControl::keyDown(WPARAM virtualKey, bool alt) {
    if (alt) return false;
    NMTCKEYDOWN info{};
    info.hdr.code = TCN_KEYDOWN;
    info.wVKey = WORD(virtualKey);
    notify(info.hdr);
    // The parent's handler may have destroyed the control, so nothing of it is touched after that.
    if (!IsWindow(window())) return true;
    // Left and Right stop at the first and last tabs; they do not wrap around.
    if (virtualKey == VK_LEFT && selected_ > 0) choose(selected_ - 1);
    if (virtualKey == VK_RIGHT && size_t(selected_ + 1) < tabs_.size()) choose(selected_ + 1);
    return true;
}

LRESULT TabControl::ownMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // A null item pointer answers with failure instead of being read.
    case TCM_INSERTITEMW: return lParam ? insert(int(wParam), *reinterpret_cast<const TCITEMW*>(lParam)) : -1;
    case TCM_GETITEMW: return lParam ? read(int(wParam), *reinterpret_cast<TCITEMW*>(lParam)) : FALSE;
    case TCM_SETITEMW: return lParam ? change(int(wParam), *reinterpret_cast<const TCITEMW*>(lParam)) : FALSE;
    case TCM_DELETEITEM: return erase(int(wParam));
    case TCM_GETITEMCOUNT: return LRESULT(tabs_.size());
    case TCM_GETCURSEL: return selected_;
    case TCM_SETCURSEL: {
        // Unlike choose, this sends no TCN_SELCHANGING or TCN_SELCHANGE. It returns the previous
        // selection, or -1 with nothing changed when the index is out of range.
        int previous = selected_;
        if (int(wParam) < 0 || size_t(wParam) >= tabs_.size()) return -1;
        selected_ = int(wParam);
        invalidateStrip();
        return previous;
    }
    case TCM_DELETEALLITEMS:
        tabs_.clear();
        selected_ = -1;
        invalidate();
        return TRUE;
    case TCM_ADJUSTRECT:
        if (lParam) adjust(wParam != 0, *reinterpret_cast<RECT*>(lParam));
        return 0;
    }
    // All other messages go to the common control handling.
    return Control::ownMessage(message, wParam, lParam);
}

void TabControl::draw(HDC dc, const RECT& client) const {
    // The background goes down first, then the panel below the strip, then the tabs over it. The
    // selected tab reaches one pixel lower, into the panel's top edge.
    StylePainter::fill(dc, client, StylePainter::faceColor);
    RECT panel{client.left, client.top + stripHeight(), client.right, client.bottom};
    StylePainter::tabPanel(dc, panel);
    for (int i = 0; size_t(i) < tabs_.size(); ++i) {
        RECT rect = tabRect(i);
        if (i == selected_) rect.bottom += 1;
        StylePainter::tab(dc, rect, tabs_[size_t(i)].text, i == selected_);
    }
    // The focus rectangle sits 3 pixels inside the selected tab and is drawn only when a tab is
    // chosen and the control has focus.
    if (selected_ >= 0 && focused()) {
        RECT rect = tabRect(selected_);
        InflateRect(&rect, -3, -3);
        StylePainter::focusRect(dc, rect);
    }
}

}  // namespace vlt::controls
