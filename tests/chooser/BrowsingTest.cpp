/*
 * Drives the file chooser through RunChooser, which takes a start path and a list of steps that
 * act on the open dialog, and checks what the chooser lists, shows and returns. Files and folders
 * are made under the fixture's root with MakeFile and MakeFolder before each run. Steps read and
 * tap the list view, the path-level combo and the path edit through ChooserControls. The last step
 * taps OK or Cancel to close the dialog, or closes it with a double tap on a file.
 */
#include "chooser/ChooserFixture.h"

#include "controls/ImageList.h"
#include "gdi/ObjectCounters.h"
#include "resource.h"
#include "settings_ui/FileChooserState.h"

#include <commctrl.h>
#include <sys/time.h>

#include <algorithm>
#include <ctime>

namespace chooser_test {
namespace {

using Names = std::vector<std::u16string>;

// List view order is not relied on; both sides are compared sorted.
Names Sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(ChooserTest, StartingPathChoosesTheFolderOnShow) {
    MakeFile("root.bmp");
    MakeFile("My Documents/clock.bmp");
    struct Case {
        std::u16string start;
        Names listed;
        Names levels;
    };
    // Each level after the root is indented by one more space than the one above it. A start
    // naming a missing file, or holding no backslash, shows the root. Whatever the start, the
    // buffer and the edit keep it unchanged.
    const Case cases[] = {
        {u"", {u"My Documents", u"root.bmp"}, {u"\\"}},
        {u"\\My Documents\\clock.bmp", {u"clock.bmp"}, {u"\\", u" My Documents"}},
        {u"\\clock.bmp", {u"My Documents", u"root.bmp"}, {u"\\"}},
        {u"clock.bmp", {u"My Documents", u"root.bmp"}, {u"\\"}},  // no backslash: the root
    };
    for (const Case& c : cases) {
        Names listed, levels;
        std::u16string edit, caption;
        int selectedLevel = -1;
        ChooserRun run = RunChooser(c.start, {{[&](HWND dialog) {
                                        listed = Sorted(ItemNames(dialog));
                                        levels = ComboEntries(dialog);
                                        selectedLevel = int(SendDlgItemMessageW(dialog, IDC_CHOOSER_LEVELS,
                                                                                CB_GETCURSEL, 0, 0));
                                        edit = textOf(GetDlgItem(dialog, IDC_CHOOSER_PATH));
                                        caption = textOf(dialog);
                                        Tap(GetDlgItem(dialog, IDCANCEL));
                                    }}});
        SCOPED_TRACE(std::string(c.start.begin(), c.start.end()));
        EXPECT_EQ(run.result, IDCANCEL);
        EXPECT_EQ(run.buffer, c.start);
        EXPECT_EQ(listed, Sorted(c.listed));
        EXPECT_EQ(levels, c.levels);
        // The deepest level, the last entry, is the one selected.
        EXPECT_EQ(selectedLevel, int(c.levels.size()) - 1);
        EXPECT_EQ(edit, c.start);
        EXPECT_EQ(caption, u"Open");
    }
}

TEST_F(ChooserTest, ListsFoldersAndBitmapsOnlyWithFoldersUnsized) {
    // Per the expected list, Photo.BMP, a.bmp and x.bmpold are shown, while notes.txt, README,
    // sky.bm, bmp and the folder .hidden are not.
    for (const char* name : {"notes.txt", "README", "Photo.BMP", "x.bmpold", "sky.bm", "bmp", "a.bmp"})
        MakeFile(name);
    MakeFolder(".hidden");
    MakeFolder("Pictures");
    Names listed;
    std::u16string folderSize;
    ChooserRun run = RunChooser(u"", {{[&](HWND dialog) {
                                    listed = Sorted(ItemNames(dialog));
                                    folderSize = ItemText(dialog, FindItem(dialog, u"Pictures"), 1);
                                    Tap(GetDlgItem(dialog, IDCANCEL));
                                }}});
    EXPECT_EQ(listed, (Names{u"Photo.BMP", u"Pictures", u"a.bmp", u"x.bmpold"}));
    // Folders get an empty size column.
    EXPECT_EQ(folderSize, u"");
    // horlan::Busy must be back to 0 once the chooser has closed.
    EXPECT_EQ(horlan::Busy, 0);
}

TEST_F(ChooserTest, SizeTextsUseDecimalThousandsOfTheWholeSize) {
    struct Case {
        uintmax_t bytes;
        std::u16string text;
    };
    // Up to 9999 the size shows as plain bytes. From 10000 it shows whole thousands, truncated and
    // comma grouped, so 1234567 gives 1,234KB. From 100000000 it shows whole millions without
    // grouping.
    const Case cases[] = {{0, u"0"},
                          {9999, u"9999"},
                          {10000, u"10KB"},
                          {999999, u"999KB"},
                          {1000000, u"1,000KB"},
                          {1234567, u"1,234KB"},
                          {99999999, u"99,999KB"},
                          {100000000, u"100MB"},
                          {4294972296, u"4294MB"}};  // 4 GiB and 5000: not "5000"
    for (size_t index = 0; index < std::size(cases); ++index)
        MakeFile("f" + std::to_string(index) + ".bmp", cases[index].bytes);
    Names texts;
    RunChooser(u"", {{[&](HWND dialog) {
                   for (size_t index = 0; index < std::size(cases); ++index) {
                       std::string name = "f" + std::to_string(index) + ".bmp";
                       texts.push_back(ItemText(dialog, FindItem(dialog, std::u16string(name.begin(), name.end())), 1));
                   }
                   Tap(GetDlgItem(dialog, IDCANCEL));
               }}});
    ASSERT_EQ(texts.size(), std::size(cases));
    for (size_t index = 0; index < std::size(cases); ++index)
        EXPECT_EQ(texts[index], cases[index].text) << cases[index].bytes;
}

TEST_F(ChooserTest, DateTextIsTheLocalLastWriteTime) {
    MakeFile("dial.bmp");
    std::tm local{};
    local.tm_year = 2002 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 4;
    local.tm_hour = 5;
    local.tm_min = 6;
    local.tm_sec = 7;
    local.tm_isdst = -1;
    // Access and write times are both set from local wall-clock fields; tm_isdst -1 lets mktime
    // decide whether daylight saving applies.
    timeval times[2] = {{mktime(&local), 0}, {mktime(&local), 0}};
    ASSERT_EQ(utimes(HostPath("dial.bmp").c_str(), times), 0);
    std::u16string date;
    RunChooser(u"", {{[&](HWND dialog) {
                   // Item 0 is the only file, dial.bmp; column 2 is the date.
                   date = ItemText(dialog, 0, 2);
                   Tap(GetDlgItem(dialog, IDCANCEL));
               }}});
    EXPECT_EQ(date, u"2002-03-04 05:06:07");
}

TEST_F(ChooserTest, UpFromTheRootStaysThereAndRebuildsTheList) {
    MakeFile("a.bmp");
    Names listed;
    RunChooser(u"", {{[&](HWND dialog) {
                         // The file is made after the list was filled, so b.bmp shows up only if
                         // Up at the root rebuilds the list.
                         MakeFile("b.bmp");
                         Tap(GetDlgItem(dialog, IDC_CHOOSER_UP));
                     }},
                     {[&](HWND dialog) {
                         listed = Sorted(ItemNames(dialog));
                         Tap(GetDlgItem(dialog, IDCANCEL));
                     }}});
    EXPECT_EQ(listed, (Names{u"a.bmp", u"b.bmp"}));
}

TEST_F(ChooserTest, PathLevelOneListsThatFolderAndPutsItIntoTheEdit) {
    MakeFile("My Documents/Clocks/x.bmp");
    MakeFile("My Documents/top.bmp");
    Names listed, levels;
    std::u16string edit;
    RunChooser(u"\\My Documents\\Clocks\\x.bmp",
               {{[&](HWND dialog) { Tap(GetDlgItem(dialog, IDC_CHOOSER_LEVELS), 20, 6); }},
                {[&](HWND) {
                    // The drop-down holds the three levels in equal rows; tap the middle one.
                    HWND popup = GetCapture();
                    ASSERT_TRUE(popup) << "the path drop-down did not open";
                    RECT rect{};
                    GetWindowRect(popup, &rect);
                    penAt({rect.left + 10, rect.top + (rect.bottom - rect.top) / 2});
                }},
                {[&](HWND dialog) {
                    listed = Sorted(ItemNames(dialog));
                    levels = ComboEntries(dialog);
                    edit = textOf(GetDlgItem(dialog, IDC_CHOOSER_PATH));
                    Tap(GetDlgItem(dialog, IDCANCEL));
                }}});
    EXPECT_EQ(listed, (Names{u"Clocks", u"top.bmp"}));
    EXPECT_EQ(levels, (Names{u"\\", u" My Documents"}));
    // The edit takes the chosen folder's path with a trailing backslash.
    EXPECT_EQ(edit, u"\\My Documents\\");
}

TEST_F(ChooserTest, OkCheckRefusesEmptyFoldersAndMissingPathsWhenTheyMustExist) {
    MakeFolder("Pictures");
    MakeFile("sky.bmp");
    struct Case {
        std::u16string edit;
        int mustExist;
        bool accepted;
    };
    // An empty edit and a folder are refused. A missing file is refused only when mustExist is 1.
    // An existing file and a wildcard pattern are accepted.
    const Case cases[] = {{u"", 1, false},
                          {u"\\Pictures", 1, false},
                          {u"\\missing.bmp", 1, false},
                          {u"\\missing.bmp", 0, true},
                          {u"\\sky.bmp", 1, true},
                          {u"\\*.bmp", 1, true}};  // a pattern is searched as typed
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edit.begin(), c.edit.end()));
        bool openAfterOk = false;
        std::vector<ChooserStep> steps{{[](HWND dialog) { Tap(GetDlgItem(dialog, IDOK)); }}};
        // After an accepted OK this step is left over, which fails the test too.
        if (!c.accepted)
            steps.push_back({[&](HWND dialog) {
                openAfterOk = IsWindowVisible(dialog);
                Tap(GetDlgItem(dialog, IDCANCEL));
            }});
        ChooserRun run = RunChooser(c.edit, steps, c.mustExist);
        EXPECT_EQ(run.result, c.accepted ? IDOK : IDCANCEL);
        EXPECT_EQ(openAfterOk, !c.accepted);
        // The buffer comes back as the edit held it, whether the OK was refused or accepted.
        EXPECT_EQ(run.buffer, c.edit);
    }
}

