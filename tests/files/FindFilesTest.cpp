/*
 * Tests FindFirstFileW, FindNextFileW and FindClose over a device root on the host. The cases
 * check Win32 wildcard rules and the errors that tell a missing folder from a missing match. They
 * also check how mapped cards appear in the root listing, what each entry reports for size, times
 * and attributes, and how search handles are counted and rejected once closed. Each expected list
 * is compared whole, so names must come back in the order written, alphabetical without regard to
 * case.
 */
#include "DeviceRootFixture.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>

namespace vlt::test {
namespace {

class FindFilesTest : public DeviceRootFixture {
protected:
    struct Found {
        std::vector<std::u16string> names;
        DWORD error = ERROR_SUCCESS;
    };

    // Collects every name a pattern yields, or only the error FindFirstFileW set when nothing
    // matched; a finished walk must end with ERROR_NO_MORE_FILES, and its handle must close.
    static Found find(LPCWSTR pattern) {
        WIN32_FIND_DATAW data;
        HANDLE search = FindFirstFileW(pattern, &data);
        if (search == INVALID_HANDLE_VALUE) return {{}, GetLastError()};
        Found found{{data.cFileName}};
        while (FindNextFileW(search, &data)) found.names.emplace_back(data.cFileName);
        EXPECT_EQ(GetLastError(), DWORD(ERROR_NO_MORE_FILES));
        EXPECT_TRUE(FindClose(search));
        return found;
    }

    // Returns the first match only, zero-filled if the search failed, and closes the handle at
    // once.
    static WIN32_FIND_DATAW findOne(LPCWSTR pattern) {
        WIN32_FIND_DATAW data{};
        HANDLE search = FindFirstFileW(pattern, &data);
        EXPECT_NE(search, INVALID_HANDLE_VALUE);
        if (search != INVALID_HANDLE_VALUE) FindClose(search);
        return data;
    }
};

using Names = std::vector<std::u16string>;

// "*.*" also matches dotless names such as readme, and "readme.*" matches readme with an empty
// extension. "*.bmp" leaves out sky.bmp2, because the extension must match whole. A trailing dot
// keeps only names without a dot, so "a.*." finds nothing. Slashes separate like backslashes, and
// ".." above the root stays at the root.
TEST_F(FindFilesTest, WildcardsFollowWin32Rules) {
    std::filesystem::create_directories(root() + "/Docs");
    for (const char* name : {"readme", "Sky.BMP", "sky.bmp2", "a.b.c", "x", "xy"}) writeFile(root() + "/Docs/" + name);
    const struct {
        LPCWSTR pattern;
        Names names;
    } cases[] = {
        {u"\\Docs\\*.*", {u"a.b.c", u"readme", u"Sky.BMP", u"sky.bmp2", u"x", u"xy"}},
        {u"\\Docs\\*", {u"a.b.c", u"readme", u"Sky.BMP", u"sky.bmp2", u"x", u"xy"}},
        {u"\\Docs\\*.bmp", {u"Sky.BMP"}},
        {u"\\Docs\\SKY.*", {u"Sky.BMP", u"sky.bmp2"}},
        {u"\\Docs\\readme.*", {u"readme"}},
        {u"\\Docs\\?", {u"x"}},
        {u"\\Docs\\x?", {u"xy"}},
        {u"\\Docs\\*.c", {u"a.b.c"}},
        {u"\\Docs\\*b*", {u"a.b.c", u"Sky.BMP", u"sky.bmp2"}},
        {u"\\docs\\README", {u"readme"}},
        {u"\\Docs", {u"Docs"}},
        {u"\\Docs\\*.", {u"readme", u"x", u"xy"}},
        {u"\\Docs\\x*.", {u"x", u"xy"}},
        {u"\\Docs\\a.*.", {}},
        {u"\\Docs\\a.b.?.", {u"a.b.c"}},
        {u"/Docs/*.bmp", {u"Sky.BMP"}},
        {u"\\Docs/SKY.*", {u"Sky.BMP", u"sky.bmp2"}},
        {u"\\Docs\\..\\..\\Docs\\x?", {u"xy"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern, c.pattern + std::char_traits<char16_t>::length(c.pattern)));
        EXPECT_EQ(find(c.pattern).names, c.names);
    }
}

// An existing folder with no match, a trailing separator or an empty pattern give
// ERROR_FILE_NOT_FOUND. A missing folder at any depth, or a file used as a folder, give
// ERROR_PATH_NOT_FOUND. Afterwards no failed search may have left a handle open.
TEST_F(FindFilesTest, FailuresTellMissingFolderFromMissingMatch) {
    std::filesystem::create_directories(root() + "/Empty");
    writeFile(root() + "/file.txt");
    const struct {
        LPCWSTR pattern;
        DWORD error;
    } cases[] = {
        {u"\\Empty\\*.*", ERROR_FILE_NOT_FOUND},
        {u"\\*.bmp", ERROR_FILE_NOT_FOUND},
        {u"\\Empty\\", ERROR_FILE_NOT_FOUND},
        {u"\\Nowhere\\*.*", ERROR_PATH_NOT_FOUND},
        {u"\\Nowhere\\Deeper\\*.*", ERROR_PATH_NOT_FOUND},
        {u"\\file.txt\\*.*", ERROR_PATH_NOT_FOUND},
        {u"", ERROR_FILE_NOT_FOUND},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern, c.pattern + std::char_traits<char16_t>::length(c.pattern)));
        EXPECT_EQ(find(c.pattern).error, c.error);
    }
    EXPECT_EQ(files::openFindCount(), 0);
}

