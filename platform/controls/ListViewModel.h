// The items of a list view: texts, images, data, focus and selection, apart from any drawing.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vlt::controls {

struct ListViewItem {
    std::u16string text;
    std::vector<std::u16string> subItems;  // sub-item 1 is subItems[0]
    int image = 0;
    LPARAM param = 0;
    UINT state = 0;  // LVIS_FOCUSED, LVIS_SELECTED, ...

    const std::u16string& subItemText(int subItem) const;
    void setSubItemText(int subItem, std::u16string text);
};

struct ItemStateChange {
    int index = -1;
    UINT oldState = 0;
    UINT newState = 0;
};

class ListViewModel {
public:
    enum class Sorting { none, ascending, descending };

    void setSorting(Sorting sorting) { sorting_ = sorting; }
    void setSingleSelection(bool single) { singleSelection_ = single; }

    // Sorted lists place the item by its text (O(log n) comparisons); others at `requested`,
    // clamped to the end. Returns the index it took.
    int insert(ListViewItem item, int requested);
    // At `index`, clamped to the list, whatever the sorting.
    int place(ListViewItem item, int index);
    bool erase(int index);
    void clear();

    int count() const { return int(items_.size()); }
    bool valid(int index) const { return index >= 0 && index < count(); }
    const ListViewItem& item(int index) const { return *items_[size_t(index)]; }
    void setText(int index, int subItem, std::u16string text);
    void setImage(int index, int image) { items_[size_t(index)]->image = image; }
    void setParam(int index, LPARAM param) { items_[size_t(index)]->param = param; }

    // The changes setting a state makes, unmade: the other items' first (focus and single
    // selection move away from them), the item's own last. index -1 applies to every item.
    std::vector<ItemStateChange> stateChanges(int index, UINT state, UINT mask) const;
    void apply(const ItemStateChange& change);
    // Makes every change of stateChanges at once and returns them.
    std::vector<ItemStateChange> setState(int index, UINT state, UINT mask);
    int focused() const { return focused_; }
    // LVM_GETNEXTITEM: the nearest item after `start` (-1: from the top) with all `flags` states,
    // or before it with LVNI_ABOVE; with LVNI_FOCUSED, the focused item unless it is `start`.
    int nextItem(int start, UINT flags) const;
    // In the caller's order of the items' data, equal items kept in their order.
    void sort(const std::function<int(LPARAM, LPARAM)>& compare);
    // LVM_FINDITEMW by label, starting after `start`.
    int findText(int start, std::u16string_view text, bool partial, bool wrap) const;
    int findParam(int start, LPARAM param, bool wrap) const;

    int editing() const { return editing_; }
    void beginEdit(int index) { editing_ = index; }
    void endEdit() { editing_ = -1; }

private:
    int sortedPosition(const std::u16string& text) const;
    void changeOne(int index, UINT state, UINT mask, std::vector<ItemStateChange>& changes) const;
    void releaseOthers(int keep, UINT bits, std::vector<ItemStateChange>& changes) const;
    template <typename Match>
    int findFrom(int start, bool wrap, Match match) const;

    std::vector<std::unique_ptr<ListViewItem>> items_;
    Sorting sorting_ = Sorting::none;
    bool singleSelection_ = false;
    int focused_ = -1;
    int editing_ = -1;
};

}  // namespace vlt::controls
