// Nothing a module writes as a device path reaches a host file outside the root or the card.
#include "DeviceRootFixture.h"

#include <filesystem>

namespace vlt::test {
namespace {

class PathEscapeTest : public DeviceRootFixture {
protected:
    // Sets up the traps. There is an absolute link from the root to the outside folder, a relative
    // link on the card, and a dangling link naming a file outside. There is also a link from the
    // card into the root and a relative link that stays inside the root. The secret file and
    // kept.txt show afterwards whether anything was touched.
    void SetUp() override {
        DeviceRootFixture::SetUp();
        std::filesystem::create_directories(outside());
        writeFile(outside() + "/secret.txt");
        std::filesystem::create_directories(root() + "/a/inner");
        writeFile(root() + "/a/inner/kept.txt");
        std::filesystem::create_directory_symlink(outside(), root() + "/out");
        std::filesystem::create_directory_symlink("../outside", card() + "/up");
        std::filesystem::create_symlink(outside() + "/new.txt", root() + "/dangling");
        std::filesystem::create_directory_symlink(root() + "/a", card() + "/rootward");
        std::filesystem::create_directory_symlink("a/inner", root() + "/shortcut");
    }
};

TEST_F(PathEscapeTest, HostilePathsAreRefused) {
    const std::u16string hostile[] = {
        u"\\out\\secret.txt",
        u"\\out",
        u"\\OUT\\secret.txt",
        u"\\Storage Card\\up\\secret.txt",
        u"/Storage Card/up/secret.txt",
        u"/out/secret.txt",
        u"\\Storage Card\\rootward\\inner",
        u"\\dangling",
        std::u16string(u"\\a\0\\..\\..\\outside", 18),
    };
    // Each path must fail to resolve, whatever its separators or case; the one with an embedded
    // NUL must be refused rather than read as the part before the NUL.
    for (const auto& path : hostile) {
        SCOPED_TRACE(std::string(path.begin(), path.end()));
        EXPECT_FALSE(files::hostPathFor(path).has_value());
    }
}

// Every file call on a refused path fails, GetFileAttributesW with ERROR_ACCESS_DENIED, and
// MoveFileW is checked with the refused path both as target and as source.
TEST_F(PathEscapeTest, RefusedPathsFailEveryCallWithoutTouchingTheHost) {
    const LPCWSTR escapes[] = {u"\\Storage Card\\up\\secret.txt", u"\\out\\secret.txt", u"\\dangling"};
    for (LPCWSTR path : escapes) {
        SCOPED_TRACE(std::string(path, path + std::char_traits<char16_t>::length(path)));
        EXPECT_EQ(GetFileAttributesW(path), INVALID_FILE_ATTRIBUTES);
        EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
        EXPECT_FALSE(DeleteFileW(path));
        EXPECT_FALSE(CreateDirectoryW(path, nullptr));
        EXPECT_FALSE(MoveFileW(u"\\a\\inner\\kept.txt", path));
        EXPECT_FALSE(MoveFileW(path, u"\\stolen.txt"));
        EXPECT_FALSE(GetDiskFreeSpaceExW(path, nullptr, nullptr, nullptr));
    }
    EXPECT_TRUE(std::filesystem::exists(outside() + "/secret.txt"));
    // Writing through the dangling link would have created this file.
    EXPECT_FALSE(std::filesystem::exists(outside() + "/new.txt"));
    EXPECT_TRUE(std::filesystem::exists(root() + "/a/inner/kept.txt"));
    WIN32_FIND_DATAW data;
    EXPECT_EQ(FindFirstFileW(u"\\out\\*.*", &data), INVALID_HANDLE_VALUE);
    // Searches fail too, both through the outside link and through ".." past the root, which lands
    // on a folder the root does not have.
    EXPECT_EQ(FindFirstFileW(u"\\a\\..\\..\\outside\\*.*", &data), INVALID_HANDLE_VALUE);
}

// ".." takes back the name before it; at the root it stays there, as the root is its own parent.
TEST_F(PathEscapeTest, DotDotResolvesWithinTheRoot) {
    const struct {
        const char16_t* path;
        std::string hostPath;
    } cases[] = {
        {u"\\..\\outside\\secret.txt", root() + "/outside/secret.txt"},
        {u"\\a\\..\\..\\outside\\secret.txt", root() + "/outside/secret.txt"},
        {u"\\..", root()},
        {u"..\\outside", root() + "/outside"},
        {u"\\a\\inner\\..\\..\\..\\outside", root() + "/outside"},
        {u"\\a/../../outside", root() + "/outside"},
        {u"\\../outside/secret.txt", root() + "/outside/secret.txt"},
        {u"\\storage card\\..\\..\\outside", root() + "/outside"},
        {u"\\a\\inner\\..\\inner\\kept.txt", root() + "/a/inner/kept.txt"},
        {u"\\Storage Card\\..\\a", root() + "/a"},
        {u"\\a\\..\\Storage Card\\x.bmp", card() + "/x.bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path, c.path + std::char_traits<char16_t>::length(c.path)));
        // These paths reach only a folder named outside within the root, never a host folder above
        // it; from the card, ".." returns to the device root, not to the card's host parent.
        EXPECT_EQ(files::hostPathFor(c.path), c.hostPath);
    }
    // The root holds no folder named outside, so the lookup reports a missing path instead of
    // reaching the real one.
    EXPECT_EQ(GetFileAttributesW(u"\\..\\outside\\secret.txt"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));
    EXPECT_EQ(GetFileAttributesW(u"\\a\\..\\..\\a\\inner\\kept.txt"), DWORD(FILE_ATTRIBUTE_ARCHIVE));
}

TEST_F(PathEscapeTest, SlashSeparatesLikeBackslash) {
    EXPECT_EQ(files::hostPathFor(u"/a/inner/kept.txt"), root() + "/a/inner/kept.txt");
    EXPECT_EQ(files::hostPathFor(u"\\a/inner\\kept.txt"), root() + "/a/inner/kept.txt");
    // Repeated separators collapse into one, and a trailing separator is dropped.
    EXPECT_EQ(files::hostPathFor(u"//a//inner/"), root() + "/a/inner");
    EXPECT_EQ(files::hostPathFor(u"/Storage Card/x.bmp"), card() + "/x.bmp");
    EXPECT_EQ(GetFileAttributesW(u"/a/inner/kept.txt"), DWORD(FILE_ATTRIBUTE_ARCHIVE));
}

TEST_F(PathEscapeTest, HarmlessPathsResolveInsideTheRoot) {
    // A link whose target stays inside the root keeps its own name in the host path.
    EXPECT_EQ(files::hostPathFor(u"\\shortcut\\kept.txt"), root() + "/shortcut/kept.txt");
    EXPECT_EQ(files::hostPathFor(u"\\.\\a\\.\\inner\\"), root() + "/a/inner");
    EXPECT_EQ(files::hostPathFor(u"\\\\a\\\\inner"), root() + "/a/inner");
    EXPECT_EQ(files::hostPathFor(u"\\"), root());
    EXPECT_EQ(files::hostPathFor(u"\\STORAGE CARD\\x.bmp"), card() + "/x.bmp");
    EXPECT_EQ(GetFileAttributesW(u"\\shortcut\\kept.txt"), DWORD(FILE_ATTRIBUTE_ARCHIVE));
}

// The card's real folder is remembered between calls; mapping the card again looks it up anew,
// so a link that was inside the old folder is outside the new one.
TEST_F(PathEscapeTest, ACardMappedAgainIsBoundedByItsNewFolder) {
    std::string first = outside() + "/first", second = outside() + "/second", link = outside() + "/card-link";
    std::filesystem::create_directories(first + "/photos");
    std::filesystem::create_directories(second);
    std::filesystem::create_directory_symlink(first, link);
    std::filesystem::create_directory_symlink(first + "/photos", second + "/photos");
    files::mapCard(u"Linked", link);
    // Under the first target, photos is a real subfolder; under the second, it is a link back into
    // the first, which lies outside the card's new folder.
    EXPECT_TRUE(files::hostPathFor(u"\\Linked\\photos").has_value());
    std::filesystem::remove(link);
    std::filesystem::create_directory_symlink(second, link);
    files::mapCard(u"Linked", link);
    EXPECT_FALSE(files::hostPathFor(u"\\Linked\\photos").has_value()) << "photos now leads out of the card";
}

TEST_F(PathEscapeTest, ListingsLeaveOutSymlinksThatLeave) {
    WIN32_FIND_DATAW data;
    HANDLE search = FindFirstFileW(u"\\*.*", &data);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    std::vector<std::u16string> names{data.cFileName};
    while (FindNextFileW(search, &data)) names.emplace_back(data.cFileName);
    FindClose(search);
    // The links that lead out, out and dangling, are missing, while shortcut stays because its
    // target is inside the root.
    EXPECT_EQ(names, (std::vector<std::u16string>{u"a", u"shortcut", u"Storage Card"}));
}

}  // namespace
}  // namespace vlt::test
