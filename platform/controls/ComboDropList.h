// The list a combo box drops down: a popup above everything that holds the stylus until a tap
// picks an entry or lands outside it.
#pragma once

#include "controls/Control.h"
#include "controls/ScrollBarParts.h"

namespace vlt::controls {

class ComboBoxControl;

class ComboDropList : public Control {
public:
    static constexpr const char16_t* className = u"ComboLBox";

    ComboDropList(HWND window, const CREATESTRUCTW& create);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Opens below the combo box (above it when the screen ends first); `listHeight` is the most
    // it may take.
    static HWND open(ComboBoxControl& combo, HWND comboWindow, int listHeight);

private:
    int visibleRows() const;
    int rowAt(POINT point) const;
    void scrollTo(int top);
    // Up, Down, Home, End and the page keys move the highlight; Enter takes it, Escape drops it.
    bool key(WPARAM virtualKey);
    void highlight(int row);
    bool scrolls() const;
    ScrollBarParts scrollBar() const;
    bool scrollFromBar(ScrollBarParts::Part part);
    void finish(int picked);
    void draw(HDC dc, const RECT& client) const;

    ComboBoxControl* combo_;
    int top_ = 0;
    int hot_ = -1;
};

}  // namespace vlt::controls
