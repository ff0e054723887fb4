#include "SheetTestbed.h"

#include <string>

namespace sheettest {
namespace {

struct Slot {
    int button;
    int edit;
    const WCHAR* value;
};
constexpr Slot kLong = {1002, 1007, u"ColorLong"};
constexpr Slot kShort = {1003, 1008, u"ColorShort"};
constexpr Slot kScale = {1010, 1011, u"ColorScale"};
constexpr Slot kNumber = {1009, 1012, u"ColorNumber"};
constexpr int kRed = 1000;
constexpr int kGreen = 1001;
constexpr int kBlue = 1002;

class ColorPageTest : public SheetTestbed {
protected:
    void expectChannels(const char16_t* red, const char16_t* green, const char16_t* blue, const char* why) {
        then([=] {
            EXPECT_EQ(textOf(activeDialog()), u"Color") << why;
            EXPECT_EQ(dialogText(kRed), red) << why;
            EXPECT_EQ(dialogText(kGreen), green) << why;
            EXPECT_EQ(dialogText(kBlue), blue) << why;
        });
    }
    void expectEdit(const Slot& slot, const char16_t* text) {
        then([=] { EXPECT_EQ(pageText(slot.edit), text); });
    }
    void okSheet() {
        tap(dialogItem(IDOK));
        tapMarker();
        saveSettings();
    }
};

TEST_F(ColorPageTest, ShowsTheColoursAndAppliesWhatTheEditsHold) {
    tapTab(u"Color");
    expectEdit(kLong, u"FF0000");
    expectEdit(kShort, u"0000FF");
    expectEdit(kScale, u"808080");
    expectEdit(kNumber, u"000000");
    struct Case {
        Slot slot;
        std::u16string typed;
        const char16_t* stored;
    };
    const Case cases[] = {
        {kLong, u"0x00ff00", u"0x0000ff00"},
        {kShort, u"1234567", u"0x01234567"},
        {kScale, u"xyz", u"0x00808080"},  // no number: the colour stays
        {kNumber, u"ff", u"0x000000ff"},
    };
    for (const Case& c : cases) retype(pageItem(c.slot.edit), c.typed);
    okSheet();
    for (const Case& c : cases) EXPECT_EQ(storedValue(c.slot.value), c.stored) << c.typed.size();
}

TEST_F(ColorPageTest, PickerCancelWritesTheSeedBackAndTheSettingWaitsForTheSheet) {
    tapTab(u"Color");
    retype(pageItem(kLong.edit), u"ff");
    tap(pageItem(kLong.button));
    expectChannels(u"255", u"0", u"0", "seeded with ff");
    tap(dialogItem(IDCANCEL));
    expectEdit(kLong, u"0000FF");
    tap(dialogItem(IDCANCEL));
    tapMarker();
    saveSettings();
    EXPECT_EQ(storedValue(u"ColorLong"), u"0x00ff0000") << "the sheet was cancelled";
}

TEST_F(ColorPageTest, PickerSeededWithMoreThanAColourKeepsItOnlyOnCancel) {
    struct Case {
        int button;
        const char16_t* shown;
    };
    tapTab(u"Color");
    for (const Case& c : {Case{IDOK, u"234567"}, Case{IDCANCEL, u"1234567"}}) {
        retype(pageItem(kShort.edit), u"1234567");
        tap(pageItem(kShort.button));
        expectChannels(u"103", u"69", u"35", "the seed's low 24 bits");
        tap(dialogItem(c.button));
        expectEdit(kShort, c.shown);
    }
    tap(dialogItem(IDCANCEL));
    tapMarker();
}

TEST_F(ColorPageTest, PickerSeededFromTextWithoutANumberStartsFromTheWorkingColour) {
    tapTab(u"Color");
    retype(pageItem(kLong.edit), u"xyz");
    tap(pageItem(kLong.button));
    expectChannels(u"0", u"0", u"255", "ColorLong's blue");
    tap(dialogItem(IDCANCEL));
    expectEdit(kLong, u"FF0000");
    tap(dialogItem(IDCANCEL));
    tapMarker();
}

TEST_F(ColorPageTest, GridClicksShowTheCellUnderThePen) {
    struct Click {
        POINT at;
        const char16_t* red;
        const char16_t* green;
        const char16_t* blue;
        const char* what;
    };
    // Every black answer follows a coloured one, so it shows a change.
    const Click clicks[] = {
        {{24, 18}, u"0", u"64", u"255", "cell 9"},     {{8, 8}, u"0", u"0", u"0", "cell 0"},
        {{24, 8}, u"0", u"0", u"64", "cell 1"},        {{23, 17}, u"0", u"0", u"0", "still cell 0"},
        {{72, 158}, u"255", u"255", u"255", "cell 124"}, {{130, 165}, u"0", u"0", u"0", "cell 127"},
        {{110, 82}, u"128", u"128", u"128", "cell 62"}, {{3, 3}, u"0", u"0", u"0", "above the grid"},
        {{24, 18}, u"0", u"64", u"255", "cell 9"},     {{7, 50}, u"0", u"0", u"0", "left of the grid"},
        {{24, 8}, u"0", u"0", u"64", "cell 1"},        {{140, 50}, u"0", u"0", u"0", "right of the grid"},
        {{72, 158}, u"255", u"255", u"255", "cell 124"}, {{50, 170}, u"0", u"0", u"0", "below the grid"},
    };
    tapTab(u"Color");
    tap(pageItem(kScale.button));
    for (const Click& click : clicks) {
        tapClient(activeDialog, click.at);
        expectChannels(click.red, click.green, click.blue, click.what);
    }
    tap(dialogItem(IDCANCEL));
    expectEdit(kScale, u"808080");
    tap(dialogItem(IDCANCEL));
    tapMarker();
}

TEST_F(ColorPageTest, PickerPaintsTheGridOnAWhiteBand) {
    struct Pixel {
        POINT at;
        COLORREF color;
    };
    const Pixel pixels[] = {
        {{12, 12}, RGB(0, 0, 0)},         {{12 + 64, 12}, RGB(0, 0, 255)},
        {{12 + 16 * 6, 12 + 70}, RGB(128, 128, 128)}, {{12 + 64, 12 + 150}, RGB(255, 255, 255)},
        {{12 + 80, 12 + 150}, RGB(0, 0, 0)},          {{24, 14}, RGB(0, 0, 0)},  // the shared outline
        {{140, 100}, RGB(255, 255, 255)},             {{4, 4}, RGB(255, 255, 255)},
    };
    tapTab(u"Color");
    tap(pageItem(kNumber.button));
    then([&] {
        HDC dc = GetDC(activeDialog());
        for (const Pixel& p : pixels) EXPECT_EQ(GetPixel(dc, p.at.x, p.at.y), p.color) << p.at.x << "," << p.at.y;
        ReleaseDC(activeDialog(), dc);
    });
    tap(dialogItem(IDCANCEL));
    tap(dialogItem(IDCANCEL));
    tapMarker();
}

TEST_F(ColorPageTest, PickerOkKeepsTheLowEightBitsOfEachChannel) {
    tapTab(u"Color");
    tap(pageItem(kLong.button));
    retype(dialogItem(kRed), u"300");
    retype(dialogItem(kGreen), u"abc");
    retype(dialogItem(kBlue), u"-1");
    tap(dialogItem(IDOK));
    expectEdit(kLong, u"FF002C");
    okSheet();
    EXPECT_EQ(storedValue(u"ColorLong"), u"0x00ff002c");
}

}  // namespace
}  // namespace sheettest