TEST_F(ChooserTest, TapSelectsAndOkReturnsThePathWhileCancelKeepsTheBuffer) {
    MakeFile("My Documents/face.bmp");
    MakeFile("My Documents/other.bmp");
    // Selecting face.bmp writes its full path to the buffer only on OK; Cancel leaves the start
    // path in place.
    auto pick = [](HWND dialog) { TapItem(dialog, FindItem(dialog, u"face.bmp")); };
    ChooserRun chosen = RunChooser(u"\\My Documents\\other.bmp",
                                   {{pick}, {[](HWND dialog) { Tap(GetDlgItem(dialog, IDOK)); }}});
    EXPECT_EQ(chosen.result, IDOK);
    EXPECT_EQ(chosen.buffer, u"\\My Documents\\face.bmp");

    ChooserRun cancelled = RunChooser(u"\\My Documents\\other.bmp",
                                      {{pick}, {[](HWND dialog) { Tap(GetDlgItem(dialog, IDCANCEL)); }}});
    EXPECT_EQ(cancelled.result, IDCANCEL);
    EXPECT_EQ(cancelled.buffer, u"\\My Documents\\other.bmp");
}

TEST_F(ChooserTest, DoubleTapOpensAFolderAndAcceptsAFile) {
    MakeFile("My Documents/Clocks/hours.bmp");
    Names levels;
    ChooserRun run = RunChooser(u"", {{[](HWND dialog) { DoubleTapItem(dialog, FindItem(dialog, u"My Documents")); }},
                                      {[](HWND dialog) { DoubleTapItem(dialog, FindItem(dialog, u"Clocks")); }},
                                      {[&](HWND dialog) {
                                          levels = ComboEntries(dialog);
                                          DoubleTapItem(dialog, FindItem(dialog, u"hours.bmp"));
                                      }}});
    EXPECT_EQ(levels, (Names{u"\\", u" My Documents", u"  Clocks"}));
    EXPECT_EQ(run.result, IDOK);
    EXPECT_EQ(run.buffer, u"\\My Documents\\Clocks\\hours.bmp");
}

