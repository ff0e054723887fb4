// STATIC: a text (left, centred, right), an icon (SS_ICON) or nothing but its text's colour.
#pragma once

#include "controls/Control.h"

namespace vlt::controls {

class StaticControl : public Control {
public:
    StaticControl(HWND window, const CREATESTRUCTW& create);

private:
    void draw(HDC dc, const RECT& client) const override;
    LRESULT dialogCode() const override { return DLGC_STATIC; }
    LRESULT ownMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    HICON icon_ = nullptr;
};

}  // namespace vlt::controls
