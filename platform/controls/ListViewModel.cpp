#include "controls/ListViewModel.h"

#include "controls/TextCompare.h"

#include <algorithm>
#include <commctrl.h>

namespace vlt::controls {

const std::u16string& ListViewItem::subItemText(int subItem) const {
    static const std::u16string none;
    if (subItem == 0) return text;
    size_t slot = size_t(subItem - 1);
    return subItem > 0 && slot < subItems.size() ? subItems[slot] : none;
}

void ListViewItem::setSubItemText(int subItem, std::u16string value) {
    if (subItem == 0) {
        text = std::move(value);
        return;
    }
    if (subItem < 0) return;
    size_t slot = size_t(subItem - 1);
    if (slot >= subItems.size()) subItems.resize(slot + 1);
    subItems[slot] = std::move(value);
}

int ListViewModel::sortedPosition(const std::u16string& text) const {
    // After equal labels, so items with the same name keep their insertion order.
    auto before = [this, &text](const std::unique_ptr<ListViewItem>& other) {
        int order = compareNoCase(text, other->text);
        return sorting_ == Sorting::ascending ? order < 0 : order > 0;
    };
    auto place = std::partition_point(items_.begin(), items_.end(),
                                      [&before](const auto& other) { return !before(other); });
    return int(place - items_.begin());
}

int ListViewModel::insert(ListViewItem item, int requested) {
    int index = sorting_ == Sorting::none ? requested : sortedPosition(item.text);
    return place(std::move(item), index);
}

int ListViewModel::place(ListViewItem item, int index) {
    index = std::clamp(index, 0, count());
    UINT state = item.state;
    item.state = 0;
    items_.insert(items_.begin() + index, std::make_unique<ListViewItem>(std::move(item)));
    if (focused_ >= index) ++focused_;
    if (editing_ >= index) ++editing_;
    if (state) setState(index, state, state);
    return index;
}

bool ListViewModel::erase(int index) {
    if (!valid(index)) return false;
    items_.erase(items_.begin() + index);
    if (focused_ == index) focused_ = -1;
    else if (focused_ > index) --focused_;
    if (editing_ == index) editing_ = -1;
    else if (editing_ > index) --editing_;
    return true;
}

void ListViewModel::clear() {
    items_.clear();
    focused_ = -1;
    editing_ = -1;
}

void ListViewModel::setText(int index, int subItem, std::u16string text) {
    items_[size_t(index)]->setSubItemText(subItem, std::move(text));
}

void ListViewModel::changeOne(int index, UINT state, UINT mask, std::vector<ItemStateChange>& changes) const {
    UINT held = items_[size_t(index)]->state;
    UINT next = (held & ~mask) | (state & mask);
    if (next != held) changes.push_back({index, held, next});
}

// As Win32 reports it: first each other item's selection, then the other item's focus, each a
// change of its own even when one item loses both.
void ListViewModel::releaseOthers(int keep, UINT bits, std::vector<ItemStateChange>& changes) const {
    UINT focusHeld = valid(focused_) ? items_[size_t(focused_)]->state : 0;
    if (bits & LVIS_SELECTED && singleSelection_) {
        for (int i = 0; i < count(); ++i) {
            UINT held = items_[size_t(i)]->state;
            if (i == keep || !(held & LVIS_SELECTED)) continue;
            changes.push_back({i, held, held & ~UINT(LVIS_SELECTED)});
            if (i == focused_) focusHeld = changes.back().newState;
        }
    }
    if (bits & LVIS_FOCUSED && valid(focused_) && focused_ != keep)
        changes.push_back({focused_, focusHeld, focusHeld & ~UINT(LVIS_FOCUSED)});
}

std::vector<ItemStateChange> ListViewModel::stateChanges(int index, UINT state, UINT mask) const {
    std::vector<ItemStateChange> changes;
    if (index == -1) {
        // Focus can rest on one item only, and a single-selection list selects at most one.
        UINT single = LVIS_FOCUSED | (singleSelection_ ? LVIS_SELECTED : 0);
        UINT spread = mask & ~(state & single);
        for (int i = 0; i < count(); ++i) changeOne(i, state, spread, changes);
        return changes;
    }
    if (!valid(index)) return changes;
    releaseOthers(index, state & mask, changes);
    changeOne(index, state, mask, changes);
    return changes;
}

void ListViewModel::apply(const ItemStateChange& change) {
    if (!valid(change.index)) return;
    // Only the bits the change turns, so a change refused before it leaves its bits alone.
    UINT& state = items_[size_t(change.index)]->state;
    UINT turned = change.oldState ^ change.newState;
    state = (state & ~turned) | (change.newState & turned);
    if (state & LVIS_FOCUSED) focused_ = change.index;
    else if (focused_ == change.index) focused_ = -1;
}

std::vector<ItemStateChange> ListViewModel::setState(int index, UINT state, UINT mask) {
    std::vector<ItemStateChange> changes = stateChanges(index, state, mask);
    for (const ItemStateChange& change : changes) apply(change);
    return changes;
}

int ListViewModel::nextItem(int start, UINT flags) const {
    UINT wanted = flags & (LVNI_FOCUSED | LVNI_SELECTED);
    auto matches = [this, wanted](int i) { return (items_[size_t(i)]->state & wanted) == wanted; };
    // Only one item has the focus, wherever the search starts; it is not found from itself.
    if (flags & LVNI_FOCUSED) return valid(focused_) && focused_ != start && matches(focused_) ? focused_ : -1;
    if (flags & LVNI_ABOVE) {
        for (int i = std::min(start, count()) - 1; i >= 0; --i)
            if (matches(i)) return i;
        return -1;
    }
    for (int i = std::max(start + 1, 0); i < count(); ++i)
        if (matches(i)) return i;
    return -1;
}

void ListViewModel::sort(const std::function<int(LPARAM, LPARAM)>& compare) {
    const ListViewItem* focusedItem = valid(focused_) ? items_[size_t(focused_)].get() : nullptr;
    const ListViewItem* editedItem = valid(editing_) ? items_[size_t(editing_)].get() : nullptr;
    std::stable_sort(items_.begin(), items_.end(),
                     [&compare](const auto& a, const auto& b) { return compare(a->param, b->param) < 0; });
    for (int i = 0; i < count(); ++i) {
        if (items_[size_t(i)].get() == focusedItem) focused_ = i;
        if (items_[size_t(i)].get() == editedItem) editing_ = i;
    }
}

template <typename Match>
int ListViewModel::findFrom(int start, bool wrap, Match match) const {
    int first = std::max(start + 1, 0);
    for (int i = first; i < count(); ++i)
        if (match(*items_[size_t(i)])) return i;
    if (!wrap) return -1;
    for (int i = 0; i < std::min(first, count()); ++i)
        if (match(*items_[size_t(i)])) return i;
    return -1;
}

int ListViewModel::findText(int start, std::u16string_view text, bool partial, bool wrap) const {
    return findFrom(start, wrap, [text, partial](const ListViewItem& item) {
        return partial ? startsWithNoCase(item.text, text) : equalNoCase(item.text, text);
    });
}

int ListViewModel::findParam(int start, LPARAM param, bool wrap) const {
    return findFrom(start, wrap, [param](const ListViewItem& item) { return item.param == param; });
}

}  // namespace vlt::controls
