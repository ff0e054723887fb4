// A dialog window (#32770): its dialog procedure, font, default button and end result.
#pragma once

#include "controls/DialogUnits.h"

#include <windows.h>

namespace vlt::controls {

class Dialog {
public:
    static constexpr int stateSlot = 16;  // the private part, after DWL_MSGRESULT, DWL_DLGPROC and DWL_USER
    static_assert(stateSlot + sizeof(LONG_PTR) <= DLGWINDOWEXTRA);
    static constexpr const char16_t* className = u"#32770";

    Dialog(HWND window, HFONT font, DialogBaseUnits units) : window_(window), font_(font), units_(units) {}
    ~Dialog();

    // Null for a window that is not a dialog.
    static Dialog* of(HWND window);
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HFONT font() const { return font_; }
    DialogBaseUnits units() const { return units_; }
    bool ended() const { return ended_; }
    INT_PTR result() const { return result_; }
    // Enables the owner again, hides the dialog and gives the focus back to where it was.
    void end(INT_PTR result);
    // The template's first BS_DEFPUSHBUTTON is the default until DM_SETDEFID says otherwise.
    void noteTemplateDefault(int id) {
        if (!defaultId_) defaultId_ = id;
    }
    // A modal dialog takes the stylus from whoever held it and disables its owner from before
    // WM_INITDIALOG until it ends or is destroyed.
    void beginModal(HWND owner);
    // DefDlgProcW: what a dialog does with a message its procedure leaves alone.
    LRESULT defaultHandling(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void eraseWithFace(HDC dc) const;
    // WM_NEXTDLGCTL.
    void focusNext(WPARAM wParam, LPARAM lParam);
    void enableOwner();
    void restoreFocus();

    HWND window_;
    HFONT font_;
    DialogBaseUnits units_;
    bool ended_ = false;
    INT_PTR result_ = 0;
    int defaultId_ = 0;  // none: Enter then stands for IDOK
    HWND disabledOwner_ = nullptr;
    HWND focusBefore_ = nullptr;
};

}  // namespace vlt::controls
