#include "chooser/ChooserFixture.h"

#include "resource.h"

namespace chooser_test {
namespace {

// The layout moves each control without SWP_NOZORDER, so each goes to the top of the z-order in
// turn and Tab walks them in the reverse of the layout's order, starting from the path edit.
TEST_F(ChooserTest, TabFollowsTheZOrderTheLayoutLeaves) {
    MakeFile("face.bmp");
    std::vector<int> visited;
    auto noteFocus = [&](HWND) { visited.push_back(GetDlgCtrlID(GetFocus())); };
    std::vector<ChooserStep> steps;
    for (int press = 0; press < 9; ++press) steps.push_back({[&](HWND dialog) {
        noteFocus(dialog);
        pressKey(VK_TAB);
    }});
    steps.push_back({[&](HWND dialog) {
        noteFocus(dialog);
        Tap(GetDlgItem(dialog, IDCANCEL));
    }});
    RunChooser(u"", steps);
    // The focus starts on the first tab stop as the layout left it, the list, as under Win32.
    std::vector<int> expected{IDC_CHOOSER_LIST,    IDC_CHOOSER_NEW_FOLDER, IDC_CHOOSER_LIST_VIEW,
                              IDC_CHOOSER_DETAILS, IDC_CHOOSER_UP,         IDC_CHOOSER_LEVELS,
                              IDCANCEL,            IDOK,                   IDC_CHOOSER_PATH,
                              IDC_CHOOSER_LIST};
    EXPECT_EQ(visited, expected);
}

// Yes and No form one group: the direction keys move between them and Enter presses the one
// that has the focus.
TEST_F(ChooserTest, DirectionKeysMoveBetweenTheDeleteQuestionsButtons) {
    MakeFile("keep.bmp");
    std::vector<int> visited;
    auto noteFocus = [&](HWND) { visited.push_back(GetDlgCtrlID(GetFocus())); };
    auto press = [&](BYTE key) {
        return ChooserStep{[&, key](HWND dialog) {
            noteFocus(dialog);
            pressKey(key);
        }};
    };
    std::vector<ChooserStep> steps{{[](HWND dialog) { TapItem(dialog, FindItem(dialog, u"keep.bmp")); }},
                            {[](HWND) { pressKey(VK_DELETE); }},
                            press(VK_RIGHT), press(VK_RIGHT), press(VK_LEFT), press(VK_RETURN),
                            {[](HWND dialog) { Tap(GetDlgItem(dialog, IDCANCEL)); }}};
    RunChooser(u"", steps);
    EXPECT_EQ(visited, (std::vector<int>{IDYES, IDNO, IDYES, IDNO}));
    EXPECT_TRUE(Exists("keep.bmp"));
}

}  // namespace
}  // namespace chooser_test
