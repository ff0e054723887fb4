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

// Measured under Wine's user32 unless marked as the documentation's word.
TEST(Wsprintf, SizePrefixesReadTheArgumentTheyName) {
    EXPECT_EQ(formatted(u"%ld|%li|%lu|%lx|%lX", -5, 7, 4000000000u, 0xfffffffeu, 0xabcu), u"-5|7|4000000000|fffffffe|ABC");
    EXPECT_EQ(formatted(u"%I64d|%I64u", -1234567890123LL, 18446744073709551615ULL),
              u"-1234567890123|18446744073709551615");
    EXPECT_EQ(formatted(u"%I64x|%I64X|%#I64x", 0x123456789abcULL, 0xabcdefULL, 0xabcdefULL),
              u"123456789abc|ABCDEF|0xabcdef");
    EXPECT_EQ(formatted(u"%020I64d|", -5LL), u"-0000000000000000005|");
    EXPECT_EQ(formatted(u"%I64d %d", 1LL << 40, 9), u"1099511627776 9");
    // The documentation's short integers; Wine prints the whole int.
    EXPECT_EQ(formatted(u"%hd|%hu|%hx", -70000, 70000, 0x12345), u"-4464|4464|2345");
}

TEST(Wsprintf, NarrowAndWideTextAndCharacters) {
    EXPECT_EQ(formatted(u"%hs|%S|%ls|%lS|%ws|%s", "ansi", "ANSI", u"wide", u"WIDE", u"w", u"plain"),
              u"ansi|ANSI|wide|WIDE|w|plain");
    EXPECT_EQ(formatted(u"%.3hs|%10S|", "abcdef", "ab"), u"abc|        ab|");
    EXPECT_EQ(formatted(u"%hs|%S|%ls", static_cast<const char*>(nullptr), static_cast<const char*>(nullptr),
                        static_cast<const WCHAR*>(nullptr)),
              u"(null)|(null)|(null)");
    EXPECT_EQ(formatted(u"%hs", "\x80\x9f\xa0\xe9"), u"\u20ac\u0178\u00a0\u00e9");
    EXPECT_EQ(formatted(u"%c%C%hc%lc%hC%lC", u'w', 'c', 'h', u'l', 'H', u'L'), u"wchlHL");
    // The documentation leaves out a zero character under h or l; Wine ends the text there.
    EXPECT_EQ(formatted(u"%hc%hc|%lc|", 'a', 0, 0), u"a||");
}

TEST(Wsprintf, HexPrefixAndPointers) {
    EXPECT_EQ(formatted(u"%#x|%#X|%#x|%#lx", 0xab, 0xab, 0, 0x1fu), u"0xab|0XAB|0x0|0x1f");
    EXPECT_EQ(formatted(u"%#8x|%-#8x|%#08x|%#08X|%#.4x|", 0xab, 0xab, 0xab, 0xab, 0xab),
              u"      0xab|0xab      |0x000000ab|0X000000AB|0x00ab|");
    EXPECT_EQ(formatted(u"%p|%#p", reinterpret_cast<void*>(0x1234ab), reinterpret_cast<void*>(1)),
              u"00000000001234AB|0X0000000000000001");
    EXPECT_EQ(formatted(u"%-20p|", reinterpret_cast<void*>(0xab)), u"00000000000000AB    |");
    // Flags count only in the order -, #, 0: what follows is the type.
    EXPECT_EQ(formatted(u"%0-5d|", 3), u"-5d|");
    EXPECT_EQ(formatted(u"%#-8x|", 0xab), u"-8x|");
}

}  // namespace
