/*
 * Moves the focus through a plain edit and two combos with taps and Tab keys. After each step it
 * checks which control holds the focus, which CBN_SETFOCUS and CBN_KILLFOCUS notices the dialog
 * heard, and whether the drop-down's list is open. The steps run in order on one dialog, each
 * starting where the last left the focus, and the record is cleared before each.
 */
#include "controls/DialogBench.h"

#include <gtest/gtest.h>

namespace vlt::controls::testing {
namespace {

constexpr int nameEdit = 1000;
constexpr int dropDown = 1001;
constexpr int dropDownList = 1002;

struct FocusNote {
    int id;
    UINT code;
    // The defaulted comparison lets whole lists of notes be compared with EXPECT_EQ.
    bool operator==(const FocusNote&) const = default;
};

std::ostream& operator<<(std::ostream& out, const FocusNote& note) {
    // Any code other than CBN_SETFOCUS prints as CBN_KILLFOCUS, which is all focusNotes collects.
    return out << note.id << (note.code == CBN_SETFOCUS ? " CBN_SETFOCUS" : " CBN_KILLFOCUS");
}

std::vector<FocusNote> focusNotes() {
    std::vector<FocusNote> notes;
    for (const Received& entry : received()) {
        UINT code = HIWORD(entry.wParam);
        // Keeps only the two focus notices, in the order they arrived.
        if (entry.message == WM_COMMAND && (code == CBN_SETFOCUS || code == CBN_KILLFOCUS))
            notes.push_back({LOWORD(entry.wParam), code});
    }
    return notes;
}

// The dialog's control that holds the focus: a combo for the edit inside it.
int focusedControl(HWND dialog) {
    HWND focus = GetFocus();
    // The edit of a drop-down combo is the combo's child, so one step up reaches the dialog's
    // control.
    if (focus && GetParent(focus) != dialog) focus = GetParent(focus);
    return GetDlgCtrlID(focus);
}

void tapArrow(HWND combo) {
    RECT rect;
    GetWindowRect(combo, &rect);
    // Six pixels in from the right edge, at mid height, where the arrow sits.
    tap(combo, rect.right - rect.left - 6, (rect.bottom - rect.top) / 2);
}

// A combo and the edit inside a drop-down one are one stop: the dialog hears the focus come in
// and go out, never its moves between the two.
TEST(ComboFocusTest, ComboTellsWhenTheFocusEntersAndLeavesItOrItsEdit) {
    received().clear();
    onInit() = nullptr;
    TemplateBuilder builder(WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_VISIBLE, 130, 90, u"Combos");
    builder.item(WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 5, 5, 80, 12, nameEdit, u"EDIT", u"")
        .item(CBS_DROPDOWN | WS_TABSTOP, 5, 22, 80, 50, dropDown, u"COMBOBOX", u"")
        .item(CBS_DROPDOWNLIST | WS_TABSTOP, 5, 40, 80, 50, dropDownList, u"COMBOBOX", u"");
    HWND dialog = CreateDialogIndirectParamW(nullptr, builder.get(), nullptr, recordingProc, 0);
    pump();
    HWND combo = GetDlgItem(dialog, dropDown);
    // The plain edit is the first tab stop and holds the focus when the dialog opens.
    ASSERT_EQ(focusedControl(dialog), nameEdit);
    struct Step {
        const char* what;
        std::function<void()> act;
        int focusAfter;
        std::vector<FocusNote> heard;
        // Only the first step leaves the list dropped; the others keep this default.
        bool dropped = false;
    };
    const Step steps[] = {
        {"tap the drop-down combo's arrow", [&] { tapArrow(combo); }, dropDown, {{dropDown, CBN_SETFOCUS}}, true},
        {"tap the arrow again to close its list", [&] { tapArrow(combo); }, dropDown, {}},
        {"tap its edit", [&] { tap(combo, 8, 6); }, dropDown, {}},
        {"Tab", [] { key(VK_TAB); }, dropDownList, {{dropDown, CBN_KILLFOCUS}, {dropDownList, CBN_SETFOCUS}}},
        {"tap the plain edit", [&] { tap(GetDlgItem(dialog, nameEdit)); }, nameEdit, {{dropDownList, CBN_KILLFOCUS}}},
        {"tap the drop-down combo's edit", [&] { tap(combo, 8, 6); }, dropDown, {{dropDown, CBN_SETFOCUS}}},
        {"Shift+Tab", [] { key(VK_TAB, true); }, nameEdit, {{dropDown, CBN_KILLFOCUS}}},
    };
    for (const Step& step : steps) {
        received().clear();
        step.act();
        EXPECT_EQ(focusedControl(dialog), step.focusAfter) << step.what;
        EXPECT_EQ(focusNotes(), step.heard) << step.what;
        EXPECT_EQ(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != 0, step.dropped) << step.what;
    }
    DestroyWindow(dialog);
    pump();
}

}  // namespace
}  // namespace vlt::controls::testing