// While the card is mapped, a real root folder with the same name in other case is hidden behind
// it; once unmapped, that folder shows with its own spelling and contents.
TEST_F(FindFilesTest, RootListsCardsAsTemporaryFoldersHidingRealFolders) {
    std::filesystem::create_directories(root() + "/storage card/hidden");
    std::filesystem::create_directories(root() + "/My Documents");
    writeFile(card() + "/on-card.bmp");
    EXPECT_EQ(find(u"\\*.*").names, (Names{u"My Documents", u"Storage Card"}));
    // Cards carry the temporary attribute beside the directory one, while ordinary folders carry
    // only the directory one.
    EXPECT_EQ(findOne(u"\\Storage Card").dwFileAttributes, DWORD(FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_TEMPORARY));
    EXPECT_EQ(findOne(u"\\My Documents").dwFileAttributes, DWORD(FILE_ATTRIBUTE_DIRECTORY));
    EXPECT_EQ(find(u"\\STORAGE CARD\\*.*").names, (Names{u"on-card.bmp"}));

    files::unmapCard(u"STORAGE CARD");
    EXPECT_EQ(find(u"\\*.*").names, (Names{u"My Documents", u"storage card"}));
    EXPECT_EQ(find(u"\\Storage Card\\*.*").names, (Names{u"hidden"}));
}

TEST_F(FindFilesTest, CardWhoseFolderIsGoneIsNotListed) {
    // The mapped folder does not exist, so the card is absent from the listing and paths through
    // it fail as a missing folder.
    files::mapCard(u"Removed", root() + "/../gone");
    EXPECT_EQ(find(u"\\*.*").names, (Names{u"Storage Card"}));
    EXPECT_EQ(find(u"\\Removed\\*.*").error, DWORD(ERROR_PATH_NOT_FOUND));
}

TEST_F(FindFilesTest, EntryCarriesSizeTimesAndAttributes) {
    const std::string big = root() + "/big.bmp";
    writeFile(big);
    // 4294967296 + 5000 bytes splits into a high word of 1 and a low word of 5000.
    std::filesystem::resize_file(big, (uint64_t(1) << 32) + 5000);  // sparse: no disk filled
    timespec times[2] = {{1'015'218'367, 0}, {1'015'218'367, 500'000'000}};  // 2002-03-04 05:06:07 UTC
    ASSERT_EQ(utimensat(AT_FDCWD, big.c_str(), times, 0), 0);
    chmod(big.c_str(), 0444);

    const WIN32_FIND_DATAW data = findOne(u"\\BIG.bmp");
    EXPECT_EQ(std::u16string(data.cFileName), u"big.bmp");
    EXPECT_EQ(data.nFileSizeHigh, 1u);
    EXPECT_EQ(data.nFileSizeLow, 5000u);
    // chmod 0444 makes the file read-only, and the archive bit is reported alongside it.
    EXPECT_EQ(data.dwFileAttributes, DWORD(FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY));
    SYSTEMTIME written;
    ASSERT_TRUE(FileTimeToSystemTime(&data.ftLastWriteTime, &written));
    // The 500000000 nanoseconds given to utimensat come back as 500 milliseconds.
    EXPECT_EQ(std::tie(written.wYear, written.wMonth, written.wDay, written.wHour, written.wMinute,
                       written.wSecond, written.wMilliseconds),
              std::make_tuple(2002, 3, 4, 5, 6, 7, 500));
}

// The name holding byte 0xFF is not valid UTF-8 and is left out; the 255-character name is kept.
TEST_F(FindFilesTest, NamesNotInUtf8AreLeftOutOthersMatchIgnoringCase) {
    writeFile(root() + "/" + std::string(255, 'a'));
    writeFile(root() + "/bad\xff.bmp");
    writeFile(root() + "/\xd0\xa2\xd0\xb5\xd1\x81\xd1\x82.bmp");  // Тест.bmp
    const Names names = find(u"\\*.*").names;
    EXPECT_EQ(names, (Names{std::u16string(255, u'a'), u"Storage Card", u"\u0422\u0435\u0441\u0442.bmp"}));
    EXPECT_EQ(find(u"\\\u0442\u0415\u0421\u0422.BMP").names, (Names{u"\u0422\u0435\u0441\u0442.bmp"}));
}

TEST_F(FindFilesTest, HandlesAreCountedAndCheckedUntilClosed) {
    writeFile(root() + "/one.txt");
    WIN32_FIND_DATAW data;
    HANDLE first = FindFirstFileW(u"\\*.*", &data);
    HANDLE second = FindFirstFileW(u"\\*.txt", &data);
    EXPECT_EQ(files::openFindCount(), 2);
    EXPECT_TRUE(FindClose(first));
    // A handle closed once is unknown afterwards, so closing or continuing it fails with
    // ERROR_INVALID_HANDLE.
    EXPECT_FALSE(FindClose(first));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(FindNextFileW(first, &data));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
    // "\*.txt" matches only one.txt, so the first FindNextFileW already runs out, and asking again
    // still fails.
    EXPECT_FALSE(FindNextFileW(second, &data));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_NO_MORE_FILES));
    EXPECT_FALSE(FindNextFileW(second, &data));
    EXPECT_TRUE(FindClose(second));
    EXPECT_FALSE(FindClose(INVALID_HANDLE_VALUE));
    EXPECT_EQ(files::openFindCount(), 0);
}

}  // namespace
}  // namespace vlt::test
