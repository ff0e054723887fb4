/*
 * Checks the runtime's number scanning. `_wtol` and `_wtoi` are run over a table of texts: leading
 * blanks and one sign are allowed, reading stops at the first non-digit, there is no hex prefix,
 * and values outside 32 bits clamp to the nearest limit. The `swscanf` tests cover `%x` prefix
 * handling and the return count. They also cover -1 when input ends before any conversion, 0 on an
 * early mismatch, field widths, `%i` bases, `%s`, `%c` and `%%`.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <climits>

namespace {

struct WtolCase {
    const WCHAR* text;
    long expected;
};

class Wtol : public ::testing::TestWithParam<WtolCase> {};

TEST_P(Wtol, ReadsLikeTheRuntime) {
    EXPECT_EQ(_wtol(GetParam().text), GetParam().expected);
    // `_wtoi` must give the same value narrowed to int.
    EXPECT_EQ(_wtoi(GetParam().text), int(GetParam().expected));
}

// "- 5" gives 0 because a blank may not follow the sign. "0x10" gives 0 because reading stops at
// the x.
INSTANTIATE_TEST_SUITE_P(Texts, Wtol,
                         ::testing::Values(WtolCase{u"128", 128}, WtolCase{u" -12", -12}, WtolCase{u"\t+7x", 7},
                                           WtolCase{u"abc", 0}, WtolCase{u"", 0}, WtolCase{u"- 5", 0},
                                           WtolCase{u"0x10", 0}, WtolCase{u"-116", -116},
                                           WtolCase{u"2147483647", INT32_MAX}, WtolCase{u"-2147483648", INT32_MIN}));

// Past the range of a 32-bit long the value stops at its end instead of wrapping (Wine agrees).
INSTANTIATE_TEST_SUITE_P(OutOfRange, Wtol,
                         ::testing::Values(WtolCase{u"2147483648", INT32_MAX}, WtolCase{u"-2147483649", INT32_MIN},
                                           WtolCase{u"4294967297", INT32_MAX}, WtolCase{u"-4294967296", INT32_MIN},
                                           WtolCase{u"99999999999999999999999", INT32_MAX},
                                           WtolCase{u" -99999999999999999999999x", INT32_MIN},
                                           WtolCase{u"000000000000000000002147483647", INT32_MAX}));

TEST(Swscanf, HexAfterTheSkippedPrefix) {
    unsigned value = 7;
    // Leading zeros are simply digits, and "0x" before hex digits is skipped.
    EXPECT_EQ(swscanf(u"00ff00ff", u"%x", &value), 1);
    EXPECT_EQ(value, 0x00ff00ffu);
    EXPECT_EQ(swscanf(u"0x1A", u"%x", &value), 1);
    EXPECT_EQ(value, 0x1Au);
    // A leading minus under `%x` negates the value, so 1 becomes 0xFFFFFFFF.
    EXPECT_EQ(swscanf(u"  -1", u"%x", &value), 1);
    EXPECT_EQ(value, 0xFFFFFFFFu);
    value = 7;
    EXPECT_EQ(swscanf(u"0xg", u"%x", &value), 1) << "the 0 is the number when no hex digit follows the x";
    EXPECT_EQ(value, 0u);
}

TEST(Swscanf, CountsFieldsAndReportsEndOfInput) {
    int a = -1, b = -1;
    unsigned value = 7;
    // Input that is empty or only blanks ends before the first conversion, giving -1. "zz" fails
    // the conversion itself, gives 0 and leaves `value` untouched.
    EXPECT_EQ(swscanf(u"", u"%x", &value), -1);
    EXPECT_EQ(swscanf(u"   ", u"%d", &a), -1);
    EXPECT_EQ(swscanf(u"zz", u"%x", &value), 0);
    EXPECT_EQ(value, 7u);
    // After "12," the input ends before the second `%d`, so only 1 field is counted. "3:x" stops
    // at the x the same way.
    EXPECT_EQ(swscanf(u"12,", u"%d,%d", &a, &b), 1);
    EXPECT_EQ(a, 12);
    EXPECT_EQ(swscanf(u"3:x", u"%d:%d", &a, &b), 1);
    // A blank in the format matches any run of blanks, including none.
    EXPECT_EQ(swscanf(u" 4 : 5", u"%d :%d", &a, &b), 2);
    EXPECT_EQ(b, 5);
    // A width of 2 takes "12" and the next `%d` takes the rest.
    EXPECT_EQ(swscanf(u"12345", u"%2d%d", &a, &b), 2);
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, 345);
}

TEST(Swscanf, BasesTextAndUnits) {
    int i = 0;
    unsigned u = 0;
    WCHAR word[16] = {};
    WCHAR units[3] = {u'#', u'#', u'#'};
    // `%i` reads "0x1f" as hex and "017" as octal, which is 15. "-4" under `%u` wraps to
    // 0xFFFFFFFC.
    EXPECT_EQ(swscanf(u"0x1f 017 -4", u"%i %i %u", &i, &i, &u), 3);
    EXPECT_EQ(u, 0xFFFFFFFCu);
    EXPECT_EQ(swscanf(u"017", u"%i", &i), 1);
    EXPECT_EQ(i, 15);
    // `%s` skips leading blanks and stops at the next blank; the backslash is an ordinary
    // character.
    EXPECT_EQ(swscanf(u"  card\\x y", u"%s", word), 1);
    EXPECT_EQ(std::u16string(word), u"card\\x");
    EXPECT_EQ(swscanf(u"abcdef", u"%3s", word), 1);
    EXPECT_EQ(std::u16string(word), u"abc");
    // `%c` skips no blanks and writes no terminator, so units[2] keeps its '#'. "x" holds only one
    // of the two units, giving -1.
    EXPECT_EQ(swscanf(u" ab", u"%2c", units), 1);
    EXPECT_EQ(units[0], u' ');
    EXPECT_EQ(units[1], u'a');
    EXPECT_EQ(units[2], u'#');
    EXPECT_EQ(swscanf(u"x", u"%2c", units), -1);
    // `%%` matches a literal percent sign; only the `%d` counts as a field.
    EXPECT_EQ(swscanf(u"50%", u"%d%%", &i), 1);
}

}  // namespace
