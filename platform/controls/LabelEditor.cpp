#include "controls/LabelEditor.h"

#include "controls/WindowText.h"

namespace vlt::controls {

LabelEditor::LabelEditor(HWND parent, const RECT& rect, const std::u16string& text, HFONT font, Finished finished)
    : finished_(std::move(finished)) {
    edit_ = CreateWindowExW(0, u"EDIT", text.c_str(), WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, rect.left,
                            rect.top, rect.right - rect.left, rect.bottom - rect.top, parent, nullptr, nullptr, nullptr);
    if (!edit_) return;
    SendMessageW(edit_, WM_SETFONT, WPARAM(font), FALSE);
    editProc_ = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(edit_, GWL_WNDPROC));
    SetWindowLongPtrW(edit_, GWL_USERDATA, LONG_PTR(this));
    SetWindowLongPtrW(edit_, GWL_WNDPROC, LONG_PTR(&subclassProc));
    SendMessageW(edit_, EM_SETSEL, 0, -1);
    SetFocus(edit_);
}

LabelEditor::~LabelEditor() {
    done_ = true;
    if (!edit_ || !IsWindow(edit_)) return;
    // Unhooked first: while the list itself is being destroyed, the edit outlives this object.
    SetWindowLongPtrW(edit_, GWL_WNDPROC, LONG_PTR(editProc_));
    DestroyWindow(edit_);
}

LRESULT CALLBACK LabelEditor::subclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* editor = reinterpret_cast<LabelEditor*>(GetWindowLongPtrW(window, GWL_USERDATA));
    WNDPROC original = editor->editProc_;
    switch (message) {
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
        if (wParam == VK_RETURN || wParam == VK_ESCAPE) {
            editor->finish(wParam == VK_RETURN);
            return 0;
        }
        break;
    case WM_CHAR:
        if (wParam == u'\r' || wParam == 0x1B) return 0;
        break;
    case WM_KILLFOCUS:
        CallWindowProcW(original, window, message, wParam, lParam);
        editor->finish(true);
        return 0;
    }
    return CallWindowProcW(original, window, message, wParam, lParam);
}

// The owner is told last; it must not delete the editor before this message is over.
void LabelEditor::finish(bool keep) {
    if (done_) return;
    done_ = true;
    std::optional<std::u16string> text;
    if (keep) text = windowText(edit_);
    ShowWindow(edit_, SW_HIDE);
    finished_(std::move(text));
}

}  // namespace vlt::controls
