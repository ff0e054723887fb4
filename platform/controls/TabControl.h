// SysTabControl32: a row of tabs over a panel; the property sheet switches its pages with it.
#pragma once

#include "controls/Control.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace vlt::controls {

class TabControl : public Control {
public:
    TabControl(HWND window, const CREATESTRUCTW&) : Control(window) {}

private:
    void draw(HDC dc, const RECT& client) const override;
    LRESULT dialogCode() const override { return DLGC_WANTARROWS; }
    bool penDown(const PenEvent& pen) override;
    // The parent hears of every key (TCN_KEYDOWN); Left and Right choose the neighbouring tab.
    bool keyDown(WPARAM virtualKey, bool alt) override;
    void focusChanged(bool) override { invalidateStrip(); }
    LRESULT ownMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    struct Tab {
        std::u16string text;
        LPARAM param = 0;
    };

    static void assign(const TCITEMW& item, Tab& tab);
    int stripHeight() const;
    RECT tabRect(int index) const;
    void invalidateStrip() const;
    int tabAt(POINT point) const;
    void choose(int index);
    LRESULT insert(int index, const TCITEMW& item);
    LRESULT read(int index, TCITEMW& item) const;
    LRESULT change(int index, const TCITEMW& item);
    LRESULT erase(int index);
    void adjust(bool toWindow, RECT& rect) const;

    std::vector<Tab> tabs_;
    int selected_ = -1;
};

}  // namespace vlt::controls
