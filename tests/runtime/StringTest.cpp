/*
 * Checks the wide-string runtime. The tests cover copying and appending, comparing and searching
 * with case rules beyond ASCII, and UTF-8/UTF-16 conversion of malformed input. The largest part
 * checks the word-sort order of `lstrcmpW` and `lstrcmpiW` against tables. Each table is a list of
 * groups in ascending order, each group a set of texts that compare equal, and `expectOrder` tests
 * every pair of texts across the whole table.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "runtime/Utf.h"

#include <string>
#include <vector>

namespace {

TEST(Strings, CopyAndConcatenate) {
    WCHAR buffer[8];
    // Filling with '#' shows exactly where each call stopped writing.
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    // The count of 4 includes the terminator, so 3 units are copied and buffer[4] keeps its '#'.
    EXPECT_EQ(lstrcpynW(buffer, u"abcdef", 4), buffer);
    EXPECT_EQ(std::u16string(buffer), u"abc");
    EXPECT_EQ(buffer[4], u'#');
    lstrcatW(buffer, u"\\");
    EXPECT_EQ(lstrlenW(buffer), 4);
    EXPECT_EQ(lstrlenW(nullptr), 0);
    // `wcsncpy` writes "ab" and then NULs up to 5 units.
    wcsncpy(buffer, u"ab", 5);
    EXPECT_EQ(buffer[4], 0) << "wcsncpy pads with NULs";
}

TEST(Strings, CompareAndSearch) {
    EXPECT_LT(lstrcmpW(u"abc", u"abd"), 0);
    EXPECT_GT(wcscmp(u"abc", u"ab"), 0);
    EXPECT_EQ(lstrcmpiW(u"Storage Card", u"STORAGE card"), 0);
    // É/é and ô-style Latin-1 letters fold as case pairs; × and ÷ sit at the spots where a pair
    // would be but are not one.
    EXPECT_EQ(_wcsicmp(u"\u00c9t\u00e9", u"\u00e9T\u00c9"), 0);
    EXPECT_NE(_wcsicmp(u"\u00d7", u"\u00f7"), 0) << "multiplication and division signs are no case pair";
    EXPECT_EQ(_wcsnicmp(u"ABCx", u"abcy", 3), 0);
    const WCHAR* path = u"\\Card\\Pics\\dial.bmp";
    // In "\Card\Pics\dial.bmp" the last backslash is index 10, the dot 15, "Pics" starts at 6, and
    // the terminator is at 19. `wcsstr` is case-sensitive.
    EXPECT_EQ(wcsrchr(path, u'\\'), path + 10);
    EXPECT_EQ(wcschr(path, u'.'), path + 15);
    EXPECT_EQ(wcschr(path, 0), path + 19);
    EXPECT_EQ(wcsstr(path, u"Pics"), path + 6);
    EXPECT_EQ(wcsstr(path, u"pics"), nullptr);
    EXPECT_EQ(towupper(u'\u0436'), u'\u0416');
    EXPECT_EQ(towlower(u'Q'), u'q');
}

}  // namespace

namespace {

TEST(Utf, MalformedUtf8BecomesReplacementUnits) {
    // Each byte of a rejected sequence becomes its own U+FFFD. An overlong pair gives 2, an
    // encoded surrogate 3, and a sequence past U+10FFFF 4.
    EXPECT_EQ(vlt::toUtf16("a\xC0\x8A" "b"), u"a\uFFFD\uFFFD" "b") << "an overlong line break";
    EXPECT_EQ(vlt::toUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD") << "an encoded surrogate";
    EXPECT_EQ(vlt::toUtf16("\xF4\x90\x80\x80"), u"\uFFFD\uFFFD\uFFFD\uFFFD") << "beyond U+10FFFF";
    // The euro sign is 3 UTF-8 bytes; the emoji is 4 bytes and becomes a surrogate pair.
    EXPECT_EQ(vlt::toUtf16("\xE2\x82\xAC\xF0\x9F\x98\x80"), u"\u20AC\U0001F600");
    EXPECT_EQ(vlt::toUtf8(u"\u20AC\U0001F600"), "\xE2\x82\xAC\xF0\x9F\x98\x80");
}

}  // namespace

namespace {

// Orders measured under Wine's lstrcmpW and lstrcmpiW: each row ascending, the texts of one group equal.
using SortGroups = std::vector<std::vector<std::u16string>>;

// For each a in group i and b in group j, `compare` must return exactly -1, 0 or 1 as i is below,
// equal to or above j. Any other negative or positive value fails. A table of n texts makes n * n
// checks.
void expectOrder(const SortGroups& groups, int (*compare)(LPCWSTR, LPCWSTR)) {
    for (size_t i = 0; i < groups.size(); ++i) {
        for (size_t j = 0; j < groups.size(); ++j) {
            for (const auto& a : groups[i]) {
                for (const auto& b : groups[j]) {
                    int expected = i < j ? -1 : (i > j ? 1 : 0);
                    EXPECT_EQ(compare(a.c_str(), b.c_str()), expected)
                        << vlt::toUtf8(a) << " against " << vlt::toUtf8(b);
                }
            }
        }
    }
}

TEST(WordSort, SymbolsThenDigitsThenLettersWithAccentsBesideTheirBase) {
    // Hyphens and apostrophes weigh less than letters, so "a" < "a-" < "'a" < "-a". Lower case
    // comes before upper case, and accented letters sit just after their base. "æ" equals "ae" and
    // "ß" equals "ss".
    expectOrder({
        {u""}, {u"-"}, {u"--"}, {u"!a"}, {u"#a"}, {u"$a"}, {u"%a"}, {u"&a"}, {u"(a"}, {u"@a"}, {u"[a"}, {u"^a"},
        {u"_a"}, {u"_b.bmp"}, {u"`a"}, {u"{a"}, {u"|a"}, {u"}a"}, {u"~a"}, {u"+a"}, {u"=a"}, {u"0a"}, {u"1"},
        {u"10"}, {u"9"}, {u"a"}, {u"a-"}, {u"'a"}, {u"-a"}, {u"A"}, {u"\u00e1"}, {u"\u00e0"}, {u"\u00c0"},
        {u"\u00e2"}, {u"\u00e4"}, {u"\u00e5"}, {u"a b"}, {u"a,b"}, {u"a.b"}, {u"a.bmp"}, {u"a-.bmp"}, {u"A.BMP"},
        {u"a_"}, {u"a~"}, {u"a0"}, {u"\u00c5a"}, {u"ab"}, {u"ab-"}, {u"a-b"}, {u"a--b"}, {u"ad"},
        {u"\u00e6", u"ae"}, {u"af"}, {u"b.bmp"}, {u"co op"}, {u"co.op"}, {u"co[op"}, {u"co_op"}, {u"co1p"},
        {u"co9p"}, {u"coo"}, {u"coop"}, {u"co'op"}, {u"co-op"}, {u"Coop"}, {u"COOP"}, {u"c\u00f4op"},
        {u"c\u00f6op"}, {u"cop"}, {u"cp"}, {u"e"}, {u"E"}, {u"\u00e9"}, {u"\u00c9"}, {u"f"}, {u"n"}, {u"\u00f1"},
        {u"o"}, {u"sr"}, {u"ss", u"\u00df"}, {u"st"}, {u"z"}, {u"Zz"}, {u"\u03b1"}, {u"\u0430"}, {u"\u0410"},
                },
                lstrcmpW);
}

TEST(WordSort, CaseComesAfterAccentsAndHyphensLast) {
    expectOrder({
        {u"\u00e1a"}, {u"ab"}, {u"aB"}, {u"Ab"}, {u"AB"}, {u"\u00e1b"}, {u"ab\u00e1"}, {u"abc-"}, {u"ab'c"},
        {u"ab-c"}, {u"ab--c"}, {u"a'bc"}, {u"a-b-c"}, {u"a--bc"}, {u"-abc"}, {u"\u00e6", u"ae"}, {u"Ae"},
        {u"\u00c6", u"AE"}, {u"aea"}, {u"aeb", u"\u00e6b"}, {u"aec"}, {u"c"},
        {u"\u00e7"}, {u"d"}, {u"l"}, {u"m"}, {u"o"}, {u"\u00f3"}, {u"\u00f2"}, {u"\u00f4"},
        {u"\u00f6"}, {u"\u00f5"}, {u"\u00f8"}, {u"oe", u"\u0153"}, {u"p"}, {u"ss", u"\u00df"},
        {u"ssa", u"\u00dfa"}, {u"y"}, {u"\u00fd"}, {u"\u00ff"},
                },
                lstrcmpW);
    // A null pointer compares equal to the empty string. "a-b" sorts after "ab" because the hyphen
    // only breaks the tie.
    EXPECT_EQ(lstrcmpW(nullptr, u""), 0);
    EXPECT_EQ(lstrcmpW(u"a-b", u"ab"), 1);
}

TEST(WordSort, IgnoringCaseStillWeighsAccentsAndHyphens) {
    // Ignoring case merges groups that differ only in case, such as "coop", "COOP" and "Coop".
    // Accents, hyphens and ligatures still place texts as in the case-sensitive table.
    expectOrder({
        {u""}, {u"-"}, {u"--"}, {u"!a"}, {u"#a"}, {u"$a"}, {u"%a"}, {u"&a"}, {u"(a"}, {u"@a"}, {u"[a"}, {u"^a"},
        {u"_a"}, {u"_b.bmp"}, {u"`a"}, {u"{a"}, {u"|a"}, {u"}a"}, {u"~a"}, {u"+a"}, {u"=a"}, {u"0a"}, {u"1"},
        {u"10"}, {u"9"}, {u"A", u"a"}, {u"a-"}, {u"'a"}, {u"-a"}, {u"\u00e1"}, {u"\u00c0", u"\u00e0"}, {u"\u00e2"},
        {u"\u00e4"}, {u"\u00e5"}, {u"a b"}, {u"a,b"}, {u"a.b"}, {u"a.bmp", u"A.BMP"}, {u"a-.bmp"}, {u"a_"},
        {u"a~"}, {u"a0"}, {u"\u00c5a"}, {u"ab"}, {u"ab-"}, {u"a-b"}, {u"a--b"}, {u"ad"}, {u"ae", u"\u00e6"},
        {u"af"}, {u"b.bmp"}, {u"co op"}, {u"co.op"}, {u"co[op"}, {u"co_op"}, {u"co1p"}, {u"co9p"}, {u"coo"},
        {u"coop", u"COOP", u"Coop"}, {u"co'op"}, {u"co-op"}, {u"c\u00f4op"}, {u"c\u00f6op"}, {u"cop"}, {u"cp"},
        {u"E", u"e"}, {u"\u00c9", u"\u00e9"}, {u"f"}, {u"n"}, {u"\u00f1"}, {u"o"}, {u"sr"}, {u"\u00df", u"ss"},
        {u"st"}, {u"z"}, {u"Zz"}, {u"\u03b1"}, {u"\u0410", u"\u0430"},
                },
                lstrcmpiW);
}

TEST(WordSort, Latin1VariantsSortBesideTheirLettersAndDigits) {
    expectOrder({{u"2"}, {u"\u00b2"}, {u"3"}, {u"a"}, {u"\u00aa"}, {u"\u00e3"}, {u"\u00e5"}, {u"ae", u"\u00e6"},
                 {u"d"}, {u"\u00f0"}, {u"\u00d0"}, {u"e"}, {u"m"}, {u"o"}, {u"\u00ba"}, {u"t"}, {u"th", u"\u00fe"},
                 {u"tz"}, {u"u"}, {u"x"}, {u"z"}},
                lstrcmpW);
    // ª sorts before á, and the superscript digits sit beside their digits: ¹ before ², ² before
    // "20", ³ after 3.
    EXPECT_EQ(lstrcmpW(u"\u00aa", u"\u00e1"), -1);
    EXPECT_EQ(lstrcmpW(u"\u00b9", u"\u00b2"), -1);
    EXPECT_EQ(lstrcmpW(u"\u00b2", u"20"), -1);
    EXPECT_EQ(lstrcmpW(u"\u00b3", u"3"), 1);
    EXPECT_EQ(lstrcmpW(u"\u00f7", u"0"), -1) << "division sign is a symbol";
}

TEST(WordSort, SymbolOrder) {
    // The symbols are listed in their expected ascending order, each behind an "x". The trailing
    // "0" and "a" check that symbols sort before digits and digits before letters.
    const std::u16string symbols = u" \t!\"#$%&()*,./:;?@[\\]^_`{|}~+<=>\u00d7\u00a7\u00b00a";
    SortGroups groups;
    for (char16_t c : symbols) groups.push_back({u"x" + std::u16string(1, c)});
    expectOrder(groups, lstrcmpW);
}

}  // namespace
