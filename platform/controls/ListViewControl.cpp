#include "controls/ListViewControl.h"

#include "controls/StylePainter.h"
#include "controls/WindowText.h"
#include "runtime/TextBuffer.h"
#include "runtime/Utf.h"
#include "user/InputRouter.h"

#include <algorithm>

namespace vlt::controls {

namespace {

constexpr UINT destroyEditorMessage = WM_USER + 0x200;
constexpr UINT_PTR editLabelTimerId = 0x4E02;
constexpr int iconGap = 2;
// Letters typed closer together than this extend one label prefix.
constexpr DWORD typingPause = 450;

UINT alignment(int format) {
    switch (format & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT: return DT_RIGHT;
    case LVCFMT_CENTER: return DT_CENTER;
    default: return DT_LEFT;
    }
}

}  // namespace

ListViewControl::ListViewControl(HWND window, const CREATESTRUCTW&) : Control(window), gesture_(window) {
    applyStyle();
}

ListViewControl::~ListViewControl() {
    editor_.reset();
    if (style() & LVS_SHAREIMAGELISTS) return;
    // A list already destroyed by its maker is refused quietly by ImageList_Destroy.
    if (smallImages_) ImageList_Destroy(smallImages_);
    if (normalImages_ && normalImages_ != smallImages_) ImageList_Destroy(normalImages_);
}

void ListViewControl::applyStyle() {
    DWORD current = style();
    if (current & LVS_SORTASCENDING) model_.setSorting(ListViewModel::Sorting::ascending);
    else if (current & LVS_SORTDESCENDING) model_.setSorting(ListViewModel::Sorting::descending);
    else model_.setSorting(ListViewModel::Sorting::none);
    model_.setSingleSelection(current & LVS_SINGLESEL);
}

// ---- Geometry ----

int ListViewControl::iconWidth() const {
    int cx = 0;
    int cy = 0;
    if (smallImages_) ImageList_GetIconSize(smallImages_, &cx, &cy);
    return smallImages_ ? cx + iconGap : 0;
}

int ListViewControl::rowHeight() const {
    TEXTMETRICW metrics = fontMetrics();
    int cx = 0;
    int cy = 0;
    if (smallImages_) ImageList_GetIconSize(smallImages_, &cx, &cy);
    return std::max<int>(metrics.tmHeight + 3, cy + 1);
}

// The widest label sets the column width of the list view; measured again only after changes.
int ListViewControl::listColumnWidth() const {
    if (cachedColumnWidth_ >= 0) return cachedColumnWidth_;
    int widest = 32;
    for (int i = 0; i < model_.count(); ++i) widest = std::max(widest, textWidth(model_.item(i).text));
    cachedColumnWidth_ = widest + iconWidth() + 8;
    return cachedColumnWidth_;
}

// In details view the item spans its columns; its label is the first column's cell beside the
// icon. In list view the label is as wide as its text.
std::optional<RECT> ListViewControl::itemPart(int index, int part) const {
    RECT cell = layout().itemRect(index, first_, scrollX_);
    RECT icon{cell.left, cell.top, cell.left + iconWidth(), cell.bottom};
    RECT label = labelRect(index, cell);
    switch (part) {
    case LVIR_BOUNDS:
        if (report() && !columns_.empty()) cell.right = cell.left + columnsWidth();
        return cell;
    case LVIR_ICON: return icon;
    case LVIR_LABEL: return label;
    case LVIR_SELECTBOUNDS: return RECT{icon.left, cell.top, label.right, cell.bottom};
    default: return std::nullopt;
    }
}

RECT ListViewControl::labelRect(int index, const RECT& cell) const {
    RECT label{cell.left + iconWidth(), cell.top, cell.right, cell.bottom};
    if (report() && !columns_.empty()) label.right = cell.left + columns_[0].width;
    else label.right = std::min<LONG>(label.right, label.left + textWidth(model_.item(index).text) + 4);
    return label;
}

int ListViewControl::columnsWidth() const {
    int width = 0;
    for (const Column& column : columns_) width += column.width;
    return width;
}

ListViewLayout ListViewControl::layout() const {
    ListViewGeometry geometry;
    GetClientRect(window(), &geometry.client);
    geometry.report = report();
    geometry.rowHeight = rowHeight();
    geometry.headerHeight = report() && !(style() & LVS_NOCOLUMNHEADER) ? geometry.rowHeight + 2 : 0;
    // A column wider than the view would only show the start of its longest names, unended.
    geometry.columnWidth = report() ? 1 : std::min<int>(listColumnWidth(), geometry.client.right - geometry.client.left);
    geometry.columnsWidth = report() ? columnsWidth() : 0;
    geometry.itemCount = model_.count();
    geometry.scrollBarSize = StylePainter::scrollBarWidth();
    return ListViewLayout(geometry);
}

// ---- Messages ----

bool ListViewControl::timer(UINT_PTR id) {
    if (id == TapAndHold::timerId) hold();
    else if (id == editLabelTimerId) editLabelAfterTap();
    else return false;
    return true;
}

LRESULT ListViewControl::ownMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_RBUTTONDOWN:
        if (std::optional<int> index = pressAt(point)) selectAt(*index);
        return 0;
    case WM_RBUTTONUP: notifyItem(NM_RCLICK, layout().itemAt(point, first_), point); return 0;
    case WM_SIZE: keepScrollInRange(); return 0;
    case WM_STYLECHANGED:
        if (wParam == WPARAM(GWL_STYLE)) keepScrollInRange();
        invalidate();
        return 0;
    case destroyEditorMessage: editor_.reset(); return 0;
    case WM_DESTROY:
        editor_.reset();
        deleteAll();
        break;
    }
    if (message >= LVM_FIRST && message < LVM_FIRST + 0x100) return listMessage(message, wParam, lParam);
    return Control::ownMessage(message, wParam, lParam);
}

