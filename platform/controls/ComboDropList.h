// The list a combo box drops down: a popup above everything that holds the stylus until a tap
// picks an entry or lands outside it. Its rows, keys and scroll bar are the list view's, shown
// over the combo's entries.
#pragma once

#include "controls/Control.h"
#include "controls/ListViewLayout.h"
#include "controls/ListViewModel.h"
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

    const ListViewModel& entries() const;
    // A details view without a header, inside the list's frame.
    ListViewLayout layout() const;
    // The combo's WS_VSCROLL asks for a bar, shown while the entries do not fit.
    bool showsBar(const ListViewLayout& current) const;
    ScrollBarParts scrollBar(const ListViewLayout& current) const;
    void scrollTo(int first);
    // Up, Down, Home, End and the page keys move the highlight; Enter takes it, Escape drops it.
    bool key(WPARAM virtualKey);
    void highlight(int index);
    void finish(int picked);

    ComboBoxControl* combo_;
    int first_ = 0;
    int hot_ = -1;
    ScrollBarController barPen_;
};

}  // namespace vlt::controls
