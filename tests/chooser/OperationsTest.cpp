/*
 * Works the chooser's file operations through taps and keys and checks their effects on the device
 * root. It covers new-folder naming and its delayed label edit, the delete question and its
 * layout, rename by label edit with its cancel and overlong paths, and the guards that hold while
 * a label is being edited. StartLabelEdit and Then build step lists that each test extends with
 * its own steps.
 */
#include "chooser/ChooserFixture.h"

#include "resource.h"

#include <commctrl.h>

#include <algorithm>

namespace chooser_test {
namespace {

using Names = std::vector<std::u16string>;

// Returns null whenever no label edit is open, so the result doubles as the "is editing" test.
HWND LabelEditor(HWND dialog) {
    return HWND(SendDlgItemMessageW(dialog, IDC_CHOOSER_LIST, LVM_GETEDITCONTROL, 0, 0));
}

// A second tap on the selected item's label, away from the first so it is no double tap; the
// editor opens once the double-tap time has passed.
std::vector<ChooserStep> StartLabelEdit(const std::u16string& name) {
    // The trailing empty step carries the wait in its passMs, so the step a caller appends runs
    // with the editor already open.
    return {{[name](HWND dialog) { TapItem(dialog, FindItem(dialog, name), 4); }},
            {[name](HWND dialog) { TapItem(dialog, FindItem(dialog, name), 30); }},
            {[](HWND) {}, GetDoubleClickTime() + 100}};
}

// `first` is taken by value and returned with `second` appended. Calls such as `steps =
// Then(steps, ...)` therefore copy rather than alias.
std::vector<ChooserStep> Then(std::vector<ChooserStep> first, const std::vector<ChooserStep>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST_F(ChooserTest, NewFolderTakesTheFirstFreeNameAndOpensItForEditing) {
    struct Case {
        int present;  // NewFolder, then NewFolder#2 … NewFolder#present already there
        std::string made;
    };
    // Each case fills NewFolder through NewFolder#present. With 0 none exist and "NewFolder" is
    // made; with 2, NewFolder and NewFolder#2 exist, so #3 is made; with 99, #100 is made.
    for (const Case& c : {Case{0, "NewFolder"}, Case{2, "NewFolder#3"}, Case{99, "NewFolder#100"}}) {
        // Every case starts from an empty root. Removing the root and then making the folder ""
        // recreates deviceRoot() itself.
        std::filesystem::remove_all(deviceRoot());
        MakeFolder("");
        for (int n = 1; n <= c.present; ++n) MakeFolder(n == 1 ? "NewFolder" : "NewFolder#" + std::to_string(n));
        Names listed;
        bool editingEarly = true, editingLate = false;
        std::u16string editedName;
        std::u16string made(c.made.begin(), c.made.end());
        RunChooser(u"", {{[](HWND dialog) { Tap(GetDlgItem(dialog, IDC_CHOOSER_NEW_FOLDER)); }},
                         {[&](HWND dialog) {
                             // This step has a passMs of 0, so it looks right after the tap,
                             // before the editor's delayed start.
                             listed = ItemNames(dialog);
                             editingEarly = LabelEditor(dialog) != nullptr;
                         }},
                         {[&](HWND dialog) {
                              // After 1100 ms the editor should be open on the new name. Escape
                              // then cancels the edit without removing the folder, which Exists
                              // later confirms.
                              HWND editor = LabelEditor(dialog);
                              editingLate = editor != nullptr;
                              if (editor) editedName = textOf(editor);
                              pressKey(VK_ESCAPE);
                          },
                          1100},
                         {[](HWND dialog) { Tap(GetDlgItem(dialog, IDCANCEL)); }}});
        SCOPED_TRACE(c.made);
        EXPECT_TRUE(Exists(c.made));
        EXPECT_NE(std::find(listed.begin(), listed.end(), made), listed.end());
        // Only with an empty root is the new folder the sole item. Otherwise the listing only has
        // to contain it.
        if (c.present == 0) {
            EXPECT_EQ(listed, Names{made});
        }
        EXPECT_FALSE(editingEarly);  // the name opens only when the timer fires
        EXPECT_TRUE(editingLate);
        EXPECT_EQ(editedName, made);
    }
}

TEST_F(ChooserTest, NewFolderDoesNothingWhenAllHundredNamesAreTaken) {
    MakeFolder("NewFolder");
    // The names NewFolder and #2 to #100 are all taken, 100 in total, so there is no free name to
    // make.
    for (int n = 2; n <= 100; ++n) MakeFolder("NewFolder#" + std::to_string(n));
    size_t before = std::distance(std::filesystem::directory_iterator(deviceRoot()), {});
    bool editing = true;
    RunChooser(u"", {{[](HWND dialog) { Tap(GetDlgItem(dialog, IDC_CHOOSER_NEW_FOLDER)); }},
                     {[&](HWND dialog) { editing = LabelEditor(dialog) != nullptr; }, 1100},
                     {[](HWND dialog) { Tap(GetDlgItem(dialog, IDCANCEL)); }}});
    // An unchanged entry count shows no folder was made, and the later check shows no editor
    // opened either.
    EXPECT_EQ(size_t(std::distance(std::filesystem::directory_iterator(deviceRoot()), {})), before);
    EXPECT_FALSE(editing);
}

TEST_F(ChooserTest, DeleteAsksAndRemovesOnlyOnYes) {
    MakeFile("keep.bmp");
    MakeFile("gone.bmp");
    MakeFile("Full/inside.bmp");
    std::u16string question, caption;
    auto deleteItem = [](const std::u16string& name) {
        return std::vector<ChooserStep>{{[name](HWND dialog) { TapItem(dialog, FindItem(dialog, name)); }},
                                 {[](HWND) { pressKey(VK_DELETE); }}};
    };
    // The button id is captured by value. The box is found as the active dialog because `then`
    // steps hand over the chooser, not the question.
    auto answer = [&](int button) {
        return ChooserStep{[&, button](HWND) {
            HWND box = activeDialog();
            question = textOf(GetDlgItem(box, 0xFFFF));
            caption = textOf(box);
            Tap(GetDlgItem(box, button));
        }};
    };
    Names listed;
    // The order is: keep.bmp answered No, then gone.bmp answered Yes, then the non-empty folder
    // Full answered Yes.
    std::vector<ChooserStep> steps = Then(deleteItem(u"keep.bmp"), {answer(IDNO)});
    steps = Then(steps, deleteItem(u"gone.bmp"));
    steps.push_back(answer(IDYES));
    steps = Then(steps, deleteItem(u"Full"));
    steps.push_back(answer(IDYES));
    steps.push_back({[&](HWND dialog) {
        listed = ItemNames(dialog);
        // Sorted so the check does not depend on the order the chooser lists items in.
        std::sort(listed.begin(), listed.end());
        Tap(GetDlgItem(dialog, IDCANCEL));
    }});
    ChooserRun run = RunChooser(u"", steps);
    EXPECT_EQ(caption, u"Delete ?");
    EXPECT_TRUE(Exists("keep.bmp"));
    EXPECT_FALSE(Exists("gone.bmp"));
    EXPECT_TRUE(Exists("Full/inside.bmp"));  // a folder that holds files stays
    EXPECT_EQ(listed, (Names{u"Full", u"keep.bmp"}));
    EXPECT_EQ(run.result, IDCANCEL);
}

// Names without spaces, of 37 and of 255 bytes: the question breaks inside them.
TEST_F(ChooserTest, DeleteQuestionForALongNameStaysOnTheScreenWhole) {
    for (size_t length : {37, 255}) {
        std::filesystem::remove_all(deviceRoot());
        // Length minus 4 'W's plus ".bmp" gives exactly `length` bytes. For example, 33 'W's and
        // ".bmp" make the 37-byte name.
        const std::string name = std::string(length - 4, 'W') + ".bmp";
        MakeFile(name);
        RECT box{}, text{};
        int textHeightNeeded = 0;
        // The root holds only this file, so item 0 is the file.
        RunChooser(u"", {{[&](HWND dialog) { TapItem(dialog, 0); }},
                         {[](HWND) { pressKey(VK_DELETE); }},
                         {[&](HWND) {
                             HWND question = activeDialog();
                             HWND label = GetDlgItem(question, IDC_STATIC);
                             GetWindowRect(question, &box);
                             GetWindowRect(label, &text);
                             std::u16string shown = textOf(label);
                             HDC dc = GetDC(label);
                             SelectObject(dc, HFONT(SendMessageW(label, WM_GETFONT, 0, 0)));
                             // DT_CALCRECT with DT_WORDBREAK keeps the label's width and returns
                             // in `bottom` the height the whole text needs in the label's own
                             // font. That height is compared with the label's actual height below.
                             RECT needed{0, 0, text.right - text.left, 0};
                             DrawTextW(dc, shown.c_str(), -1, &needed, DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX);
                             ReleaseDC(label, dc);
                             textHeightNeeded = needed.bottom;
                             Tap(GetDlgItem(question, IDNO));
                         }},
                         {[](HWND dialog) { Tap(GetDlgItem(dialog, IDCANCEL)); }}});
        SCOPED_TRACE(length);
        EXPECT_GE(box.left, 0);
        EXPECT_LE(box.right, GetSystemMetrics(SM_CXSCREEN));
        EXPECT_GE(box.top, 0);
        EXPECT_LE(box.bottom, GetSystemMetrics(SM_CYSCREEN));
        EXPECT_LE(textHeightNeeded, text.bottom - text.top) << "every line of the question shows";
        EXPECT_GE(text.left, box.left);
        EXPECT_LE(text.right, box.right);
        EXPECT_TRUE(Exists(name));
    }
}

TEST_F(ChooserTest, RenameMovesWithinTheFolderOnShow) {
    MakeFile("old.bmp");
    MakeFile("My Documents/old.bmp");
    // The same rename is done in the root and in a subfolder, each starting from its own folder
    // path.
    for (const std::u16string start : {u"", u"\\My Documents\\"}) {
        Names listed;
        std::vector<ChooserStep> steps = Then(StartLabelEdit(u"old.bmp"), {{[](HWND) {
                                                                         typeText(u"new.bmp");
                                                                         pressKey(VK_RETURN);
                                                                     }},
                                                                     {[&](HWND dialog) {
                                                                         listed = ItemNames(dialog);
                                                                         Tap(GetDlgItem(dialog, IDCANCEL));
                                                                     }}});
        RunChooser(start, steps);
        // The listing is read after Enter, so it must already show the new name in place of the
        // old one.
        EXPECT_NE(std::find(listed.begin(), listed.end(), u"new.bmp"), listed.end());
        EXPECT_EQ(std::find(listed.begin(), listed.end(), u"old.bmp"), listed.end());
    }
    EXPECT_TRUE(Exists("new.bmp"));
    EXPECT_TRUE(Exists("My Documents/new.bmp"));
    EXPECT_FALSE(Exists("old.bmp"));
    EXPECT_FALSE(Exists("My Documents/old.bmp"));
}

TEST_F(ChooserTest, CancelledOrOverlongLabelsRenameNothing) {
    // 32 characters of folder and a 240-character name: the host takes the name, the path is too long.
    const std::string folder(30, 'F');
    MakeFile(folder + "/old.bmp");
    // The start path is the backslash-wrapped folder. The 236 'n's plus ".bmp" make the
    // 240-character name.
    const std::u16string start = u"\\" + std::u16string(folder.begin(), folder.end()) + u"\\";
    const std::u16string longName = std::u16string(236, u'n') + u".bmp";
    for (bool cancel : {true, false}) {
        std::vector<ChooserStep> steps = Then(StartLabelEdit(u"old.bmp"),
                                       {{[&, cancel](HWND) {
                                            typeText(cancel ? u"x.bmp" : longName);
                                            pressKey(cancel ? VK_ESCAPE : VK_RETURN);
                                        }},
                                        {[](HWND dialog) { Tap(GetDlgItem(dialog, IDCANCEL)); }}});
        ChooserRun run = RunChooser(start, steps);
        EXPECT_EQ(run.result, IDCANCEL);
        EXPECT_TRUE(Exists(folder + "/old.bmp")) << cancel;
        // In both cases the folder still holds only old.bmp: no x.bmp after Escape, and no long
        // name after Enter.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(HostPath(folder)), {}), 1);
    }
}

// A tap elsewhere ends the edit first, so the commands come as the title bar's OK sends them.
TEST_F(ChooserTest, CommandsAndTheDeleteKeyAreIgnoredWhileALabelIsEdited) {
    MakeFile("a.bmp");
    MakeFile("Sub/b.bmp");
    bool stillEditing = false;
    std::u16string edited;
    std::vector<ChooserStep> steps = Then(StartLabelEdit(u"b.bmp"), {{[](HWND dialog) {
                                                                  // Posted rather than sent, so the commands wait in
                                                                  // the queue and arrive while the label editor is
                                                                  // still open.
                                                                  for (int id : {IDOK, IDCANCEL, IDC_CHOOSER_NEW_FOLDER,
                                                                                 IDC_CHOOSER_UP, IDC_CHOOSER_DETAILS})
                                                                      PostMessageW(dialog, WM_COMMAND, id, 0);
                                                                  pressKey(VK_END);
                                                                  pressKey(VK_DELETE);
                                                              }},
                                                              {[&](HWND dialog) {
                                                                  HWND editor = LabelEditor(dialog);
                                                                  stillEditing = editor != nullptr;
                                                                  if (editor) edited = textOf(editor);
                                                                  pressKey(VK_ESCAPE);
                                                              }},
                                                              {[](HWND dialog) { Tap(GetDlgItem(dialog, IDCANCEL)); }}});
    // A start path naming a file inside Sub opens the list in Sub, where StartLabelEdit finds
    // b.bmp.
    ChooserRun run = RunChooser(u"\\Sub\\b.bmp", steps);
    EXPECT_TRUE(stillEditing);
    EXPECT_EQ(edited, u"b.bmp");  // Delete at the end of the text removes nothing, in the edit only
    EXPECT_EQ(run.result, IDCANCEL);
    EXPECT_TRUE(Exists("Sub/b.bmp"));
    // A NewFolder command acted on would have left this folder behind.
    EXPECT_FALSE(Exists("Sub/NewFolder"));
}

}  // namespace
}  // namespace chooser_test