LRESULT ListViewControl::listMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    int index = int(wParam);
    if (std::optional<LRESULT> result = itemMessage(message, index, lParam)) return *result;
    if (std::optional<LRESULT> result = stateMessage(message, index, lParam)) return *result;
    if (std::optional<LRESULT> result = columnMessage(message, wParam, lParam)) return *result;
    return viewMessage(message, index, lParam).value_or(0);
}

std::optional<LRESULT> ListViewControl::itemMessage(UINT message, int index, LPARAM lParam) {
    auto* item = reinterpret_cast<LVITEMW*>(lParam);
    switch (message) {
    case LVM_INSERTITEMW: return item ? insertItem(*item) : -1;
    case LVM_SETITEMW: return item ? setItem(*item) : FALSE;
    case LVM_GETITEMW: return item ? getItem(*item) : FALSE;
    case LVM_SETITEMTEXTW: return item && model_.valid(index) ? setItemText(index, *item) : FALSE;
    case LVM_GETITEMTEXTW: return item && model_.valid(index) ? getItemText(index, *item) : 0;
    case LVM_GETITEMCOUNT: return model_.count();
    case LVM_DELETEITEM: return deleteItem(index);
    case LVM_DELETEALLITEMS: deleteAll(); return TRUE;
    case LVM_SORTITEMS: return sortItems(LPARAM(index), reinterpret_cast<PFNLVCOMPARE>(lParam));
    case LVM_FINDITEMW: return lParam ? findItem(index, *reinterpret_cast<const LVFINDINFOW*>(lParam)) : -1;
    }
    return std::nullopt;
}

std::optional<LRESULT> ListViewControl::stateMessage(UINT message, int index, LPARAM lParam) {
    switch (message) {
    case LVM_GETNEXTITEM: return model_.nextItem(index, UINT(LOWORD(lParam)));
    case LVM_SETITEMSTATE: {
        if (!lParam) return FALSE;
        auto& item = *reinterpret_cast<const LVITEMW*>(lParam);
        if (index != -1 && !model_.valid(index)) return FALSE;
        return setState(index, item.state, item.stateMask);
    }
    case LVM_GETITEMSTATE: return model_.valid(index) ? LRESULT(model_.item(index).state & UINT(lParam)) : 0;
    case LVM_GETSELECTEDCOUNT: {
        int count = 0;
        for (int i = model_.nextItem(-1, LVNI_SELECTED); i >= 0; i = model_.nextItem(i, LVNI_SELECTED)) ++count;
        return count;
    }
    }
    return std::nullopt;
}

