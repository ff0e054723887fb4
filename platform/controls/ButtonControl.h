// BUTTON: push and default push buttons, automatic check boxes, group boxes and owner-drawn buttons.
#pragma once

#include "controls/Control.h"

namespace vlt::controls {

class ButtonControl : public Control {
public:
    ButtonControl(HWND window, const CREATESTRUCTW&) : Control(window) {}
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Check boxes and radio buttons: the kinds that answer BM_GETCHECK.
    static bool isCheckBox(DWORD style);

private:
    DWORD kind() const { return style() & BS_TYPEMASK; }
    void press(bool down);
    bool contains(LPARAM position) const;
    void release(LPARAM position);
    void click();
    void draw(HDC dc, const RECT& client) const;
    void drawOwner(HDC dc, const RECT& client) const;
    LRESULT dialogCode() const;

    UINT check_ = BST_UNCHECKED;
    bool pressed_ = false;
    bool tracking_ = false;
};

}  // namespace vlt::controls