// The first tap of a double tap on the selected item would edit its name, had it been alone.
TEST_F(ChooserTest, DoubleTapOnTheSelectedItemOpensItAndEditsNoName) {
    MakeFile("My Documents/hours.bmp");
    // Longer than the double-click time, so the selecting tap and the later double tap are not
    // read as one gesture.
    const unsigned apart = GetDoubleClickTime() + 200;
    Names levels;
    bool edited = false;
    auto selectThenDoubleTap = [apart](const std::u16string& name) {
        return std::vector<ChooserStep>{{[name](HWND dialog) { TapItem(dialog, FindItem(dialog, name)); }},
                                        {[name](HWND dialog) { DoubleTapItem(dialog, FindItem(dialog, name)); }, apart}};
    };
    // Accepting the file closes the chooser, so only the opened folder can be looked at.
    std::vector<ChooserStep> steps = selectThenDoubleTap(u"My Documents");
    steps.push_back({[&](HWND dialog) {
                         levels = ComboEntries(dialog);
                         // LVM_GETEDITCONTROL returns the label edit's handle, or null when no
                         // label is being edited.
                         edited = SendDlgItemMessageW(dialog, IDC_CHOOSER_LIST, LVM_GETEDITCONTROL, 0, 0);
                     },
                     apart});
    for (const ChooserStep& step : selectThenDoubleTap(u"hours.bmp")) steps.push_back(step);
    ChooserRun run = RunChooser(u"", steps);
    EXPECT_FALSE(edited);
    EXPECT_EQ(levels, (Names{u"\\", u" My Documents"}));
    EXPECT_EQ(run.result, IDOK);
    EXPECT_EQ(run.buffer, u"\\My Documents\\hours.bmp");
}

