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

private:
    void draw(HDC dc, const RECT& client) const override;
    LRESULT dialogCode() const override;
    // The pen places the caret; dragging it selects.
    bool penDown(const PenEvent& pen) override;
    void penMove(const PenEvent& pen) override;
    bool keyDown(WPARAM virtualKey, bool alt) override;
    bool character(char16_t unit) override;
    void focusChanged(bool gained) override;
    LRESULT ownMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    bool multiline() const { return style() & ES_MULTILINE; }
    std::u16string inCase(std::u16string_view text) const;
    // The combo this edit is the text field of, or null.
    ComboBoxControl* holdingCombo() const;
    RECT textArea() const;
    int lineHeight() const;
    std::vector<TextLine> layout() const;
    size_t positionAt(POINT point) const;
    POINT caretPoint(const std::vector<TextLine>& lines) const;
    void keepCaretVisible();
    bool key(WPARAM virtualKey);
    LRESULT setSelection(WPARAM from, LPARAM to);
    void moveVertically(int lines, bool extend);
    void changed(bool byUser);
    void syncWindowText();
    void drawLine(HDC dc, const TextLine& line, int x, int y) const;

    EditTextModel model_;
    int scrollX_ = 0;
    size_t firstLine_ = 0;
};

}  // namespace vlt::controls
