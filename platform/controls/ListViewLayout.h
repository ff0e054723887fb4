// Where a list view's items stand: rows under a header (details) or columns flowing left to
// right (list), and the scroll position, which is the index of the first visible item. Details
// whose columns are wider than the view also scroll sideways, by pixels.
#pragma once

#include <windows.h>

#include <optional>

namespace vlt::controls {

struct ListViewGeometry {
    RECT client{};
    bool report = false;
    int rowHeight = 16;
    int headerHeight = 0;     // report view only
    int columnWidth = 64;     // list view: the width of one column of items
    int columnsWidth = 0;     // report view: all columns side by side
    int itemCount = 0;
    int scrollBarSize = 0;
};

class ListViewLayout {
public:
    explicit ListViewLayout(const ListViewGeometry& geometry) : g_(geometry) {}

    // The items do not fit: report rows scroll up and down, list columns sideways.
    bool scrolls() const;
    // Report columns wider than the view.
    bool scrollsSideways() const;
    // Rows in one column (list) or on one page (report).
    int rowsPerColumn() const;
    // Items wholly visible at once.
    int itemsPerPage() const;
    RECT itemsArea() const;
    RECT scrollBarRect() const;
    RECT sidewaysBarRect() const;
    // The furthest the report view scrolls sideways, in pixels.
    int lastScrollX() const;
    // In the report view the row starts `scrollX` pixels left of the items area.
    RECT itemRect(int index, int first, int scrollX = 0) const;
    int itemAt(POINT point, int first) const;
    // A scroll position in range: in list view always the top of a column.
    int clampFirst(int first) const;
    int lastFirst() const;
    // The nearest position showing `index`; `partial` lets a partly visible item count.
    int firstShowing(int index, int first, bool partial) const;
    // What `first` is worth for the scroll bar: rows (report) or columns (list).
    int scrollUnits(int first) const;
    int scrollUnitCount() const;
    // Where Up, Down, Home, End, the page keys and, in list view, Left and Right move the focus
    // from `focus`, in range (-1 for an empty list); none for any other key. A page is the
    // items wholly visible, as LVM_GETCOUNTPERPAGE counts them.
    std::optional<int> keyTarget(WPARAM virtualKey, int focus) const;

private:
    struct Bars {
        bool items = false;
        bool sideways = false;
    };
    Bars bars() const;
    int visibleColumns(bool partial) const;

    ListViewGeometry g_;
};

}  // namespace vlt::controls
