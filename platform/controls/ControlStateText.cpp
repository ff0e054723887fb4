#include "controls/ControlStateText.h"

#include "controls/ButtonControl.h"

#include <commctrl.h>

#include <array>
#include <vector>

namespace vlt::controls {

namespace {

constexpr std::array<std::u16string_view, 6> describedClasses{u"BUTTON", u"STATIC", u"EDIT", u"COMBOBOX",
                                                              WC_LISTVIEWW, WC_TABCONTROLW};

std::string ofTotal(const char* name, LRESULT current, LRESULT count) {
    return std::string(name) + "=" + std::to_string(current) + "/" + std::to_string(count);
}

std::string joined(const std::vector<std::string>& words, const char* separator) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : separator) + word;
    return text;
}

std::string selectedItems(HWND list) {
    std::vector<std::string> indexes;
    for (LRESULT item = -1; (item = SendMessageW(list, LVM_GETNEXTITEM, WPARAM(item), LVNI_SELECTED)) >= 0;)
        indexes.push_back(std::to_string(item));
    return indexes.empty() ? "-" : joined(indexes, ",");
}

std::vector<std::string> listViewState(HWND list) {
    bool report = (GetWindowLongW(list, GWL_STYLE) & LVS_TYPEMASK) == LVS_REPORT;
    LRESULT focusedItem = SendMessageW(list, LVM_GETNEXTITEM, WPARAM(-1), LVNI_FOCUSED);
    return {report ? "report" : "list", "items=" + std::to_string(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)),
            "selected=" + selectedItems(list), "focused-item=" + std::to_string(focusedItem)};
}

std::vector<std::string> kindState(HWND window, std::u16string_view className) {
    if (className == u"BUTTON") {
        if (!ButtonControl::isCheckBox(DWORD(GetWindowLongW(window, GWL_STYLE)))) return {};
        return {SendMessageW(window, BM_GETCHECK, 0, 0) == BST_CHECKED ? "checked" : "unchecked"};
    }
    if (className == u"COMBOBOX")
        return {ofTotal("selected", SendMessageW(window, CB_GETCURSEL, 0, 0), SendMessageW(window, CB_GETCOUNT, 0, 0))};
    if (className == WC_LISTVIEWW) return listViewState(window);
    if (className == WC_TABCONTROLW)
        return {ofTotal("selected", SendMessageW(window, TCM_GETCURSEL, 0, 0), SendMessageW(window, TCM_GETITEMCOUNT, 0, 0))};
    return {};
}

std::vector<std::string> windowState(HWND window) {
    HWND focus = GetFocus();
    std::vector<std::string> words;
    if (!IsWindowEnabled(window)) words.push_back("disabled");
    if (focus && (focus == window || IsChild(window, focus))) words.push_back("focused");
    if (!IsWindowVisible(window)) words.push_back("hidden");
    return words;
}

}  // namespace

std::string controlStateText(HWND window, std::u16string_view className) {
    bool described = false;
    for (std::u16string_view name : describedClasses) described = described || name == className;
    if (!described) return {};
    std::vector<std::string> words = kindState(window, className);
    std::vector<std::string> common = windowState(window);
    words.insert(words.end(), common.begin(), common.end());
    return joined(words, " ");
}

}  // namespace vlt::controls
