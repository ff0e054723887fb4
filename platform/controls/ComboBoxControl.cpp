#include "controls/ComboBoxControl.h"

#include "controls/ComboDropList.h"
#include "controls/StylePainter.h"
#include "controls/WindowText.h"
#include "runtime/TextBuffer.h"

#include <commctrl.h>

#include <algorithm>

namespace vlt::controls {

namespace {

constexpr int editId = 1001;

}  // namespace

ComboBoxControl::ComboBoxControl(HWND window, const CREATESTRUCTW& create)
    : Control(window), droppedHeight_(create.cy) {
    entries_.setSorting(DWORD(create.style) & CBS_SORT ? ListViewModel::Sorting::ascending : ListViewModel::Sorting::none);
    entries_.setSingleSelection(true);
    if ((DWORD(create.style) & 3) == CBS_DROPDOWN) {
        DWORD disabled = DWORD(create.style) & WS_DISABLED;
        edit_ = CreateWindowExW(0, u"EDIT", u"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | disabled, 0, 0, 0, 0, window,
                                reinterpret_cast<HMENU>(uintptr_t(editId)), create.hInstance, nullptr);
    }
}

ComboBoxControl::~ComboBoxControl() {
    if (dropDown_ && IsWindow(dropDown_)) DestroyWindow(dropDown_);
}

ComboBoxControl* ComboBoxControl::of(HWND window) {
    if (!IsWindow(window) || GetWindowLongPtrW(window, GWL_WNDPROC) != LONG_PTR(&controlProc<ComboBoxControl>))
        return nullptr;
    return reinterpret_cast<ComboBoxControl*>(GetWindowLongPtrW(window, 0));
}

int ComboBoxControl::itemHeight() const {
    return std::max<int>(fontMetrics().tmHeight, 8) + 2;
}

int ComboBoxControl::fieldHeight() const {
    return itemHeight() + 4;
}

RECT ComboBoxControl::buttonRect() const {
    RECT client;
    GetClientRect(window(), &client);
    return {client.right - StylePainter::comboButtonWidth - 2, client.top + 2, client.right - 2, client.bottom - 2};
}

// The window keeps the field's height; a height it is given is the dropped list's.
void ComboBoxControl::fitHeight() {
    RECT rect;
    GetWindowRect(window(), &rect);
    if (!resizing_ && rect.bottom - rect.top != fieldHeight()) {
        droppedHeight_ = rect.bottom - rect.top;
        resizeToField();
    }
    layoutEdit();
}

void ComboBoxControl::resizeToField() {
    RECT rect;
    GetWindowRect(window(), &rect);
    resizing_ = true;
    SetWindowPos(window(), nullptr, 0, 0, rect.right - rect.left, fieldHeight(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    resizing_ = false;
}

void ComboBoxControl::layoutEdit() {
    if (!edit_) return;
    RECT client;
    GetClientRect(window(), &client);
    RECT button = buttonRect();
    MoveWindow(edit_, 3, 3, std::max<int>(0, button.left - 4), std::max<int>(0, client.bottom - 6), TRUE);
}

LRESULT ComboBoxControl::dialogCode() const {
    return dropDown_ ? DLGC_WANTALLKEYS : DLGC_WANTARROWS | DLGC_WANTCHARS;
}

bool ComboBoxControl::penDown(const PenEvent& pen) {
    RECT button = buttonRect();
    bool onButton = PtInRect(&button, pen.at);
    if (!holdsFocus(GetFocus())) SetFocus(window());
    if (onButton || !edit_) showDropDown(!dropDown_);
    return false;
}

void ComboBoxControl::focusChanged(bool gained) {
    if (gained && edit_) SetFocus(edit_);
    invalidate();
    noticeFocus();
}

LRESULT ComboBoxControl::ownMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE: fitHeight(); return 0;
    case WM_SETFONT:
        if (edit_) SendMessageW(edit_, WM_SETFONT, wParam, lParam);
        Control::ownMessage(message, wParam, lParam);
        resizeToField();
        layoutEdit();
        return 0;
    case WM_ENABLE:
        if (edit_) EnableWindow(edit_, BOOL(wParam));
        break;
    case WM_COMMAND:
        if (LOWORD(wParam) == editId) editNotice(HIWORD(wParam));
        return 0;
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: return textMessage(message, wParam, lParam);
    }
    if (message >= CB_GETEDITSEL && message <= CB_FINDSTRINGEXACT) return listMessage(message, wParam, lParam);
    return Control::ownMessage(message, wParam, lParam);
}

// The edit's changes are the combo's, bar those a program makes; its focus moves are the combo's when they cross out.
void ComboBoxControl::editNotice(UINT code) {
    if (code == EN_CHANGE && !settingField_) notifyCommand(CBN_EDITCHANGE);
    if (code == EN_UPDATE && !settingField_) notifyCommand(CBN_EDITUPDATE);
    if (code == EN_SETFOCUS || code == EN_KILLFOCUS) noticeFocus();
}

// The combo and its edit are one stop for the dialog: it hears when the focus comes in from
// another window and when it leaves for one, not when it moves between the two.
void ComboBoxControl::noticeFocus() {
    bool inside = holdsFocus(GetFocus());
    if (inside == hasFocus_) return;
    hasFocus_ = inside;
    notifyCommand(inside ? CBN_SETFOCUS : CBN_KILLFOCUS);
}

int ComboBoxControl::selection() const {
    return entries_.nextItem(-1, LVNI_SELECTED);
}

LRESULT ComboBoxControl::listMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (std::optional<LRESULT> result = entryMessage(message, int(wParam), lParam)) return *result;
    return fieldMessage(message, wParam, lParam);
}

