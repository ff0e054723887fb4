#include "controls/PropertySheet.h"

#include "controls/ControlClasses.h"
#include "controls/Dialog.h"
#include "controls/DialogBuilder.h"
#include "controls/DialogNavigation.h"
#include "controls/ModalLoop.h"

#include <algorithm>
#include <cstring>

namespace vlt::controls {

constexpr DWORD devicePageSize = 40;

namespace {

constexpr int tabsId = 0x3020;
constexpr int margin = 4;
constexpr int buttonWidth = 50;
constexpr int buttonHeight = 18;
constexpr DWORD pageStyleRemoved = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | WS_BORDER |
                                   WS_DLGFRAME | DS_CENTER;

std::optional<DialogTemplate> pageTemplate(const PROPSHEETPAGEW& page) {
    if (page.dwFlags & PSP_DLGINDIRECT) return templateAt(page.hInstance, page.pResource);
    HRSRC found = FindResourceW(page.hInstance, page.pszTemplate, RT_DIALOG);
    if (!found) return std::nullopt;
    return templateAt(page.hInstance, LockResource(LoadResource(page.hInstance, found)));
}

std::u16string pageTitle(const PropertySheet::Page& page) {
    if (page.info.dwFlags & PSP_USETITLE && page.info.pszTitle && !IS_INTRESOURCE(page.info.pszTitle))
        return std::u16string(page.info.pszTitle);
    return page.dialogTemplate.title;
}

HWND makeButton(HWND parent, int id, const char16_t* text, HFONT font, DWORD kind = BS_PUSHBUTTON) {
    HWND button = CreateWindowExW(0, u"BUTTON", text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | kind, 0, 0, buttonWidth,
                                  buttonHeight, parent, reinterpret_cast<HMENU>(uintptr_t(id)), nullptr, nullptr);
    SendMessageW(button, WM_SETFONT, WPARAM(font), FALSE);
    return button;
}

}  // namespace

std::unique_ptr<PropertySheet> PropertySheet::fromHeader(const PROPSHEETHEADERW& header) {
    if (header.nPages == 0 || header.nPages > 100) return nullptr;
    auto sheet = std::make_unique<PropertySheet>();
    sheet->header_ = header;
    for (UINT i = 0; i < header.nPages; ++i) {
        Page page;
        if (header.dwFlags & PSH_PROPSHEETPAGE) {
            const auto* bytes = reinterpret_cast<const uint8_t*>(header.ppsp);
            size_t stride = std::max<size_t>(header.ppsp ? header.ppsp->dwSize : 0, sizeof(PROPSHEETPAGEW));
            if (!bytes) return nullptr;
            std::memcpy(&page.info, bytes + i * stride, std::min(stride, sizeof(PROPSHEETPAGEW)));
        } else {
            const auto* made = header.phpage ? reinterpret_cast<const PROPSHEETPAGEW*>(header.phpage[i]) : nullptr;
            if (!made) return nullptr;
            page.info = *made;
        }
        auto found = pageTemplate(page.info);
        if (!found) return nullptr;
        page.dialogTemplate = std::move(*found);
        sheet->pages_.push_back(std::move(page));
    }
    return sheet;
}

bool PropertySheet::build() {
    registerControlClasses();
    DialogTemplate frame = pages_.front().dialogTemplate;
    frame.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER;
    frame.exStyle = 0;
    frame.title = header_.pszCaption && !IS_INTRESOURCE(header_.pszCaption) ? header_.pszCaption : u"";
    frame.items.clear();
    frame.windowClass = {};
    frame.menu = {};
    for (const Page& page : pages_) {
        const RECT& units = page.dialogTemplate.unitsRect;
        frame.unitsRect.right = std::max<LONG>(frame.unitsRect.right, frame.unitsRect.left + units.right - units.left);
        frame.unitsRect.bottom = std::max<LONG>(frame.unitsRect.bottom, frame.unitsRect.top + units.bottom - units.top);
    }
    sheet_ = buildDialog(frame, {header_.hInstance, header_.hwndParent, &procedure, LPARAM(this), true});
    if (!sheet_) return false;
    HFONT font = Dialog::of(sheet_)->font();
    tabs_ = CreateWindowExW(0, WC_TABCONTROLW, u"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 10, 10, sheet_,
                            reinterpret_cast<HMENU>(uintptr_t(tabsId)), nullptr, nullptr);
    SendMessageW(tabs_, WM_SETFONT, WPARAM(font), FALSE);
    for (size_t i = 0; i < pages_.size(); ++i) {
        std::u16string title = pageTitle(pages_[i]);
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = title.data();
        SendMessageW(tabs_, TCM_INSERTITEMW, i, LPARAM(&item));
    }
    makeButton(sheet_, IDOK, u"OK", font, BS_DEFPUSHBUTTON);
    SendMessageW(sheet_, DM_SETDEFID, IDOK, 0);
    makeButton(sheet_, IDCANCEL, u"Cancel", font);
    if (!(header_.dwFlags & PSH_NOAPPLYNOW)) makeButton(sheet_, ID_PSAPPLYNOW, u"Apply", font);
    layout();
    return true;
}

// The sheet grows to hold the tab strip over the largest page and a row of buttons below.
void PropertySheet::layout() {
    RECT client;
    GetClientRect(sheet_, &client);
    RECT panel = client;
    SendMessageW(tabs_, TCM_ADJUSTRECT, TRUE, LPARAM(&panel));
    int tabsWidth = panel.right - panel.left;
    int tabsHeight = panel.bottom - panel.top;
    int width = tabsWidth + 2 * margin;
    int height = tabsHeight + 3 * margin + buttonHeight;
    centreWithClientSize(sheet_, {width, height});
    MoveWindow(tabs_, margin, margin, tabsWidth, tabsHeight, FALSE);
    int right = width - margin;
    int top = height - margin - buttonHeight;
    for (int id : {ID_PSAPPLYNOW, IDCANCEL, IDOK}) {
        HWND button = GetDlgItem(sheet_, id);
        if (!button) continue;
        MoveWindow(button, right - buttonWidth, top, buttonWidth, buttonHeight, FALSE);
        right -= buttonWidth + margin;
    }
}

bool PropertySheet::showPage(int index) {
    Page& page = pages_[size_t(index)];
    bool onStrip = GetFocus() == tabs_;
    if (!page.window) {
        DialogRequest request{page.info.hInstance, sheet_, page.info.pfnDlgProc, LPARAM(&page.info),
                              false, WS_CHILD | DS_CONTROL, pageStyleRemoved};
        page.window = buildDialog(page.dialogTemplate, request);
        if (!page.window) return false;
    }
    RECT panel;
    GetWindowRect(tabs_, &panel);
    POINT origin{panel.left, panel.top};
    ScreenToClient(sheet_, &origin);
    RECT display{0, 0, panel.right - panel.left, panel.bottom - panel.top};
    SendMessageW(tabs_, TCM_ADJUSTRECT, FALSE, LPARAM(&display));
    MoveWindow(page.window, origin.x + display.left, origin.y + display.top, display.right - display.left,
               display.bottom - display.top, FALSE);
    if (current_ >= 0 && current_ != index && pages_[size_t(current_)].window)
        ShowWindow(pages_[size_t(current_)].window, SW_HIDE);
    current_ = index;
    SendMessageW(tabs_, TCM_SETCURSEL, WPARAM(index), 0);
    // Right behind the strip: Tab goes from the strip into the page, then to the buttons.
    SetWindowPos(page.window, tabs_, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    sendToPage(index, PSN_SETACTIVE);
    focusIntoPage(page.window, onStrip);
    return true;
}

// Keys typed after a page change go to the new page, unless the user is stepping along the tabs
// (a page made now has taken the focus for its first control).
void PropertySheet::focusIntoPage(HWND page, bool stayOnStrip) const {
    HWND focus = GetFocus();
    if (stayOnStrip) {
        if (focus != tabs_) SetFocus(tabs_);
        return;
    }
    if (focus && IsChild(page, focus)) return;
    HWND first = firstTabStop(page);
    focusControl(first ? first : tabs_);
}

// The page answers through DWL_MSGRESULT, as a dialog procedure does.
LRESULT PropertySheet::sendToPage(int index, UINT code) {
    HWND page = pages_[size_t(index)].window;
    if (!page) return 0;
    PSHNOTIFY notice{};
    notice.hdr = {sheet_, 0, code};
    SetWindowLongPtrW(page, DWL_MSGRESULT, 0);
    return SendMessageW(page, WM_NOTIFY, 0, LPARAM(&notice));
}

bool PropertySheet::leavePage() {
    return current_ < 0 || sendToPage(current_, PSN_KILLACTIVE) == 0;
}

// Every page made so far, in order; a page that answers PSNRET_INVALID keeps the sheet open.
bool PropertySheet::apply() {
    if (!leavePage()) return false;
    for (size_t i = 0; i < pages_.size(); ++i) {
        if (!pages_[i].window) continue;
        if (sendToPage(int(i), PSN_APPLY) != PSNRET_NOERROR) {
            showPage(int(i));
            return false;
        }
    }
    return true;
}

void PropertySheet::cancel() {
    if (current_ >= 0 && sendToPage(current_, PSN_QUERYCANCEL)) return;
    for (size_t i = 0; i < pages_.size(); ++i) sendToPage(int(i), PSN_RESET);
    result_ = 0;
    finished_ = true;
}

void PropertySheet::onCommand(int id) {
    switch (id) {
    case IDOK:
        if (!apply()) return;
        result_ = 1;
        finished_ = true;
        return;
    case IDCANCEL: cancel(); return;
    case ID_PSAPPLYNOW: apply(); return;
    }
}

LRESULT PropertySheet::onNotify(const NMHDR& header) {
    if (header.hwndFrom != tabs_) return 0;
    if (header.code == TCN_SELCHANGING) return leavePage() ? FALSE : TRUE;
    if (header.code == TCN_SELCHANGE) showPage(int(SendMessageW(tabs_, TCM_GETCURSEL, 0, 0)));
    return 0;
}

INT_PTR CALLBACK PropertySheet::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(window, DWL_USER, lParam);
        return FALSE;
    }
    auto* sheet = reinterpret_cast<PropertySheet*>(GetWindowLongPtrW(window, DWL_USER));
    if (!sheet) return FALSE;
    switch (message) {
    case WM_COMMAND: sheet->onCommand(LOWORD(wParam)); return TRUE;
    case WM_NOTIFY:
        SetWindowLongPtrW(window, DWL_MSGRESULT, sheet->onNotify(*reinterpret_cast<const NMHDR*>(lParam)));
        return TRUE;
    case PSM_GETTABCONTROL: SetWindowLongPtrW(window, DWL_MSGRESULT, LONG_PTR(sheet->tabs_)); return TRUE;
    case PSM_GETCURRENTPAGEHWND:
        SetWindowLongPtrW(window, DWL_MSGRESULT, sheet->current_ >= 0 ? LONG_PTR(sheet->pages_[size_t(sheet->current_)].window) : 0);
        return TRUE;
    case PSM_SETCURSEL:
        SetWindowLongPtrW(window, DWL_MSGRESULT, int(wParam) >= 0 && wParam < sheet->pages_.size() && sheet->leavePage() &&
                                                     sheet->showPage(int(wParam)));
        return TRUE;
    }
    return FALSE;
}

