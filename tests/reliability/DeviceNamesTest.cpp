// Host names the device could not hold are neither listed nor reachable, so every call acts on
// exactly the file the user saw; names the device refuses fail with ERROR_INVALID_NAME, and
// trailing dots and spaces are dropped as the device's file system drops them.
#include "files/DeviceRootFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

namespace vlt::test {
namespace {

class DeviceNames : public DeviceRootFixture {
protected:
    // Gathers every name FindFirstFileW and FindNextFileW return for the pattern; a pattern that
    // finds nothing gives an empty set, the same as an empty folder.
    std::set<std::u16string> listed(LPCWSTR pattern) {
        std::set<std::u16string> names;
        WIN32_FIND_DATAW data;
        HANDLE search = FindFirstFileW(pattern, &data);
        if (search == INVALID_HANDLE_VALUE) return names;
        do names.insert(data.cFileName);
        while (FindNextFileW(search, &data));
        FindClose(search);
        return names;
    }
};

TEST_F(DeviceNames, NativeNamesTheDeviceCannotHoldAreNeitherListedNorReachable) {
    std::filesystem::create_directory(root() + "/a");
    writeFile(root() + "/a/b.bmp", 10);
    // These names are created on the host side through std::filesystem, so the device's name rules
    // never get a chance to refuse them.
    const std::string hostile[] = {"a\\b.bmp", "colon:x.bmp", "star*.bmp", "ask?.bmp", "quote\".bmp", "less<.bmp",
                                   "more>.bmp", "bar|.bmp", "dot.", "space ", "dots. .", "tab\t.bmp", "\xff\xfe.bmp"};
    for (const std::string& name : hostile) writeFile(root() + "/" + name, 20);
    writeFile(root() + "/plain.bmp", 30);

    // Only the real folder, the plain file and the fixture's Storage Card entry are listed, none
    // of the 13 hostile names.
    EXPECT_EQ(listed(u"\\*"), (std::set<std::u16string>{u"a", u"plain.bmp", u"Storage Card"}));
    EXPECT_EQ(listed(u"\\a\\*"), std::set<std::u16string>{u"b.bmp"});
    printf("[ figure ] %zu host names the device cannot hold: none listed\n", std::size(hostile));

    // The spellings a module could try reach other files or none.
    const LPCWSTR tries[] = {u"\\dot", u"\\space", u"\\dots", u"\\\xFFFD\xFFFD.bmp", u"\\\xFFFD.bmp"};
    // Each spelling is what a hostile name would become with trailing dots and spaces dropped or
    // its bytes shown as replacement characters; none may resolve to a host file.
    for (LPCWSTR path : tries) EXPECT_EQ(GetFileAttributesW(path), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(DeleteFileW(u"\\a\\b.bmp"));
    EXPECT_FALSE(std::filesystem::exists(root() + "/a/b.bmp"));
    for (const std::string& name : hostile) EXPECT_TRUE(std::filesystem::exists(root() + "/" + name)) << name;
}

TEST_F(DeviceNames, NamesTheDeviceRefusesFailWithInvalidName) {
    writeFile(root() + "/kept.txt");
    const std::u16string refused[] = {u"new*", u"what?", u"c:d", u"e|f", u"g<h", u"i>j", u"k\"l", u"tab\tname",
                                      u"...", u". .", u"sub\\bad*\\x", std::u16string(256, u'n')};
    for (const std::u16string& name : refused) {
        SCOPED_TRACE(std::string(name.begin(), name.end()));
        const std::u16string path = u"\\" + name;
        EXPECT_FALSE(CreateDirectoryW(path.c_str(), nullptr));
        // Each error code is checked straight after its own call, because the next call overwrites
        // it.
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_NAME));
        EXPECT_FALSE(MoveFileW(u"\\kept.txt", path.c_str()));
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_NAME));
        EXPECT_EQ(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_NAME));
    }
    printf("[ figure ] %zu refused names: ERROR_INVALID_NAME for new folder, rename and lookup\n", std::size(refused));
    // No refused name was created or renamed to, so the listing still holds only kept.txt and
    // Storage Card.
    EXPECT_EQ(listed(u"\\*"), (std::set<std::u16string>{u"kept.txt", u"Storage Card"}));
}

TEST_F(DeviceNames, TrailingDotsAndSpacesAreDropped) {
    writeFile(root() + "/kept.txt");
    // "Folder. ." is created as Folder, the trailing dot, space and dot being dropped.
    EXPECT_TRUE(CreateDirectoryW(u"\\Folder. .", nullptr));
    EXPECT_TRUE(MoveFileW(u"\\kept.txt", u"\\Folder\\renamed.txt. "));
    EXPECT_TRUE(std::filesystem::exists(root() + "/Folder/renamed.txt"));
    EXPECT_EQ(listed(u"\\Folder.\\*"), std::set<std::u16string>{u"renamed.txt"});
    // A trailing space on the folder and trailing dots on the file are dropped at lookup too, so
    // this path finds the renamed file.
    EXPECT_NE(GetFileAttributesW(u"\\Folder \\renamed.txt..."), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
}  // namespace vlt::test
