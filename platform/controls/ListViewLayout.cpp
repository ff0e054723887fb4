#include "controls/ListViewLayout.h"

#include <algorithm>

namespace vlt::controls {

namespace {

int ceilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : 0;
}

}  // namespace

bool ListViewLayout::scrolls() const {
    ListViewGeometry unscrolled = g_;
    unscrolled.scrollBarSize = 0;
    ListViewLayout whole(unscrolled);
    return g_.itemCount > whole.itemsPerPage();
}

RECT ListViewLayout::itemsArea() const {
    RECT area = g_.client;
    if (g_.report) area.top += g_.headerHeight;
    if (g_.scrollBarSize == 0 || !scrolls()) return area;
    if (g_.report) area.right -= g_.scrollBarSize;
    else area.bottom -= g_.scrollBarSize;
    return area;
}

RECT ListViewLayout::scrollBarRect() const {
    RECT area = g_.client;
    if (g_.report) return {area.right - g_.scrollBarSize, area.top + g_.headerHeight, area.right, area.bottom};
    return {area.left, area.bottom - g_.scrollBarSize, area.right, area.bottom};
}

int ListViewLayout::rowsPerColumn() const {
    RECT area = itemsArea();
    return std::max(1, int(area.bottom - area.top) / std::max(1, g_.rowHeight));
}

int ListViewLayout::visibleColumns(bool partial) const {
    RECT area = itemsArea();
    int width = area.right - area.left;
    int columns = partial ? ceilDiv(width, g_.columnWidth) : width / std::max(1, g_.columnWidth);
    return std::max(1, columns);
}

int ListViewLayout::itemsPerPage() const {
    return g_.report ? rowsPerColumn() : rowsPerColumn() * visibleColumns(false);
}

RECT ListViewLayout::itemRect(int index, int first) const {
    RECT area = itemsArea();
    int offset = index - first;
    if (g_.report) {
        int top = area.top + offset * g_.rowHeight;
        return {area.left, top, area.right, top + g_.rowHeight};
    }
    int rows = rowsPerColumn();
    int column = offset >= 0 ? offset / rows : -ceilDiv(-offset, rows);
    int row = offset - column * rows;
    int left = area.left + column * g_.columnWidth;
    int top = area.top + row * g_.rowHeight;
    return {left, top, left + g_.columnWidth, top + g_.rowHeight};
}

int ListViewLayout::itemAt(POINT point, int first) const {
    RECT area = itemsArea();
    if (!PtInRect(&area, point)) return -1;
    int row = (point.y - area.top) / std::max(1, g_.rowHeight);
    int index = first + row;
    if (!g_.report) {
        if (row >= rowsPerColumn()) return -1;
        index = first + (point.x - area.left) / std::max(1, g_.columnWidth) * rowsPerColumn() + row;
    }
    return index < g_.itemCount ? index : -1;
}

int ListViewLayout::lastFirst() const {
    if (g_.report) return std::max(0, g_.itemCount - itemsPerPage());
    int rows = rowsPerColumn();
    int columns = ceilDiv(g_.itemCount, rows);
    return std::max(0, columns - visibleColumns(false)) * rows;
}

int ListViewLayout::clampFirst(int first) const {
    first = std::clamp(first, 0, lastFirst());
    return g_.report ? first : first / rowsPerColumn() * rowsPerColumn();
}

int ListViewLayout::firstShowing(int index, int first, bool partial) const {
    index = std::clamp(index, 0, std::max(0, g_.itemCount - 1));
    if (g_.report) {
        int page = itemsPerPage() + (partial ? 1 : 0);
        if (index < first) return clampFirst(index);
        if (index >= first + page) return clampFirst(index - itemsPerPage() + 1);
        return first;
    }
    int rows = rowsPerColumn();
    int column = index / rows;
    int firstColumn = first / rows;
    int shown = visibleColumns(partial);
    if (column < firstColumn) return clampFirst(column * rows);
    if (column >= firstColumn + shown) return clampFirst((column - visibleColumns(false) + 1) * rows);
    return first;
}

int ListViewLayout::scrollUnits(int first) const {
    return g_.report ? first : first / rowsPerColumn();
}

int ListViewLayout::scrollUnitCount() const {
    return g_.report ? g_.itemCount : ceilDiv(g_.itemCount, rowsPerColumn());
}

}  // namespace vlt::controls