std::optional<LRESULT> ListViewControl::columnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    int index = int(wParam);
    bool known = index >= 0 && size_t(index) < columns_.size();
    switch (message) {
    case LVM_INSERTCOLUMNW: return lParam ? insertColumn(index, *reinterpret_cast<const LVCOLUMNW*>(lParam)) : -1;
    case LVM_GETCOLUMNWIDTH: return known ? columns_[size_t(index)].width : 0;
    case LVM_SETCOLUMNWIDTH:
        if (!known) return FALSE;
        columns_[size_t(index)].width = int(LOWORD(lParam));
        keepScrollInRange();
        invalidate();
        return TRUE;
    case LVM_SETIMAGELIST: return setImageList(wParam, reinterpret_cast<HIMAGELIST>(lParam));
    case LVM_GETIMAGELIST: return LRESULT(wParam == LVSIL_SMALL ? smallImages_ : wParam == LVSIL_NORMAL ? normalImages_ : nullptr);
    case LVM_GETEXTENDEDLISTVIEWSTYLE: return extendedStyle_;
    case LVM_SETEXTENDEDLISTVIEWSTYLE: return setExtendedStyle(wParam ? DWORD(wParam) : ~DWORD(0), DWORD(lParam));
    }
    return std::nullopt;
}

std::optional<LRESULT> ListViewControl::viewMessage(UINT message, int index, LPARAM lParam) {
    switch (message) {
    case LVM_ENSUREVISIBLE:
        if (!model_.valid(index)) return FALSE;
        ensureVisible(index, lParam != 0);
        return TRUE;
    case LVM_EDITLABELW: return LRESULT(editLabel(index));
    case LVM_GETEDITCONTROL: return LRESULT(editor_ ? editor_->window() : nullptr);
    case LVM_CANCELEDITLABEL: endLabelEdit(false); return 0;
    case LVM_GETTOPINDEX: return first_;
    case LVM_GETCOUNTPERPAGE: return layout().itemsPerPage();
    case LVM_GETITEMRECT: return itemRect(index, reinterpret_cast<RECT*>(lParam));
    case LVM_HITTEST: return lParam ? hitTest(*reinterpret_cast<LVHITTESTINFO*>(lParam)) : -1;
    }
    return std::nullopt;
}

LRESULT ListViewControl::setItemText(int index, LVITEMW item) {
    item.iItem = index;
    item.mask = LVIF_TEXT;
    return setItem(item);
}

LRESULT ListViewControl::getItemText(int index, LVITEMW& item) const {
    const std::u16string& text = model_.item(index).subItemText(item.iSubItem);
    copyToBuffer(text, item.pszText, size_t(std::max(0, item.cchTextMax)));
    return LRESULT(std::min<size_t>(text.size(), size_t(std::max(0, item.cchTextMax - 1))));
}

LRESULT ListViewControl::setExtendedStyle(DWORD mask, DWORD value) {
    DWORD previous = extendedStyle_;
    extendedStyle_ = (extendedStyle_ & ~mask) | (value & mask);
    invalidate();
    return previous;
}

// The rectangle's left names the part wanted (LVIR_BOUNDS, ...).
LRESULT ListViewControl::itemRect(int index, RECT* rect) const {
    std::optional<RECT> part = rect && model_.valid(index) ? itemPart(index, rect->left) : std::nullopt;
    if (part) *rect = *part;
    return part.has_value();
}

LRESULT ListViewControl::hitTest(LVHITTESTINFO& hit) const {
    hit.iItem = layout().itemAt(hit.pt, first_);
    hit.flags = hit.iItem >= 0 ? LVHT_ONITEMLABEL : LVHT_NOWHERE;
    return hit.iItem;
}