INT_PTR PropertySheet::run() {
    if (!build()) return -1;
    int start = std::min<int>(int(header_.nStartPage), int(pages_.size()) - 1);
    if (!showPage(start)) {
        DestroyWindow(sheet_);
        return -1;
    }
    if (header_.dwFlags & PSH_USECALLBACK && header_.pfnCallback) header_.pfnCallback(sheet_, PSCB_INITIALIZED, 0);
    runModal(sheet_, [this] { return finished_; });
    return result_;
}

}  // namespace vlt::controls

using vlt::controls::PropertySheet;

VLT_API HPROPSHEETPAGE CreatePropertySheetPageW(LPCPROPSHEETPAGEW page) {
    // Code written for the device says 40 for the whole record; here the record is wider.
    if (!page || page->dwSize < vlt::controls::devicePageSize) return nullptr;
    auto* copy = new PROPSHEETPAGEW(*page);
    copy->dwSize = sizeof(PROPSHEETPAGEW);
    return reinterpret_cast<HPROPSHEETPAGE>(copy);
}

VLT_API BOOL DestroyPropertySheetPage(HPROPSHEETPAGE page) {
    delete reinterpret_cast<PROPSHEETPAGEW*>(page);
    return page != nullptr;
}

// The sheet owns the pages made for it and releases them when it returns, as Win32 does.
VLT_API INT_PTR PropertySheetW(LPCPROPSHEETHEADERW header) {
    if (!header) return -1;
    auto sheet = PropertySheet::fromHeader(*header);
    INT_PTR result = sheet ? sheet->run() : -1;
    if (!(header->dwFlags & PSH_PROPSHEETPAGE) && header->phpage)
        for (UINT i = 0; i < header->nPages && i <= 100; ++i) DestroyPropertySheetPage(header->phpage[i]);
    return result;
}
