/*
 * Tests how the clock settings travel through the clock's registry key. Resetting fills in the
 * defaults, saving writes each field as text, and loading parses those texts back into fields.
 * Each test gets a fresh registry file from ClockTestbed, so no stored value exists until a test
 * saves one or writes it with putValue. The loaded() helper resets before it loads, so whatever
 * the key lacks comes back as its default.
 */
#include "ClockTestbed.h"

#include "settings/ClockSettings.h"

namespace {

using clocktest::ClockTestbed;
using horlan::ClockSettings;

class ClockSettingsTest : public ClockTestbed {
protected:
    // Resetting comes first because loading leaves a field alone when its value is absent (see
    // MissingValuesKeepWhatTheFieldHeld), so every missing value reads as the reset default.
    ClockSettings loaded() {
        ClockSettings settings;
        horlan::ResetClockSettings(settings);
        horlan::LoadClockSettings(settings);
        return settings;
    }
};

TEST_F(ClockSettingsTest, WithoutAKeyEveryFieldHasItsDefault) {
    const ClockSettings s = loaded();
    EXPECT_EQ(s.X, 0);
    EXPECT_EQ(s.Y, 128);
    EXPECT_EQ(s.ColorLong, 0x00FF0000u);
    EXPECT_EQ(s.ColorShort, 0x000000FFu);
    EXPECT_EQ(s.ColorScale, 0x00808080u);
    EXPECT_EQ(s.ColorNumber, 0u);
    EXPECT_EQ(s.DrawScale, 1);
    EXPECT_EQ(s.DrawNumber, 1);
    EXPECT_EQ(s.ClockBmp[0], 0);
    EXPECT_EQ(s.AnimeType, 0);
    EXPECT_EQ(s.Transmission, 0);
    EXPECT_EQ(s.NumBold, 0);
    EXPECT_EQ(s.NumType, 0);
}

// Colours are saved as 0x and eight lowercase hex digits, integers in decimal, and an empty
// ClockBmp as empty text.
TEST_F(ClockSettingsTest, SavingTheDefaultsWritesTheirTexts) {
    ClockSettings s;
    horlan::ResetClockSettings(s);
    horlan::SaveClockSettings(s);
    EXPECT_EQ(storedValue(u"ColorLong"), u"0x00ff0000");
    EXPECT_EQ(storedValue(u"ColorScale"), u"0x00808080");
    EXPECT_EQ(storedValue(u"Y"), u"128");
    EXPECT_EQ(storedValue(u"X"), u"0");
    EXPECT_EQ(storedValue(u"ClockBmp"), u"");
    EXPECT_EQ(storedValue(u"AnimeType"), u"0");
}

TEST_F(ClockSettingsTest, SavedSettingsLoadBackUnchanged) {
    ClockSettings s;
    horlan::ResetClockSettings(s);
    s.X = -7;
    s.Y = 200;
    s.ColorNumber = 0x00123456;
    s.NumType = 2;
    s.AnimeType = 1;
    s.Transmission = 1;
    lstrcpyW(s.ClockBmp, u"\\My Documents\\hours12.bmp");
    horlan::SaveClockSettings(s);
    const ClockSettings back = loaded();
    EXPECT_EQ(back.X, -7);
    EXPECT_EQ(back.Y, 200);
    EXPECT_EQ(back.ColorNumber, 0x00123456u);
    EXPECT_EQ(back.NumType, 2);
    EXPECT_EQ(back.AnimeType, 1);
    EXPECT_EQ(back.Transmission, 1);
    EXPECT_EQ(std::u16string(back.ClockBmp), u"\\My Documents\\hours12.bmp");
}

struct DecimalCase {
    const char16_t* text;
    int32_t expected;
};

// Decimal texts may start with whitespace and a sign, and parsing stops at the first non-digit:
// "+34xyz" gives 34, while "abc" and the empty text give 0.
TEST_F(ClockSettingsTest, DecimalTextsFollowTheWtolRule) {
    const DecimalCase cases[] = {{u"abc", 0}, {u" -12", -12}, {u"+34xyz", 34}, {u"", 0}, {u"\t7", 7}};
    for (const DecimalCase& c : cases) {
        // Every case rewrites the same value X, so each load sees only that case's text.
        putValue(u"X", c.text);
        EXPECT_EQ(loaded().X, c.expected) << "text \"" << std::string(c.text, c.text + lstrlenW(c.text)) << "\"";
    }
}

struct ColorCase {
    const char16_t* text;
    COLORREF expected;
};

// The first two characters are skipped whatever they are: "##0x1f" reads "0x1f" as 0x1F, and
// "ff00ff" reads "00ff" as 0xFF. Texts of two or fewer characters, or with no hex digit after
// them, keep the reset default.
TEST_F(ClockSettingsTest, ColorTextsAreReadFromTheirThirdCharacter) {
    const COLORREF kept = 0x00FF0000;  // the default of ColorLong
    const ColorCase cases[] = {
        {u"0x00ff00ff", 0x00FF00FF}, {u"ff00ff", 0x000000FF}, {u"0x", kept}, {u"7", kept},
        {u"", kept},                 {u"0xzz", kept},         {u"##0x1f", 0x1F},
    };
    for (const ColorCase& c : cases) {
        putValue(u"ColorLong", c.text);
        EXPECT_EQ(loaded().ColorLong, c.expected)
            << "text \"" << std::string(c.text, c.text + lstrlenW(c.text)) << "\"";
    }
}

// 258 and 259 characters must survive a save and load unchanged; the next test shows that 260
// characters are refused.
TEST_F(ClockSettingsTest, LongestPathTheSheetAcceptsLoadsAgain) {
    for (size_t length : {258u, 259u}) {
        ClockSettings s;
        horlan::ResetClockSettings(s);
        const std::u16string path(length, u'p');
        lstrcpyW(s.ClockBmp, path.c_str());
        horlan::SaveClockSettings(s);
        EXPECT_EQ(std::u16string(loaded().ClockBmp), path) << length << " characters";
    }
}

// A text too long for its field is ignored outright rather than cut short. The 300-digit X
// therefore stays 0 and never overflows, and the 602-character colour leaves the default in place.
TEST_F(ClockSettingsTest, TextsLongerThanAFieldLeaveItAlone) {
    putValue(u"ClockBmp", std::u16string(260, u'q'));
    putValue(u"X", std::u16string(300, u'9'));
    putValue(u"ColorShort", u"0x" + std::u16string(600, u'f'));
    const ClockSettings s = loaded();
    EXPECT_EQ(s.ClockBmp[0], 0);
    EXPECT_EQ(s.X, 0);
    EXPECT_EQ(s.ColorShort, 0x000000FFu);
}

TEST_F(ClockSettingsTest, ValueWithoutNulIsEndedInsideTheField) {
    // A value stored without its NUL is still ended inside the field: 260 characters come back as
    // 259, the last one dropped. This differs from the NUL-ended 260 characters above, which are
    // refused.
    putValue(u"ClockBmp", std::u16string(260, u'r'), false);
    EXPECT_EQ(std::u16string(loaded().ClockBmp), std::u16string(259, u'r'));
    putValue(u"ClockBmp", u"\\a.bmp", false);
    EXPECT_EQ(std::u16string(loaded().ClockBmp), u"\\a.bmp");
}

TEST_F(ClockSettingsTest, MissingValuesKeepWhatTheFieldHeld) {
    putValue(u"Y", u"40");
    const ClockSettings s = loaded();
    EXPECT_EQ(s.Y, 40);
    EXPECT_EQ(s.X, 0);
    EXPECT_EQ(s.DrawScale, 1);
    EXPECT_EQ(s.ColorScale, 0x00808080u);
}

}  // namespace
