#include "controls/ComboListModel.h"

#include "controls/TextCompare.h"

#include <algorithm>

namespace vlt::controls {

namespace {
constexpr int comboError = -1;
}

int ComboListModel::place(int index, std::u16string text) {
    entries_.insert(entries_.begin() + index, Entry{std::move(text), 0});
    if (selection_ >= index) ++selection_;
    return index;
}

int ComboListModel::add(std::u16string text) {
    if (!sorted_) return place(count(), std::move(text));
    auto after = std::partition_point(entries_.begin(), entries_.end(), [&text](const Entry& entry) {
        return compareNoCase(entry.text, text) <= 0;
    });
    return place(int(after - entries_.begin()), std::move(text));
}

int ComboListModel::insertAt(int index, std::u16string text) {
    if (index == -1) index = count();
    if (index < 0 || index > count()) return comboError;
    return place(index, std::move(text));
}

bool ComboListModel::erase(int index) {
    if (!valid(index)) return false;
    entries_.erase(entries_.begin() + index);
    if (selection_ == index) selection_ = -1;
    else if (selection_ > index) --selection_;
    return true;
}

void ComboListModel::clear() {
    entries_.clear();
    selection_ = -1;
}

int ComboListModel::select(int index) {
    selection_ = valid(index) ? index : -1;
    return valid(index) ? index : comboError;
}

template <typename Match>
int ComboListModel::findFrom(int start, Match match) const {
    int first = valid(start) ? start + 1 : 0;
    for (int step = 0; step < count(); ++step) {
        int index = (first + step) % count();
        if (match(entries_[size_t(index)].text)) return index;
    }
    return comboError;
}

int ComboListModel::findPrefix(int start, std::u16string_view prefix) const {
    return findFrom(start, [prefix](const std::u16string& text) { return startsWithNoCase(text, prefix); });
}

int ComboListModel::findExact(int start, std::u16string_view wanted) const {
    return findFrom(start, [wanted](const std::u16string& text) { return equalNoCase(text, wanted); });
}

}  // namespace vlt::controls
