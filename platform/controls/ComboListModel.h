// The entries and current selection of a combo box's list, apart from its edit and drawing.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace vlt::controls {

class ComboListModel {
public:
    explicit ComboListModel(bool sorted = false) : sorted_(sorted) {}

    // CB_ADDSTRING: in sorted order when the box sorts, else at the end. Returns the index.
    int add(std::u16string text);
    // CB_INSERTSTRING: at `index` (-1: the end) whatever the sorting; CB_ERR when out of range.
    int insertAt(int index, std::u16string text);
    bool erase(int index);
    void clear();

    int count() const { return int(entries_.size()); }
    bool valid(int index) const { return index >= 0 && index < count(); }
    const std::u16string& text(int index) const { return entries_[size_t(index)].text; }
    LPARAM data(int index) const { return entries_[size_t(index)].data; }
    void setData(int index, LPARAM data) { entries_[size_t(index)].data = data; }

    int selection() const { return selection_; }
    // An index out of range clears the selection and answers CB_ERR, as CB_SETCURSEL does.
    int select(int index);
    // Searches start after `start` and wrap round; -1 searches from the top.
    int findPrefix(int start, std::u16string_view prefix) const;
    int findExact(int start, std::u16string_view text) const;

private:
    struct Entry {
        std::u16string text;
        LPARAM data = 0;
    };
    int place(int index, std::u16string text);
    template <typename Match>
    int findFrom(int start, Match match) const;

    std::vector<Entry> entries_;
    bool sorted_;
    int selection_ = -1;
};

}  // namespace vlt::controls
