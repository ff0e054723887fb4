// EDIT: single-line (scrolling sideways with ES_AUTOHSCROLL) and multi-line wrapping text entry.
#pragma once

#include "controls/Control.h"
#include "controls/EditTextModel.h"
#include "controls/TextWrap.h"

#include <vector>

namespace vlt::controls {

class ComboBoxControl;

class EditControl : public Control {
public:
    EditControl(HWND window, const CREATESTRUCTW& create);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool multiline() const { return style() & ES_MULTILINE; }
    // The combo this edit is the text field of, or null.
    ComboBoxControl* holdingCombo() const;
    RECT textArea() const;
    int lineHeight() const;
    int measure(std::u16string_view run) const;
    std::vector<TextLine> layout() const;
    size_t positionAt(POINT point) const;
    POINT caretPoint(const std::vector<TextLine>& lines) const;
    void keepCaretVisible();
    void typed(char16_t unit);
    bool key(WPARAM virtualKey);
    void moveVertically(int lines, bool extend);
    void changed(bool byUser);
    void syncWindowText();
    void draw(HDC dc, const RECT& client) const;
    void drawLine(HDC dc, const TextLine& line, int x, int y) const;

    EditTextModel model_;
    int scrollX_ = 0;
    size_t firstLine_ = 0;
    bool dragging_ = false;
};

}  // namespace vlt::controls