LRESULT ListViewControl::insertItem(const LVITEMW& request) {
    if (request.iSubItem != 0) return -1;
    applyStyle();
    ListViewItem item;
    if (request.mask & LVIF_TEXT) item.text = textOf(request.pszText);
    if (request.mask & LVIF_IMAGE) item.image = request.iImage;
    if (request.mask & LVIF_PARAM) item.param = request.lParam;
    if (request.mask & LVIF_STATE) item.state = request.state & request.stateMask;
    int index = model_.insert(std::move(item), request.iItem);
    notifyList(LVN_INSERTITEM, index);
    if (!IsWindow(window()) || !model_.valid(index)) return index;
    if (cachedColumnWidth_ >= 0) {
        cachedColumnWidth_ = std::max(cachedColumnWidth_, textWidth(model_.item(index).text) + iconWidth() + 8);
    }
    RECT area = layout().itemsArea();
    RECT placed = layout().itemRect(index, first_, scrollX_);
    RECT shown;
    // Items inserted out of sight leave the picture as it is, bar the scroll bar.
    if (IntersectRect(&shown, &area, &placed) || layout().scrolls()) invalidate();
    return index;
}

void ListViewControl::focusChanged(bool gained) {
    Control::focusChanged(gained);
    notify(gained ? NM_SETFOCUS : NM_KILLFOCUS);
}

LRESULT ListViewControl::setItem(const LVITEMW& request) {
    if (!model_.valid(request.iItem)) return FALSE;
    if (request.mask & LVIF_TEXT) {
        model_.setText(request.iItem, request.iSubItem, textOf(request.pszText));
        // Only labels set the list column's width; sub-item texts would otherwise make every
        // row of a long listing measure all labels again.
        if (request.iSubItem == 0) cachedColumnWidth_ = -1;
    }
    if (request.iSubItem == 0 && request.mask & LVIF_IMAGE) model_.setImage(request.iItem, request.iImage);
    if (request.iSubItem == 0 && request.mask & LVIF_PARAM) model_.setParam(request.iItem, request.lParam);
    if (request.iSubItem == 0 && request.mask & LVIF_STATE) setState(request.iItem, request.state, request.stateMask);
    invalidate();
    return TRUE;
}

LRESULT ListViewControl::getItem(LVITEMW& request) const {
    if (!model_.valid(request.iItem)) return FALSE;
    const ListViewItem& item = model_.item(request.iItem);
    if (request.mask & LVIF_TEXT) copyToBuffer(item.subItemText(request.iSubItem), request.pszText, size_t(std::max(0, request.cchTextMax)));
    if (request.mask & LVIF_IMAGE) request.iImage = item.image;
    if (request.mask & LVIF_PARAM) request.lParam = item.param;
    if (request.mask & LVIF_STATE) request.state = item.state & request.stateMask;
    return TRUE;
}

LRESULT ListViewControl::insertColumn(int index, const LVCOLUMNW& request) {
    Column column;
    if (request.mask & LVCF_TEXT) column.text = textOf(request.pszText);
    if (request.mask & LVCF_WIDTH) column.width = request.cx;
    if (request.mask & LVCF_FMT) column.format = request.fmt;
    size_t at = std::min(size_t(std::max(0, index)), columns_.size());
    columns_.insert(columns_.begin() + long(at), std::move(column));
    invalidate();
    return LRESULT(at);
}

LRESULT ListViewControl::findItem(int start, const LVFINDINFOW& find) const {
    bool wrap = find.flags & LVFI_WRAP;
    if (find.flags & LVFI_PARAM) return model_.findParam(start, find.lParam, wrap);
    if (!(find.flags & (LVFI_STRING | LVFI_PARTIAL)) || !find.psz) return -1;
    return model_.findText(start, utf16View(find.psz), find.flags & LVFI_PARTIAL, wrap);
}

LRESULT ListViewControl::setImageList(WPARAM which, HIMAGELIST list) {
    HIMAGELIST& slot = which == LVSIL_SMALL ? smallImages_ : normalImages_;
    if (which != LVSIL_SMALL && which != LVSIL_NORMAL) return 0;
    HIMAGELIST previous = slot;
    slot = list;
    cachedColumnWidth_ = -1;
    invalidate();
    return LRESULT(previous);
}

