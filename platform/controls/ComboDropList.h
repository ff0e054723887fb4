// The list a combo box drops down: a popup above everything that holds the stylus until a tap
// picks an entry or lands outside it.
#pragma once

#include "controls/Control.h"
#include "controls/ScrollBarController.h"

namespace vlt::controls {

class ComboBoxControl;

class ComboDropList : public Control {
public:
    static constexpr const char16_t* className = u"ComboLBox";

    ComboDropList(HWND window, const CREATESTRUCTW& create);

    // Opens below the combo box (above it when the screen ends first); `listHeight` is the most
    // it may take.
    static HWND open(ComboBoxControl& combo, HWND comboWindow, int listHeight);

private:
    void draw(HDC dc, const RECT& client) const override;
    // The list holds the capture from the start: a tap outside it closes it, lifting the pen on
    // an entry picks that entry.
    bool penDown(const PenEvent& pen) override;
    void penMove(const PenEvent& pen) override;
    void penUp(const PenEvent& pen) override;
    void captureLost() override { finish(-1); }
    bool keyDown(WPARAM virtualKey, bool alt) override { return !alt && combo_ && key(virtualKey); }
    LRESULT ownMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    int visibleRows() const;
    int rowAt(POINT point) const;
    void scrollTo(int top);
    // Up, Down, Home, End and the page keys move the highlight; Enter takes it, Escape drops it.
    bool key(WPARAM virtualKey);
    void highlight(int row);
    bool scrolls() const;
    ScrollBarParts scrollBar() const;
    bool onScrollBar(POINT point) const;
    void finish(int picked);

    ComboBoxControl* combo_;
    int top_ = 0;
    int hot_ = -1;
    ScrollBarController barPen_;
};

}  // namespace vlt::controls
