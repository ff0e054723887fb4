// SysListView32: list and details views over a ListViewModel, with image lists, selection by
// stylus and keys, scrolling, label editing and the notifications a dialog expects.
#pragma once

#include "controls/Control.h"
#include "controls/LabelEditor.h"
#include "controls/ListViewLayout.h"
#include "controls/ListViewModel.h"
#include "controls/ScrollBarController.h"
#include "controls/TapAndHold.h"

#include <commctrl.h>

#include <memory>
#include <optional>
#include <vector>

namespace vlt::controls {

class ListViewControl : public Control {
public:
    ListViewControl(HWND window, const CREATESTRUCTW& create);
    ~ListViewControl() override;

private:
    void draw(HDC dc, const RECT& client) const override;
    LRESULT dialogCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
    // The item is selected at once; whether this was a click or a hold is known only later.
    bool penDown(const PenEvent& pen) override;
    // A scroll bar takes a quick second tap as one more tap.
    bool penDoubleTap(const PenEvent& pen) override;
    void penMove(const PenEvent& pen) override;
    void penUp(const PenEvent& pen) override;
    void captureLost() override;
    bool keyDown(WPARAM virtualKey, bool alt) override;
    // Typing the start of a label selects the next item it begins.
    bool character(char16_t typed) override;
    void focusChanged(bool gained) override;
    bool timer(UINT_PTR id) override;
    LRESULT ownMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    struct Column {
        std::u16string text;
        int width = 0;
        int format = LVCFMT_LEFT;
    };

    bool report() const { return (style() & LVS_TYPEMASK) == LVS_REPORT; }
    void applyStyle();
    ListViewLayout layout() const;
    int rowHeight() const;
    int listColumnWidth() const;
    int iconWidth() const;
    // LVIR_BOUNDS, LVIR_ICON, LVIR_LABEL or LVIR_SELECTBOUNDS of an item, as it is drawn.
    std::optional<RECT> itemPart(int index, int part) const;
    RECT labelRect(int index, const RECT& cell) const;
    int columnsWidth() const;

    // The LVM_ messages, by what they work on.
    LRESULT listMessage(UINT message, WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> itemMessage(UINT message, int index, LPARAM lParam);
    std::optional<LRESULT> stateMessage(UINT message, int index, LPARAM lParam);
    std::optional<LRESULT> columnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> viewMessage(UINT message, int index, LPARAM lParam);
    LRESULT setItemText(int index, LVITEMW item);
    LRESULT getItemText(int index, LVITEMW& item) const;
    LRESULT setExtendedStyle(DWORD mask, DWORD value);
    LRESULT itemRect(int index, RECT* rect) const;
    LRESULT hitTest(LVHITTESTINFO& hit) const;
    LRESULT insertItem(const LVITEMW& item);
    LRESULT setItem(const LVITEMW& item);
    LRESULT getItem(LVITEMW& item) const;
    LRESULT insertColumn(int index, const LVCOLUMNW& column);
    LRESULT findItem(int start, const LVFINDINFOW& find) const;
    LRESULT setImageList(WPARAM which, HIMAGELIST list);
    // Each item's change is offered to the parent first (LVN_ITEMCHANGING), which may refuse it.
    // False when the item's own change was refused.
    bool setState(int index, UINT state, UINT mask);
    bool offerChange(const ItemStateChange& change);
    void madeChange(const ItemStateChange& change);
    LRESULT notifyList(UINT code, int index, const ItemStateChange& change = {}, UINT changed = 0);
    bool deleteItem(int index);
    // The parent may answer LVN_DELETEALLITEMS with TRUE to hear no LVN_DELETEITEM after it.
    void deleteAll();
    LRESULT sortItems(LPARAM context, PFNLVCOMPARE compare);

    struct PendingTap {
        int index = -1;
        bool wasCurrent = false;
        POINT at{};
    };
    std::optional<int> pressAt(POINT point);
    void selectAt(int index);
    void hold();
    void click(const PendingTap& tap);
    void editLabelAfterTap();
    void cancelLabelEditTimer();
    bool key(WPARAM virtualKey);
    void moveFocusTo(int index);
    void notifyItem(UINT code, int index, POINT at = {});
    void focusChanged(bool gained) override;
    void scrollTo(int first);
    void ensureVisible(int index, bool partial);

    enum class Bar { items, sideways };
    std::optional<Bar> barAt(POINT point, const ListViewLayout& current) const;
    ScrollBarParts barParts(Bar bar, const ListViewLayout& current) const;
    void scrollBarTo(Bar bar, int position);
    // True when the pen took a thumb.
    bool pressScrollBar(POINT point);
    int sidewaysLine() const;
    void scrollSideways(int x);
    void keepScrollInRange();

    HWND editLabel(int index);
    void labelEdited(int index, std::optional<std::u16string> text);
    void endLabelEdit(bool keep);

    void drawHeader(HDC dc, const RECT& client) const;
    // A selection is shown in the active colours while the list has the focus (or edits the
    // item's label), in the inactive ones with LVS_SHOWSELALWAYS, otherwise not at all.
    enum class Mark { none, active, inactive };
    Mark markOf(int index) const;
    void drawItem(HDC dc, int index, const RECT& rect) const;
    void drawReportCells(HDC dc, const ListViewItem& item, const RECT& row, Mark mark) const;

    ListViewModel model_;
    std::vector<Column> columns_;
    HIMAGELIST smallImages_ = nullptr;
    HIMAGELIST normalImages_ = nullptr;
    DWORD extendedStyle_ = 0;
    int first_ = 0;
    int scrollX_ = 0;  // details view: pixels scrolled sideways
    ScrollBarController barPen_;
    Bar heldBar_ = Bar::items;  // the bar whose thumb the pen holds
    mutable int cachedColumnWidth_ = -1;
    std::unique_ptr<LabelEditor> editor_;
    TapAndHold gesture_;
    PendingTap pendingTap_;
    int labelEditIndex_ = -1;  // the item a tap will edit when no second tap follows
    std::u16string typedPrefix_;
    DWORD lastTypedAt_ = 0;
};

}  // namespace vlt::controls
