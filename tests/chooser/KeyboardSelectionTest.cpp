// The chooser worked from the keyboard: what the keys select is what OK returns, Enter opens a
// folder, and Delete right after a tap asks its question with no name being edited beneath it.
#include "chooser/ChooserFixture.h"

#include "resource.h"

#include <commctrl.h>

namespace chooser_test {
namespace {

using Names = std::vector<std::u16string>;

HWND ListOf(HWND dialog) { return Control(dialog, IDC_CHOOSER_LIST); }

// A mended fault: the arrows moved the highlight but left the path at the tapped file, so Enter
// returned that file instead of the highlighted one.
TEST_F(ChooserTest, ArrowKeysFillThePathAsATapDoes) {
    MakeFile("a.bmp");
    MakeFile("b.bmp");
    std::u16string afterTap, afterDown;
    ChooserRun run = RunChooser(u"", {{[&](HWND dialog) { TapItem(dialog, FindItem(dialog, u"a.bmp")); }},
                                      {[&](HWND dialog) {
                                          afterTap = WindowText(Control(dialog, IDC_CHOOSER_PATH));
                                          PressKey(VK_DOWN);
                                      }},
                                      {[&](HWND dialog) {
                                          afterDown = WindowText(Control(dialog, IDC_CHOOSER_PATH));
                                          PressKey(VK_RETURN);
                                      }}});
    EXPECT_EQ(afterTap, u"\\a.bmp");
    EXPECT_EQ(afterDown, u"\\b.bmp");
    EXPECT_EQ(run.result, IDOK);
    EXPECT_EQ(run.buffer, u"\\b.bmp");
}

TEST_F(ChooserTest, EnterOnAHighlightedFolderOpensIt) {
    MakeFile("Clocks/hours.bmp");
    MakeFile("z.bmp");
    Names levels, listed;
    ChooserRun run = RunChooser(u"", {{[](HWND dialog) { TapItem(dialog, FindItem(dialog, u"z.bmp")); }},
                                      {[](HWND) { PressKey(VK_UP); }},
                                      {[](HWND) { PressKey(VK_RETURN); }},
                                      {[&](HWND dialog) {
                                          levels = ComboEntries(dialog);
                                          listed = ItemNames(dialog);
                                          Tap(Control(dialog, IDCANCEL));
                                      }}});
    EXPECT_EQ(levels, (Names{u"\\", u" Clocks"}));
    EXPECT_EQ(listed, (Names{u"hours.bmp"}));
    EXPECT_EQ(run.result, IDCANCEL);
}

// A second tap on the selected item waits the double-tap time to edit its name; Delete within
// that time must not open the edit under the question.
TEST_F(ChooserTest, DeleteRightAfterATapOnTheSelectedItemEditsNoName) {
    MakeFile("keep.bmp");
    const unsigned apart = GetDoubleClickTime() + 200;
    bool editedDuringQuestion = true;
    bool editedAfter = true;
    std::u16string caption;
    auto tapKeep = [](HWND dialog) { TapItem(dialog, FindItem(dialog, u"keep.bmp")); };
    ChooserRun run = RunChooser(u"", {{tapKeep},
                                      {tapKeep, apart},
                                      {[](HWND) { PressKey(VK_DELETE); }, 10},
                                      {[&](HWND dialog) {
                                           caption = WindowText(ActiveTopWindow());
                                           editedDuringQuestion = SendMessageW(ListOf(dialog), LVM_GETEDITCONTROL, 0, 0);
                                           Tap(GetDlgItem(ActiveTopWindow(), IDNO));
                                       },
                                       apart},
                                      {[&](HWND dialog) {
                                           editedAfter = SendMessageW(ListOf(dialog), LVM_GETEDITCONTROL, 0, 0);
                                           Tap(Control(dialog, IDCANCEL));
                                       },
                                       apart}});
    EXPECT_EQ(caption, u"Delete ?");
    EXPECT_FALSE(editedDuringQuestion);
    EXPECT_FALSE(editedAfter);
    EXPECT_TRUE(Exists("keep.bmp"));
    EXPECT_EQ(run.result, IDCANCEL);
}

}  // namespace
}  // namespace chooser_test