// Win32 offers the change to every item it is made to, even one it leaves as it is.
bool ListViewControl::setState(int index, UINT state, UINT mask) {
    std::vector<ItemStateChange> changes = model_.stateChanges(index, state, mask);
    invalidate();
    if (index == -1) {
        bool accepted = true;
        size_t next = 0;
        for (int i = 0; i < model_.count(); ++i) {
            UINT held = model_.item(i).state;
            bool changed = next < changes.size() && changes[next].index == i;
            accepted = offerChange(changed ? changes[next++] : ItemStateChange{i, held, held}) && accepted;
            if (!IsWindow(window())) return false;
        }
        return accepted;
    }
    // The item's own change is offered first; the other items are released before it is made.
    UINT held = model_.item(index).state;
    ItemStateChange own{index, held, held};
    if (!changes.empty() && changes.back().index == index) {
        own = changes.back();
        changes.pop_back();
    }
    if (notifyList(LVN_ITEMCHANGING, index, own, LVIF_STATE) || !IsWindow(window())) return false;
    for (const ItemStateChange& change : changes) {
        offerChange(change);
        if (!IsWindow(window())) return false;
    }
    madeChange(own);
    return true;
}

bool ListViewControl::offerChange(const ItemStateChange& change) {
    if (notifyList(LVN_ITEMCHANGING, change.index, change, LVIF_STATE) || !IsWindow(window())) return false;
    madeChange(change);
    return true;
}

void ListViewControl::madeChange(const ItemStateChange& change) {
    if (change.oldState == change.newState || !model_.valid(change.index)) return;
    model_.apply(change);
    notifyList(LVN_ITEMCHANGED, change.index, change, LVIF_STATE);
}

LRESULT ListViewControl::notifyList(UINT code, int index, const ItemStateChange& change, UINT changed) {
    NMLISTVIEW info{};
    info.hdr.code = code;
    info.iItem = index;
    info.uNewState = change.newState;
    info.uOldState = change.oldState;
    info.uChanged = changed;
    info.lParam = model_.valid(index) ? model_.item(index).param : 0;
    return notify(info.hdr);
}

// The item loses its focus and selection, as the parent hears, before it goes.
bool ListViewControl::deleteItem(int index) {
    if (!model_.valid(index)) return false;
    setState(index, 0, LVIS_SELECTED | LVIS_FOCUSED);
    if (!IsWindow(window()) || !model_.valid(index)) return false;
    notifyList(LVN_DELETEITEM, index);
    if (!IsWindow(window()) || !model_.erase(index)) return false;
    cachedColumnWidth_ = -1;
    scrollTo(first_);
    invalidate();
    return true;
}

void ListViewControl::deleteAll() {
    cancelLabelEditTimer();
    endLabelEdit(false);
    bool each = notifyList(LVN_DELETEALLITEMS, -1) == 0;
    for (int index = model_.count() - 1; each && index >= 0 && IsWindow(window()); --index)
        notifyList(LVN_DELETEITEM, index);
    model_.clear();
    first_ = 0;
    cachedColumnWidth_ = -1;
    invalidate();
}

LRESULT ListViewControl::sortItems(LPARAM context, PFNLVCOMPARE compare) {
    if (!compare) return FALSE;
    endLabelEdit(true);
    model_.sort([context, compare](LPARAM a, LPARAM b) { return compare(a, b, context); });
    invalidate();
    return TRUE;
}

// ---- Stylus and keys ----

// Ends a label edit and takes the focus; the item under the point, or nothing when the point
// is on a scroll bar.
std::optional<int> ListViewControl::pressAt(POINT point) {
    cancelLabelEditTimer();
    if (editor_) endLabelEdit(true);
    SetFocus(window());
    ListViewLayout current = layout();
    if (barAt(point, current)) return std::nullopt;
    return current.itemAt(point, first_);
}

void ListViewControl::selectAt(int index) {
    if (index < 0) setState(-1, 0, LVIS_SELECTED);
    else moveFocusTo(index);
}

bool ListViewControl::penDown(const PenEvent& pen) {
    std::optional<int> index = pressAt(pen.at);
    if (!index) return pressScrollBar(pen.at);
    bool wasCurrent = *index >= 0 && model_.item(*index).state & LVIS_SELECTED && model_.focused() == *index;
    pendingTap_ = {*index, wasCurrent, pen.at};
    selectAt(*index);
    gesture_.down(pen.at);
    return true;
}

bool ListViewControl::penDoubleTap(const PenEvent& pen) {
    if (barAt(pen.at, layout())) return penDown(pen);
    cancelLabelEditTimer();
    SetFocus(window());
    notifyItem(NM_DBLCLK, layout().itemAt(pen.at, first_), pen.at);
    return false;
}

