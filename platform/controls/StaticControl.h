// STATIC: a text (left, centred, right), an icon (SS_ICON) or nothing but its text's colour.
#pragma once

#include "controls/Control.h"

namespace vlt::controls {

class StaticControl : public Control {
public:
    StaticControl(HWND window, const CREATESTRUCTW& create);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void draw(HDC dc, const RECT& client) const;

    HICON icon_ = nullptr;
};

}  // namespace vlt::controls
