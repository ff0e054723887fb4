#include "controls/ListViewLayout.h"

#include <algorithm>

namespace vlt::controls {

namespace {

int ceilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : 0;
}

}  // namespace

// Each bar takes room from the other's direction, so one may bring the other.
ListViewLayout::Bars ListViewLayout::bars() const {
    RECT area = g_.client;
    if (g_.report) area.top += g_.headerHeight;
    int height = area.bottom - area.top;
    int width = area.right - area.left;
    int rows = std::max(1, height / std::max(1, g_.rowHeight));
    if (!g_.report) return {g_.itemCount > rows * std::max(1, width / std::max(1, g_.columnWidth)), false};
    auto rowsFit = [&](int room) { return g_.itemCount <= std::max(1, room / std::max(1, g_.rowHeight)); };
    Bars bars;
    bars.sideways = g_.columnsWidth > width;
    bars.items = !rowsFit(height - (bars.sideways ? g_.scrollBarSize : 0));
    bars.sideways = g_.columnsWidth > width - (bars.items ? g_.scrollBarSize : 0);
    bars.items = !rowsFit(height - (bars.sideways ? g_.scrollBarSize : 0));
    return bars;
}

bool ListViewLayout::scrolls() const {
    return bars().items;
}

bool ListViewLayout::scrollsSideways() const {
    return bars().sideways;
}

RECT ListViewLayout::itemsArea() const {
    RECT area = g_.client;
    if (g_.report) area.top += g_.headerHeight;
    Bars shown = bars();
    if (g_.report && shown.items) area.right -= g_.scrollBarSize;
    if ((!g_.report && shown.items) || shown.sideways) area.bottom -= g_.scrollBarSize;
    return area;
}

RECT ListViewLayout::scrollBarRect() const {
    RECT area = g_.client;
    if (!g_.report) return {area.left, area.bottom - g_.scrollBarSize, area.right, area.bottom};
    int bottom = area.bottom - (scrollsSideways() ? g_.scrollBarSize : 0);
    return {area.right - g_.scrollBarSize, area.top + g_.headerHeight, area.right, bottom};
}

RECT ListViewLayout::sidewaysBarRect() const {
    RECT area = itemsArea();
    return {area.left, area.bottom, area.right, area.bottom + g_.scrollBarSize};
}

int ListViewLayout::lastScrollX() const {
    RECT area = itemsArea();
    return g_.report ? std::max(0, g_.columnsWidth - int(area.right - area.left)) : 0;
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

RECT ListViewLayout::itemRect(int index, int first, int scrollX) const {
    RECT area = itemsArea();
    int offset = index - first;
    if (g_.report) {
        int top = area.top + offset * g_.rowHeight;
        int left = area.left - scrollX;
        return {left, top, std::max<LONG>(area.right, left + g_.columnsWidth), top + g_.rowHeight};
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

std::optional<int> ListViewLayout::keyTarget(WPARAM virtualKey, int focus) const {
    std::optional<int> target;
    switch (virtualKey) {
    case VK_UP: target = focus - 1; break;
    case VK_DOWN: target = focus + 1; break;
    case VK_LEFT:
        if (!g_.report) target = focus - rowsPerColumn();
        break;
    case VK_RIGHT:
        if (!g_.report) target = focus + rowsPerColumn();
        break;
    case VK_HOME: target = 0; break;
    case VK_END: target = g_.itemCount - 1; break;
    case VK_PRIOR: target = focus - itemsPerPage(); break;
    case VK_NEXT: target = focus + itemsPerPage(); break;
    }
    if (!target || g_.itemCount == 0) return target ? std::optional<int>(-1) : std::nullopt;
    return std::clamp(*target, 0, g_.itemCount - 1);
}

}  // namespace vlt::controls
