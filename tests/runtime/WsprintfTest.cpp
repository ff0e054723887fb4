#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

template <typename... Args>
std::u16string formatted(const WCHAR* format, Args... args) {
    WCHAR out[1100];
    std::fill(std::begin(out), std::end(out), u'#');
    int written = wsprintfW(out, format, args...);
    EXPECT_EQ(out[written], 0) << "the count must stop at the NUL";
    return out;
}

TEST(Wsprintf, FormatsTheFieldsTheModulesUse) {
    EXPECT_EQ(formatted(u"%c%d:%4d/%4dMB", u'F', 1, 12, 12345), u"F1:  12/12345MB");
    EXPECT_EQ(formatted(u"0x%08x", 0x00ff0000u), u"0x00ff0000");
    EXPECT_EQ(formatted(u"0x%08x", 0xFFFFFFFFu), u"0xffffffff");
    EXPECT_EQ(formatted(u"%06X", 0xabcu), u"000ABC");
    EXPECT_EQ(formatted(u"%d", -116), u"-116");
    EXPECT_EQ(formatted(u"%d", INT32_MIN), u"-2147483648");
    EXPECT_EQ(formatted(u"%06d", -42), u"-00042");
    EXPECT_EQ(formatted(u"%-5d|", 7), u"7    |");
    EXPECT_EQ(formatted(u"%-05d|", -7), u"-7   |");
    EXPECT_EQ(formatted(u"%u %i", 4294967295u, -3), u"4294967295 -3");
    EXPECT_EQ(formatted(u"100%%"), u"100%");
    EXPECT_EQ(formatted(u"[%5s][%-3s]", u"ab", u"c"), u"[   ab][c  ]");
    EXPECT_EQ(formatted(u"%c", u'\u00e9'), u"\u00e9");
}

TEST(Wsprintf, PrecisionCutsTextAfterItsUnits) {
    std::u16string path(100, u'p');
    std::u16string expected = u"\\" + std::u16string(78, u'p');
    EXPECT_EQ(formatted(u"\\%.78s", path.c_str()), expected);
    EXPECT_EQ(formatted(u"%.78s", u"short"), u"short");
    EXPECT_EQ(formatted(u"%.0s|", u"gone"), u"|");
}

TEST(Wsprintf, OutputStopsAt1024UnitsWithTheNul) {
    std::u16string longText(2000, u'x');
    WCHAR out[1100];
    std::fill(std::begin(out), std::end(out), u'#');
    EXPECT_EQ(wsprintfW(out, u"ab%s", longText.c_str()), 1023);
    EXPECT_EQ(out[1023], 0);
    EXPECT_EQ(out[1024], u'#');
    EXPECT_EQ(wsprintfW(out, u"%5000d", 1), 1023);
    EXPECT_EQ(out[1024], u'#');
}

}  // namespace