void ListViewControl::penMove(const PenEvent& pen) {
    if (barPen_.dragging()) scrollBarTo(heldBar_, barPen_.drag(barParts(heldBar_, layout()), pen.at));
    else gesture_.move(pen.at);
}

void ListViewControl::penUp(const PenEvent&) {
    if (barPen_.dragging()) barPen_.release();
    else if (gesture_.up()) click(pendingTap_);
}

void ListViewControl::captureLost() {
    barPen_.release();
    gesture_.cancel();
}

void ListViewControl::hold() {
    if (std::optional<POINT> at = gesture_.held()) notifyItem(NM_RCLICK, pendingTap_.index, *at);
}

// Tapping the label of the item that was already current edits it, once the double-tap time
// has passed without the second tap of a double tap.
void ListViewControl::click(const PendingTap& tap) {
    notifyItem(NM_CLICK, tap.index, tap.at);
    if (!tap.wasCurrent || !(style() & LVS_EDITLABELS) || !model_.valid(tap.index)) return;
    RECT label = layout().itemRect(tap.index, first_, scrollX_);
    label.left += iconWidth();
    if (!PtInRect(&label, tap.at)) return;
    labelEditIndex_ = tap.index;
    SetTimer(window(), editLabelTimerId, GetDoubleClickTime(), nullptr);
}

void ListViewControl::editLabelAfterTap() {
    int index = labelEditIndex_;
    cancelLabelEditTimer();
    if (index >= 0 && model_.focused() == index) editLabel(index);
}

void ListViewControl::cancelLabelEditTimer() {
    if (labelEditIndex_ < 0) return;
    KillTimer(window(), editLabelTimerId);
    labelEditIndex_ = -1;
}

// ---- Scroll bars ----

std::optional<ListViewControl::Bar> ListViewControl::barAt(POINT point, const ListViewLayout& current) const {
    RECT items = current.scrollBarRect();
    RECT sideways = current.sidewaysBarRect();
    if (current.scrolls() && PtInRect(&items, point)) return Bar::items;
    if (current.scrollsSideways() && PtInRect(&sideways, point)) return Bar::sideways;
    return std::nullopt;
}

// The items bar counts rows (details) or columns (list); the sideways bar counts pixels.
ScrollBarParts ListViewControl::barParts(Bar bar, const ListViewLayout& current) const {
    if (bar == Bar::sideways) {
        RECT area = current.itemsArea();
        return ScrollBarParts(current.sidewaysBarRect(), false, scrollX_, area.right - area.left, columnsWidth());
    }
    return ScrollBarParts(current.scrollBarRect(), report(), current.scrollUnits(first_),
                          current.scrollUnits(current.itemsPerPage()), current.scrollUnitCount());
}

void ListViewControl::scrollBarTo(Bar bar, int position) {
    if (bar == Bar::sideways) scrollSideways(position);
    else scrollTo(report() ? position : position * layout().rowsPerColumn());
}

// The line is a row, a column or a character's width.
bool ListViewControl::pressScrollBar(POINT point) {
    ListViewLayout current = layout();
    std::optional<Bar> bar = barAt(point, current);
    if (!bar) return false;
    heldBar_ = *bar;
    int line = *bar == Bar::sideways ? sidewaysLine() : 1;
    if (std::optional<int> to = barPen_.press(barParts(*bar, current), point, line)) scrollBarTo(*bar, *to);
    return barPen_.dragging();
}

int ListViewControl::sidewaysLine() const {
    return std::max<int>(1, fontMetrics().tmAveCharWidth);
}

void ListViewControl::scrollSideways(int x) {
    int clamped = std::clamp(x, 0, layout().lastScrollX());
    if (clamped == scrollX_) return;
    scrollX_ = clamped;
    if (editor_) endLabelEdit(true);
    invalidate();
}

void ListViewControl::keepScrollInRange() {
    scrollTo(first_);
    scrollSideways(scrollX_);
}

// Any key, or the focus going, ends the wait to edit the label a tap chose.
bool ListViewControl::keyDown(WPARAM virtualKey, bool alt) {
    cancelLabelEditTimer();
    return !alt && key(virtualKey);
}

