// BUTTON: push and default push buttons, automatic check boxes, group boxes and owner-drawn buttons.
#pragma once

#include "controls/Control.h"

namespace vlt::controls {

class ButtonControl : public Control {
public:
    ButtonControl(HWND window, const CREATESTRUCTW&) : Control(window) {}
    // Check boxes and radio buttons: the kinds that answer BM_GETCHECK.
    static bool isCheckBox(DWORD style);

private:
    void draw(HDC dc, const RECT& client) const override;
    LRESULT dialogCode() const override;
    bool penDown(const PenEvent& pen) override;
    bool penDoubleTap(const PenEvent& pen) override;
    void penMove(const PenEvent& pen) override { press(contains(pen.at)); }
    void penUp(const PenEvent& pen) override;
    void captureLost() override { press(false); }
    // A push button in a dialog takes the default frame with the focus.
    void focusChanged(bool gained) override;
    // Space presses the button and clicks it as it comes up.
    bool keyDown(WPARAM virtualKey, bool alt) override;
    bool keyUp(WPARAM virtualKey) override;
    LRESULT ownMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    DWORD kind() const { return style() & BS_TYPEMASK; }
    void press(bool down);
    bool contains(POINT point) const;
    UINT highestCheck() const;
    void click();
    void checkWithinGroup();
    void drawOwner(HDC dc, const RECT& client) const;

    UINT check_ = BST_UNCHECKED;
    bool pressed_ = false;
};

}  // namespace vlt::controls
