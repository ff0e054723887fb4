// COMBOBOX: CBS_DROPDOWN (an edit to type any text) and CBS_DROPDOWNLIST, with a list that
// drops down as a popup above every other window.
#pragma once

#include "controls/Control.h"
#include "controls/ListViewModel.h"

#include <optional>

namespace vlt::controls {

class ComboBoxControl : public Control {
public:
    ComboBoxControl(HWND window, const CREATESTRUCTW& create);
    ~ComboBoxControl() override;

    // The combo behind a window, or null when it is not one.
    static ComboBoxControl* of(HWND window);
    const ListViewModel& entries() const { return entries_; }
    // The entry shown in the field, or -1.
    int selection() const;
    // WS_VSCROLL gives the dropped list its scroll bar.
    bool listHasScrollBar() const { return style() & WS_VSCROLL; }
    bool dropped() const { return dropDown_ != nullptr; }
    // Whether the combo acts on this key; its edit passes such keys on to it.
    bool takesKey(WPARAM virtualKey, bool alt) const;
    int itemHeight() const;
    // From the drop-down: a key moved its highlight, which the field shows as the selection.
    void highlighted(int index);
    // From the drop-down: the entry the user picked, or -1 when it closed without a pick.
    void closeDropDown(int picked);

private:
    void draw(HDC dc, const RECT& client) const override;
    LRESULT dialogCode() const override;
    // A tap on the button, or anywhere on a combo without an edit, drops or closes the list.
    bool penDown(const PenEvent& pen) override;
    bool keyDown(WPARAM virtualKey, bool alt) override;
    void focusChanged(bool gained) override;
    LRESULT ownMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    bool holdsFocus(HWND focus) const { return focus && (focus == window() || focus == edit_); }
    void noticeFocus();
    void editNotice(UINT code);
    int fieldHeight() const;
    RECT buttonRect() const;
    void fitHeight();
    void resizeToField();
    void layoutEdit();
    void showDropDown(bool show);
    void select(int index, bool byUser);
    void showSelectionText();
    LRESULT setFieldText(LPCWSTR text);
    // The CB_ messages: on the entries, and on the drop-down and the edit.
    LRESULT listMessage(UINT message, WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> entryMessage(UINT message, int index, LPARAM lParam);
    LRESULT fieldMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // The entries changed: the field is drawn again and `result` answered.
    LRESULT repaintWith(LRESULT result);
    LRESULT insertAt(int index, LPARAM text);
    // An index out of range clears the selection and answers CB_ERR, as CB_SETCURSEL does.
    LRESULT choose(int index);
    // Searches start after `start` and wrap round; -1 searches from the top.
    int find(int start, LPARAM text, bool prefix) const;
    LRESULT copyEntry(int index, LPWSTR buffer) const;
    LRESULT textMessage(UINT message, WPARAM wParam, LPARAM lParam);
    enum class KeyUse { none, toList, toggle, step };
    KeyUse keyUse(WPARAM virtualKey, bool alt) const;

    ListViewModel entries_;
    HWND edit_ = nullptr;
    HWND dropDown_ = nullptr;
    int droppedHeight_ = 0;
    bool resizing_ = false;
    bool hasFocus_ = false;  // the combo or its edit
    bool settingField_ = false;  // the field's text is set by a program, not typed
};

}  // namespace vlt::controls