TEST_F(ChooserTest, PathsLongerThan259CharactersAreNeverBuilt) {
    // 200 plus 100 characters, with the separators, go past 259, so the inner folder can be listed
    // but neither selected nor opened.
    std::string outer(200, 'A');
    std::string inner(100, 'B');
    MakeFolder(outer + "/" + inner);
    std::u16string start = u"\\" + std::u16string(outer.begin(), outer.end()) + u"\\";
    std::u16string innerName(inner.begin(), inner.end());
    Names listed;
    std::u16string edit;
    ChooserRun run = RunChooser(start, {{[&](HWND dialog) { TapItem(dialog, FindItem(dialog, innerName)); }},
                                        {[&](HWND dialog) { DoubleTapItem(dialog, FindItem(dialog, innerName)); }},
                                        {[&](HWND dialog) {
                                            listed = ItemNames(dialog);
                                            edit = textOf(GetDlgItem(dialog, IDC_CHOOSER_PATH));
                                            Tap(GetDlgItem(dialog, IDCANCEL));
                                        }}});
    EXPECT_EQ(listed, Names{innerName});  // not opened
    EXPECT_EQ(edit, start);               // not selected
    EXPECT_EQ(run.result, IDCANCEL);
}

TEST_F(ChooserTest, ImageListIsDestroyedOnceWhenTheChooserCloses) {
    MakeFile("a.bmp");
    int before = vlt::controls::ImageList::liveCount();
    int iconsBefore = vlt::gdi::liveIconCount();
    int during = -1;
    // Both ways of closing must free the one image list made while the dialog is open, and the
    // icons it loaded.
    for (BYTE closeWith : {IDOK, IDCANCEL}) {
        RunChooser(u"\\a.bmp", {{[&](HWND dialog) {
                       during = vlt::controls::ImageList::liveCount();
                       Tap(GetDlgItem(dialog, closeWith));
                   }}});
        EXPECT_EQ(during, before + 1);
        EXPECT_EQ(vlt::controls::ImageList::liveCount(), before);
        EXPECT_EQ(vlt::gdi::liveIconCount(), iconsBefore);  // the loaded icons go too
    }
}

}  // namespace
}  // namespace chooser_test