void ListViewControl::focusChanged(bool gained) {
    if (!gained) cancelLabelEditTimer();
    invalidate();
}

bool ListViewControl::character(char16_t typed) {
    cancelLabelEditTimer();
    if (typed < u' ' || model_.count() == 0) return false;
    DWORD now = GetTickCount();
    if (typedPrefix_.empty() || now - lastTypedAt_ >= typingPause) typedPrefix_.clear();
    lastTypedAt_ = now;
    typedPrefix_ += typed;
    // A first letter looks past the current item, so typing it again steps through its items.
    int focus = model_.focused();
    int after = typedPrefix_.size() > 1 ? focus - 1 : focus;
    int found = model_.findText(after, typedPrefix_, true, true);
    if (found >= 0) moveFocusTo(found);
    return true;
}

bool ListViewControl::key(WPARAM virtualKey) {
    NMLVKEYDOWN keyInfo{};
    keyInfo.wVKey = WORD(virtualKey);
    keyInfo.hdr.code = LVN_KEYDOWN;
    notify(keyInfo.hdr);
    if (!IsWindow(window())) return true;
    int focus = model_.focused();
    if (report() && (virtualKey == VK_LEFT || virtualKey == VK_RIGHT)) {
        scrollSideways(scrollX_ + (virtualKey == VK_LEFT ? -sidewaysLine() : sidewaysLine()));
        return true;
    }
    if (virtualKey == VK_F2) {
        if (style() & LVS_EDITLABELS && focus >= 0) editLabel(focus);
        return true;
    }
    std::optional<int> target = layout().keyTarget(virtualKey, focus);
    if (target && *target >= 0) moveFocusTo(*target);
    return target.has_value();
}

void ListViewControl::moveFocusTo(int index) {
    if (!(style() & LVS_SINGLESEL)) setState(-1, 0, LVIS_SELECTED);
    setState(index, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
    ensureVisible(index, false);
}

void ListViewControl::notifyItem(UINT code, int index, POINT at) {
    NMITEMACTIVATE info{};
    info.iItem = index;
    info.ptAction = at;
    info.hdr.code = code;
    notify(info.hdr);
}

void ListViewControl::scrollTo(int first) {
    int clamped = layout().clampFirst(first);
    if (clamped == first_) return;
    first_ = clamped;
    invalidate();
}

void ListViewControl::ensureVisible(int index, bool partial) {
    scrollTo(layout().firstShowing(index, first_, partial));
}

// ---- Label editing ----

HWND ListViewControl::editLabel(int index) {
    endLabelEdit(true);
    if (!model_.valid(index)) return nullptr;
    ensureVisible(index, false);
    NMLVDISPINFOW info{};
    info.item.iItem = index;
    info.item.mask = LVIF_TEXT | LVIF_PARAM;
    std::u16string text = model_.item(index).text;
    info.item.pszText = text.data();
    info.item.lParam = model_.item(index).param;
    info.hdr.code = LVN_BEGINLABELEDITW;
    if (notify(info.hdr) || !IsWindow(window()) || !model_.valid(index)) return nullptr;
    RECT rect = layout().itemRect(index, first_, scrollX_);
    rect.left += iconWidth();
    if (report() && !columns_.empty()) rect.right = std::min<LONG>(rect.right, rect.left + columns_[0].width - iconWidth());
    rect.right = std::max<LONG>(rect.right, rect.left + 40);
    InflateRect(&rect, 0, 1);
    model_.beginEdit(index);
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(window(), WM_GETFONT, 0, 0));
    editor_ = std::make_unique<LabelEditor>(window(), rect, model_.item(index).text, font,
                                            [this](std::optional<std::u16string> edited) {
                                                labelEdited(model_.editing(), std::move(edited));
                                            });
    return editor_->window();
}

void ListViewControl::endLabelEdit(bool keep) {
    if (!editor_) return;
    if (keep) editor_->commit();
    else editor_->cancel();
    editor_.reset();
}