std::optional<LRESULT> ComboBoxControl::entryMessage(UINT message, int index, LPARAM lParam) {
    switch (message) {
    case CB_ADDSTRING: return repaintWith(entries_.insert(ListViewItem{textOf(lParam)}, entries_.count()));
    case CB_INSERTSTRING: return repaintWith(insertAt(index, lParam));
    case CB_DELETESTRING: return entries_.erase(index) ? entries_.count() : CB_ERR;
    case CB_RESETCONTENT: entries_.clear(); return repaintWith(CB_OKAY);
    case CB_GETCOUNT: return entries_.count();
    case CB_GETCURSEL: return selection();
    case CB_SETCURSEL: {
        LRESULT result = choose(index);
        showSelectionText();
        return repaintWith(result);
    }
    case CB_GETLBTEXT: return copyEntry(index, reinterpret_cast<LPWSTR>(lParam));
    case CB_GETLBTEXTLEN: return copyEntry(index, nullptr);
    case CB_FINDSTRING: return find(index, lParam, true);
    case CB_FINDSTRINGEXACT: return find(index, lParam, false);
    case CB_SELECTSTRING: {
        int found = find(index, lParam, true);
        if (found >= 0) select(found, false);
        return found;
    }
    case CB_GETITEMDATA: return entries_.valid(index) ? entries_.item(index).param : CB_ERR;
    case CB_SETITEMDATA:
        if (!entries_.valid(index)) return CB_ERR;
        entries_.setParam(index, lParam);
        return TRUE;
    }
    return std::nullopt;
}

LRESULT ComboBoxControl::fieldMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case CB_SHOWDROPDOWN: showDropDown(wParam != 0); return TRUE;
    case CB_GETDROPPEDSTATE: return dropDown_ != nullptr;
    case CB_LIMITTEXT: return edit_ ? SendMessageW(edit_, EM_LIMITTEXT, wParam, 0) : TRUE;
    case CB_GETEDITSEL: return edit_ ? SendMessageW(edit_, EM_GETSEL, wParam, lParam) : CB_ERR;
    case CB_SETEDITSEL: return edit_ ? SendMessageW(edit_, EM_SETSEL, LOWORD(lParam), HIWORD(lParam)) : CB_ERR;
    }
    return CB_ERR;
}

LRESULT ComboBoxControl::repaintWith(LRESULT result) {
    invalidate();
    return result;
}

// -1 is the end; the sorting does not move an entry placed so.
LRESULT ComboBoxControl::insertAt(int index, LPARAM text) {
    if (index == -1) index = entries_.count();
    if (index < 0 || index > entries_.count()) return CB_ERR;
    return entries_.place(ListViewItem{textOf(text)}, index);
}

LRESULT ComboBoxControl::choose(int index) {
    if (!entries_.valid(index)) {
        entries_.setState(-1, 0, LVIS_SELECTED);
        return CB_ERR;
    }
    entries_.setState(index, LVIS_SELECTED, LVIS_SELECTED);
    return index;
}

int ComboBoxControl::find(int start, LPARAM text, bool prefix) const {
    return entries_.findText(start, textOf(text), prefix, true);
}

LRESULT ComboBoxControl::copyEntry(int index, LPWSTR buffer) const {
    if (!entries_.valid(index)) return CB_ERR;
    const std::u16string& text = entries_.item(index).text;
    // CB_GETLBTEXT trusts the buffer to hold the whole entry.
    copyToBuffer(text, buffer, text.size() + 1);
    return LRESULT(text.size());
}

