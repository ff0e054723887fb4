#include <gtest/gtest.h>
#include <windows.h>

#include "runtime/Utf.h"

namespace {

TEST(Strings, CopyAndConcatenate) {
    WCHAR buffer[8];
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    EXPECT_EQ(lstrcpynW(buffer, u"abcdef", 4), buffer);
    EXPECT_EQ(std::u16string(buffer), u"abc");
    EXPECT_EQ(buffer[4], u'#');
    lstrcatW(buffer, u"\\");
    EXPECT_EQ(lstrlenW(buffer), 4);
    EXPECT_EQ(lstrlenW(nullptr), 0);
    wcsncpy(buffer, u"ab", 5);
    EXPECT_EQ(buffer[4], 0) << "wcsncpy pads with NULs";
}

TEST(Strings, CompareAndSearch) {
    EXPECT_LT(lstrcmpW(u"abc", u"abd"), 0);
    EXPECT_GT(wcscmp(u"abc", u"ab"), 0);
    EXPECT_EQ(lstrcmpiW(u"Storage Card", u"STORAGE card"), 0);
    EXPECT_EQ(_wcsicmp(u"\u00c9t\u00e9", u"\u00e9T\u00c9"), 0);
    EXPECT_NE(_wcsicmp(u"\u00d7", u"\u00f7"), 0) << "multiplication and division signs are no case pair";
    EXPECT_EQ(_wcsnicmp(u"ABCx", u"abcy", 3), 0);
    const WCHAR* path = u"\\Card\\Pics\\dial.bmp";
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
    EXPECT_EQ(vlt::toUtf16("a\xC0\x8A" "b"), u"a\uFFFD\uFFFD" "b") << "an overlong line break";
    EXPECT_EQ(vlt::toUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD") << "an encoded surrogate";
    EXPECT_EQ(vlt::toUtf16("\xF4\x90\x80\x80"), u"\uFFFD\uFFFD\uFFFD\uFFFD") << "beyond U+10FFFF";
    EXPECT_EQ(vlt::toUtf16("\xE2\x82\xAC\xF0\x9F\x98\x80"), u"\u20AC\U0001F600");
    EXPECT_EQ(vlt::toUtf8(u"\u20AC\U0001F600"), "\xE2\x82\xAC\xF0\x9F\x98\x80");
}

}  // namespace