// The edit box goes away after this message; the parent may rebuild the list meanwhile.
void ListViewControl::labelEdited(int index, std::optional<std::u16string> text) {
    model_.endEdit();
    PostMessageW(window(), destroyEditorMessage, 0, 0);
    NMLVDISPINFOW info{};
    info.item.iItem = index;
    info.item.mask = LVIF_TEXT;
    info.item.pszText = text ? text->data() : nullptr;
    info.hdr.code = LVN_ENDLABELEDITW;
    bool accepted = notify(info.hdr) != 0;
    if (!IsWindow(window())) return;
    if (accepted && text && model_.valid(index)) model_.setText(index, 0, *text);
    SetFocus(window());
    invalidate();
}

// ---- Drawing ----

void ListViewControl::draw(HDC dc, const RECT& client) const {
    StylePainter::fill(dc, client, StylePainter::windowColor);
    ListViewLayout current = layout();
    if (report() && !(style() & LVS_NOCOLUMNHEADER)) drawHeader(dc, client);
    RECT area = current.itemsArea();
    SaveDC(dc);
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    int shown = current.itemsPerPage() + (report() ? 1 : current.rowsPerColumn());
    for (int index = first_; index < std::min(model_.count(), first_ + shown); ++index)
        drawItem(dc, index, current.itemRect(index, first_, scrollX_));
    RestoreDC(dc, -1);
    if (current.scrolls()) StylePainter::scrollBar(dc, barParts(Bar::items, current));
    if (!current.scrollsSideways()) return;
    StylePainter::scrollBar(dc, barParts(Bar::sideways, current));
    RECT corner{area.right, area.bottom, client.right, client.bottom};
    StylePainter::fill(dc, corner, StylePainter::faceColor);
}

// The header scrolls sideways with the items below it.
void ListViewControl::drawHeader(HDC dc, const RECT& client) const {
    int left = client.left - scrollX_;
    int height = layout().itemsArea().top - client.top;
    for (const Column& column : columns_) {
        RECT cell{left, client.top, left + column.width, client.top + height};
        StylePainter::headerItem(dc, cell, column.text, alignment(column.format));
        left += column.width;
    }
    if (left < client.right) StylePainter::headerItem(dc, {left, client.top, client.right, client.top + height}, u"", 0);
}

ListViewControl::Mark ListViewControl::markOf(int index) const {
    if (!(model_.item(index).state & LVIS_SELECTED)) return Mark::none;
    if (focused() || (editor_ && model_.editing() == index)) return Mark::active;
    return style() & LVS_SHOWSELALWAYS ? Mark::inactive : Mark::none;
}

void ListViewControl::drawItem(HDC dc, int index, const RECT& rect) const {
    const ListViewItem& item = model_.item(index);
    Mark mark = markOf(index);
    if (smallImages_) {
        int cx = 0;
        int cy = 0;
        ImageList_GetIconSize(smallImages_, &cx, &cy);
        ImageList_Draw(smallImages_, item.image, dc, rect.left + 1, rect.top + (rect.bottom - rect.top - cy) / 2, ILD_NORMAL);
    }
    RECT label = labelRect(index, rect);
    if (report() && !columns_.empty()) drawReportCells(dc, item, rect, mark);
    else if (mark == Mark::inactive) StylePainter::inactiveListRow(dc, label, item.text);
    else StylePainter::listRow(dc, label, item.text, mark == Mark::active, true);
    if (model_.focused() == index && focused()) StylePainter::focusRect(dc, label);
}

void ListViewControl::drawReportCells(HDC dc, const ListViewItem& item, const RECT& row, Mark mark) const {
    bool fullRow = extendedStyle_ & LVS_EX_FULLROWSELECT;
    int left = row.left;
    for (size_t index = 0; index < columns_.size(); ++index) {
        const Column& column = columns_[index];
        RECT cell{left + (index == 0 ? iconWidth() : 0), row.top, left + column.width, row.bottom};
        left += column.width;
        bool highlighted = mark != Mark::none && (index == 0 || fullRow);
        bool active = highlighted && mark == Mark::active;
        if (highlighted) StylePainter::fill(dc, cell, active ? StylePainter::highlightColor : StylePainter::faceColor);
        RECT textRect{cell.left + 2, cell.top, cell.right - 2, cell.bottom};
        COLORREF color = active ? StylePainter::highlightTextColor : StylePainter::textColor;
        StylePainter::drawLabel(dc, textRect, item.subItemText(int(index)),
                                alignment(column.format) | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS, color);
    }
}

}  // namespace vlt::controls