// Only typing is an edit change: text set by WM_SETTEXT or a choice of entry is not reported.
LRESULT ComboBoxControl::setFieldText(LPCWSTR text) {
    settingField_ = true;
    LRESULT result = SendMessageW(edit_, WM_SETTEXT, 0, LPARAM(text));
    settingField_ = false;
    return result;
}

LRESULT ComboBoxControl::textMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (edit_ && message == WM_SETTEXT) return setFieldText(reinterpret_cast<LPCWSTR>(lParam));
    if (edit_) return SendMessageW(edit_, message, wParam, lParam);
    if (message == WM_SETTEXT) {
        int found = find(-1, lParam, false);
        if (found < 0) return CB_ERR;
        select(found, false);
        return TRUE;
    }
    return Control::ownMessage(message, wParam, lParam);
}

void ComboBoxControl::showSelectionText() {
    int index = selection();
    std::u16string text = entries_.valid(index) ? entries_.item(index).text : std::u16string();
    if (edit_) setFieldText(text.c_str());
    else Control::ownMessage(WM_SETTEXT, 0, LPARAM(text.c_str()));
    invalidate();
}

void ComboBoxControl::select(int index, bool byUser) {
    bool changed = selection() != index;
    choose(index);
    showSelectionText();
    if (byUser && changed) notifyCommand(CBN_SELCHANGE);
}

void ComboBoxControl::highlighted(int index) {
    if (dropDown_) select(index, true);
}

void ComboBoxControl::showDropDown(bool show) {
    if (show == (dropDown_ != nullptr)) return;
    if (!show) return closeDropDown(-1);
    notifyCommand(CBN_DROPDOWN);
    dropDown_ = ComboDropList::open(*this, window(), droppedHeight_ - fieldHeight());
    invalidate();
}

// The parent hears how the list ends while it is still down, then that it closed, and last of a
// tapped entry's new selection.
void ComboBoxControl::closeDropDown(int picked) {
    notifyCommand(picked >= 0 ? CBN_SELENDOK : CBN_SELENDCANCEL);
    HWND list = dropDown_;
    dropDown_ = nullptr;
    if (list && IsWindow(list)) DestroyWindow(list);
    invalidate();
    notifyCommand(CBN_CLOSEUP);
    if (picked >= 0) select(picked, true);
}

// While the list is down it owns the moving keys, Enter and Escape; F4 and Alt+Up/Down drop or
// close it, and a closed combo steps its selection with Up and Down.
ComboBoxControl::KeyUse ComboBoxControl::keyUse(WPARAM virtualKey, bool alt) const {
    bool arrow = virtualKey == VK_UP || virtualKey == VK_DOWN;
    if (virtualKey == VK_F4 || (alt && arrow)) return KeyUse::toggle;
    if (alt) return KeyUse::none;
    if (!dropDown_) return arrow ? KeyUse::step : KeyUse::none;
    switch (virtualKey) {
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_RETURN:
    case VK_ESCAPE: return KeyUse::toList;
    }
    return KeyUse::none;
}

bool ComboBoxControl::takesKey(WPARAM virtualKey, bool alt) const {
    return keyUse(virtualKey, alt) != KeyUse::none;
}

bool ComboBoxControl::keyDown(WPARAM virtualKey, bool alt) {
    int count = entries_.count();
    int current = selection();
    switch (keyUse(virtualKey, alt)) {
    case KeyUse::none: return false;
    case KeyUse::toList: SendMessageW(dropDown_, WM_KEYDOWN, virtualKey, 0); return true;
    case KeyUse::toggle:
        // Closing by key takes the highlighted entry, as Enter does.
        if (dropDown_) SendMessageW(dropDown_, WM_KEYDOWN, VK_RETURN, 0);
        else showDropDown(true);
        return true;
    case KeyUse::step:
        if (count) select(std::clamp(current + (virtualKey == VK_DOWN ? 1 : -1), 0, count - 1), true);
        return true;
    }
    return false;
}

void ComboBoxControl::draw(HDC dc, const RECT& client) const {
    bool enabled = IsWindowEnabled(window());
    StylePainter::editField(dc, client, enabled);
    StylePainter::sunkenEdge(dc, client);
    StylePainter::comboButton(dc, buttonRect(), dropDown_ != nullptr);
    if (edit_) return;
    RECT field{client.left + 3, client.top + 3, buttonRect().left - 1, client.bottom - 3};
    int index = selection();
    std::u16string_view label = entries_.valid(index) ? std::u16string_view(entries_.item(index).text) : std::u16string_view();
    StylePainter::listRow(dc, field, label, focused(), enabled);
}

}  // namespace vlt::controls
