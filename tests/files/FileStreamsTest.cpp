/*
 * Checks GetTempPathW and _wfopen against a device root on the host. Device paths under the root
 * and under the card map to host files, and names are looked up ignoring case. Anything that is
 * not a regular file, lacks its parent folder or has an unusual mode yields a null stream.
 */
#include "DeviceRootFixture.h"

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace vlt::test {
namespace {

namespace fs = std::filesystem;
using FileStreamsTest = DeviceRootFixture;

TEST_F(FileStreamsTest, TempPathIsTheDevicesTempFolderWithTheLengthRulesOfWin32) {
    WCHAR buffer[MAX_PATH];
    EXPECT_EQ(GetTempPathW(MAX_PATH, buffer), 6u);
    EXPECT_EQ(std::u16string(buffer), u"\\Temp\\");
    EXPECT_EQ(GetTempPathW(6, buffer), 7u);  // no room for the terminator: the size needed
    EXPECT_EQ(GetTempPathW(0, nullptr), 7u);
}

TEST_F(FileStreamsTest, WfopenWritesAndReadsDeviceFilesThroughTheRootAndCards) {
    ASSERT_TRUE(CreateDirectoryW(u"\\Temp", nullptr));
    FILE* out = _wfopen(u"\\Temp\\picture.bmp", u"wb");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(std::fwrite("BM", 1, 2, out), 2u);
    std::fclose(out);
    EXPECT_EQ(fs::file_size(root() + "/Temp/picture.bmp"), 2u);

    // The letter case differs from the write above, so the lookup has to ignore case.
    FILE* in = _wfopen(u"\\TEMP\\Picture.BMP", u"rb");
    ASSERT_NE(in, nullptr);
    char bytes[3] = {};
    EXPECT_EQ(std::fread(bytes, 1, 3, in), 2u);
    EXPECT_STREQ(bytes, "BM");
    std::fclose(in);

    FILE* onCard = _wfopen(u"\\Storage Card\\note.txt", u"a");
    ASSERT_NE(onCard, nullptr);
    std::fclose(onCard);
    EXPECT_TRUE(fs::exists(card() + "/note.txt"));
}

TEST_F(FileStreamsTest, WfopenRefusesFoldersFifosEscapesAndOddModes) {
    fs::create_directories(root() + "/Folder");
    ASSERT_EQ(mkfifo((root() + "/pipe").c_str(), 0600), 0);
    const struct {
        LPCWSTR path;
        LPCWSTR mode;
    } refused[] = {
        {u"\\Folder", u"rb"}, {u"\\pipe", u"rb"}, {u"\\pipe", u"wb"}, {u"\\", u"wb"},
        {u"\\Storage Card", u"rb"}, {u"\\Missing\\x.txt", u"wb"},
        {u"\\x.txt", u"wx"}, {u"\\x.txt", u""}, {nullptr, u"rb"}, {u"\\x.txt", nullptr},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.path ? std::string(c.path, c.path + std::char_traits<char16_t>::length(c.path)) : "null");
        FILE* stream = _wfopen(c.path, c.mode);
        EXPECT_EQ(stream, nullptr);
        if (stream) std::fclose(stream);
    }
    // Had "wx" or the empty mode created the file before failing, it would exist here.
    EXPECT_FALSE(fs::exists(root() + "/x.txt"));

    // ".." at the root stays at the root.
    FILE* stream = _wfopen(u"\\..\\escape.txt", u"wb");
    ASSERT_NE(stream, nullptr);
    std::fclose(stream);
    EXPECT_TRUE(fs::exists(root() + "/escape.txt"));
    EXPECT_FALSE(fs::exists(fs::path(root()).parent_path() / "escape.txt"));
}

}  // namespace
}  // namespace vlt::test
