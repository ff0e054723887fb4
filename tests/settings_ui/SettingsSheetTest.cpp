#include "SheetTestbed.h"

#include "user/WindowSystem.h"
#include "system/ClockSource.h"

#include <commctrl.h>

#include <filesystem>
#include <vector>

namespace sheettest {
namespace {

// Option page controls.
constexpr int kClockBmp = 1000;
constexpr int kBrowse = 1001;
constexpr int kScale = 1004;
constexpr int kNumber = 1005;
constexpr int kAnime = 1006;
constexpr int kBold = 1010;
constexpr int kTransmission = 1011;
constexpr int kNumType = 1012;

using SettingsSheetTest = SheetTestbed;

LRESULT checkOf(int id) { return SendMessageW(GetDlgItem(SheetTestbed::currentPage(), id), BM_GETCHECK, 0, 0); }

TEST_F(SettingsSheetTest, OkWithoutChangesStoresWhatWasShownAndRebuildsTheClock) {
    putValue(u"ClockBmp", u"\\nowhere.bmp");
    putValue(u"DrawScale", u"0");
    putValue(u"Transmission", u"0");
    putValue(u"NumType", u"2");
    putValue(u"AnimeType", u"7");
    restartClock();
    then([] {
        EXPECT_EQ(textOf(activeDialog()), u"Setup");
        EXPECT_EQ(textOf(currentPage()), u"Option");
        EXPECT_EQ(pageText(kClockBmp), u"\\nowhere.bmp");
        EXPECT_EQ(checkOf(kScale), BST_UNCHECKED);
        EXPECT_EQ(checkOf(kNumber), BST_CHECKED);
        EXPECT_EQ(checkOf(kTransmission), BST_UNCHECKED);
        EXPECT_EQ(pageText(kBold), u"0") << "NumBold 0 is shown though it is not listed";
        HWND bold = GetDlgItem(currentPage(), kBold);
        EXPECT_EQ(SendMessageW(bold, CB_GETCOUNT, 0, 0), 4);
        EXPECT_EQ(SendMessageW(bold, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(u"0")), CB_ERR);
        EXPECT_EQ(pageText(kNumType), u"2");
        EXPECT_EQ(pageText(kAnime), u"7");
    });
    tapTab(u"Color");
    tapTab(u"About");
    then([] {
        HWND icon = GetDlgItem(currentPage(), 0xFFFF);  // the first of the unnumbered statics
        EXPECT_NE(SendMessageW(icon, STM_GETICON, 0, 0), 0) << "icon 103 was loaded";
    });
    tap(dialogItem(IDOK));
    tapMarker();
    EXPECT_GT(takePaintCount(), 0) << "a confirmed sheet repaints the host";
    saveSettings();
    const std::pair<const WCHAR*, const char16_t*> expected[] = {
        {u"ClockBmp", u"\\nowhere.bmp"}, {u"DrawScale", u"0"},        {u"DrawNumber", u"1"},
        {u"Transmission", u"0"},          {u"NumBold", u"0"},          {u"NumType", u"2"},
        {u"AnimeType", u"7"},             {u"ColorLong", u"0x00ff0000"}, {u"ColorShort", u"0x000000ff"},
        {u"ColorScale", u"0x00808080"},   {u"ColorNumber", u"0x00000000"},
    };
    for (const auto& [name, text] : expected) EXPECT_EQ(storedValue(name), text) << std::u16string(name).size();
}

TEST_F(SettingsSheetTest, CancelAfterChangesKeepsEverySetting) {
    toggleCheck(pageItem(kScale));
    toggleCheck(pageItem(kTransmission));
    retype(pageItem(kClockBmp), u"\\other.bmp");
    retype(pageItem(kNumType), u"2");
    tapTab(u"Color");
    retype(pageItem(1007), u"00FF00");
    then([] { EXPECT_EQ(checkOf(kScale), BST_UNCHECKED) << "the page keeps its state while hidden"; });
    tap(dialogItem(IDCANCEL));
    tapMarker();
    EXPECT_EQ(takePaintCount(), 0) << "nothing to rebuild";
    saveSettings();
    EXPECT_EQ(storedValue(u"DrawScale"), u"1");
    EXPECT_EQ(storedValue(u"Transmission"), u"0");
    EXPECT_EQ(storedValue(u"ClockBmp"), u"");
    EXPECT_EQ(storedValue(u"NumType"), u"0");
    EXPECT_EQ(storedValue(u"ColorLong"), u"0x00ff0000");
}

TEST_F(SettingsSheetTest, OkAfterOnlyTheOptionPageLeavesTheColours) {
    putValue(u"ColorLong", u"0x00123456");
    restartClock();
    toggleCheck(pageItem(kScale));
    tap(dialogItem(IDOK));
    tapMarker();
    saveSettings();
    EXPECT_EQ(storedValue(u"DrawScale"), u"0");
    EXPECT_EQ(storedValue(u"ColorLong"), u"0x00123456");
}

TEST_F(SettingsSheetTest, ComboTextsStoreTheirDecimalValue) {
    struct Case {
        int combo;
        const WCHAR* value;
        std::u16string typed;
        const char16_t* stored;
    };
    const Case cases[] = {
        {kNumType, u"NumType", u"7", u"7"},       // outside the listed choices, kept as typed
        {kNumType, u"NumType", u"q", u"0"},       // no digits
        {kBold, u"NumBold", u"3px", u"3"},        // digits up to the first other character
        {kAnime, u"AnimeType", u"-2", u"-2"},
    };
    for (const Case& c : cases) {
        retype(pageItem(c.combo), c.typed);
        tap(dialogItem(IDOK));
        tapMarker();
        saveSettings();
        EXPECT_EQ(storedValue(c.value), c.stored) << "typed " << c.typed.size() << " units into " << c.combo;
    }
}

TEST_F(SettingsSheetTest, ConfirmedPictureRebuildsTheClockAtItsSize) {
    std::filesystem::copy_file(std::string(VLT_BIN_DIR) + "/samples/face96.bmp", deviceRoot() / "face96.bmp");
    const COLORREF outside = hostPixel(80, 200);
    retype(pageItem(kClockBmp), u"\\face96.bmp");
    toggleCheck(pageItem(kNumber));
    tap(dialogItem(IDOK));
    tapMarker();
    EXPECT_NE(hostPixel(80, 200), outside) << "the 96-pixel picture now covers (80, 200)";
    saveSettings();
    EXPECT_EQ(storedValue(u"ClockBmp"), u"\\face96.bmp");
    EXPECT_EQ(storedValue(u"DrawNumber"), u"0");
}

TEST_F(SettingsSheetTest, HostKeepsPaintingAndTickingAndASecondTapOpensNothing) {
    std::vector<COLORREF> before;
    int windows = 0;
    HWND sheet = nullptr;
    auto clockPixels = [this] {
        std::vector<COLORREF> pixels;
        for (int y = kClockCorner.y; y < kClockCorner.y + kClockSize; ++y)
            for (int x = kClockCorner.x; x < kClockCorner.x + kClockSize; ++x) pixels.push_back(hostPixel(x, y));
        return pixels;
    };
    then([&] {
        takePaintCount();
        before = clockPixels();
        windows = vlt::user::liveWindowCount();
        sheet = activeDialog();
        InvalidateRect(host(), nullptr, FALSE);
        SYSTEMTIME later = {2026, 5, 3, 13, 10, 40, 0, 0};
        vlt::clock::setLocalTime(later);
    });
    then([&] { EXPECT_GT(takePaintCount(), 0) << "the host painted while the sheet was open"; });
    passTime(1000);
    then([&] { EXPECT_NE(clockPixels(), before) << "the tick drew the new minute"; });
    tapClient(host,
              {kClockCorner.x + 4, kClockCorner.y + 4});
    then([&] {
        EXPECT_EQ(vlt::user::liveWindowCount(), windows) << "no second sheet";
        EXPECT_EQ(activeDialog(), sheet);
    });
    tap(dialogItem(IDCANCEL));
    tapMarker();
}

TEST_F(SettingsSheetTest, ChooserCancelLeavesThePathAsItWas) {
    retype(pageItem(kClockBmp), u"\\kept.bmp");
    tap(pageItem(kBrowse));
    then([] { EXPECT_EQ(textOf(activeDialog()), u"Open"); });
    tap(dialogItem(IDCANCEL));
    then([] { EXPECT_EQ(pageText(kClockBmp), u"\\kept.bmp"); });
    tap(dialogItem(IDCANCEL));
    tapMarker();
}

}  // namespace
}  // namespace sheettest
