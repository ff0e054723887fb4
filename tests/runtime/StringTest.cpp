#include <gtest/gtest.h>
#include <windows.h>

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
