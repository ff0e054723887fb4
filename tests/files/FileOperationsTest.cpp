#include "DeviceRootFixture.h"

#include <filesystem>

namespace vlt::test {
namespace {

namespace fs = std::filesystem;
using FileOperationsTest = DeviceRootFixture;

TEST_F(FileOperationsTest, AttributesOfRootCardsFoldersAndFiles) {
    fs::create_directories(root() + "/Folder");
    writeFile(root() + "/Folder/File.bmp");
    const struct {
        LPCWSTR path;
        DWORD attributes;
        DWORD error;
    } cases[] = {
        {u"\\", FILE_ATTRIBUTE_DIRECTORY, 0},
        {u"\\storage card", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_TEMPORARY, 0},
        {u"\\FOLDER\\", FILE_ATTRIBUTE_DIRECTORY, 0},
        {u"\\folder\\file.BMP", FILE_ATTRIBUTE_ARCHIVE, 0},
        {u"\\Folder\\none.bmp", INVALID_FILE_ATTRIBUTES, ERROR_FILE_NOT_FOUND},
        {u"\\None\\none.bmp", INVALID_FILE_ATTRIBUTES, ERROR_PATH_NOT_FOUND},
        {u"\\Folder\\File.bmp\\x", INVALID_FILE_ATTRIBUTES, ERROR_PATH_NOT_FOUND},
        {u"", INVALID_FILE_ATTRIBUTES, ERROR_PATH_NOT_FOUND},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path, c.path + std::char_traits<char16_t>::length(c.path)));
        SetLastError(0);
        EXPECT_EQ(GetFileAttributesW(c.path), c.attributes);
        EXPECT_EQ(GetLastError(), c.error);
    }
}

TEST_F(FileOperationsTest, CreateAndRemoveFolders) {
    EXPECT_TRUE(CreateDirectoryW(u"\\NewFolder", nullptr));
    EXPECT_TRUE(fs::is_directory(root() + "/NewFolder"));
    EXPECT_FALSE(CreateDirectoryW(u"\\newfolder", nullptr));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
    EXPECT_FALSE(CreateDirectoryW(u"\\Storage Card", nullptr));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
    EXPECT_FALSE(CreateDirectoryW(u"\\Missing\\Inner", nullptr));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));
    EXPECT_TRUE(CreateDirectoryW(u"\\Storage Card\\OnCard", nullptr));
    EXPECT_TRUE(fs::is_directory(card() + "/OnCard"));

    writeFile(root() + "/NewFolder/keep.bmp");
    EXPECT_FALSE(RemoveDirectoryW(u"\\NEWFOLDER"));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_DIR_NOT_EMPTY));
    EXPECT_FALSE(RemoveDirectoryW(u"\\NewFolder\\keep.bmp"));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_DIRECTORY));
    EXPECT_TRUE(RemoveDirectoryW(u"\\storage card\\oncard"));
    EXPECT_FALSE(fs::exists(card() + "/OnCard"));
}

TEST_F(FileOperationsTest, RootAndCardsCannotBeRemovedOrMoved) {
    EXPECT_FALSE(RemoveDirectoryW(u"\\Storage Card"));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    EXPECT_FALSE(RemoveDirectoryW(u"\\"));
    EXPECT_FALSE(DeleteFileW(u"\\Storage Card"));
    EXPECT_FALSE(MoveFileW(u"\\Storage Card", u"\\Elsewhere"));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    EXPECT_TRUE(fs::is_directory(card()));
    EXPECT_TRUE(fs::is_directory(root()));
}

TEST_F(FileOperationsTest, DeleteFilesOnly) {
    writeFile(root() + "/old.bmp");
    fs::create_directories(root() + "/Folder");
    EXPECT_TRUE(DeleteFileW(u"\\OLD.BMP"));
    EXPECT_FALSE(fs::exists(root() + "/old.bmp"));
    EXPECT_FALSE(DeleteFileW(u"\\old.bmp"));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
    EXPECT_FALSE(DeleteFileW(u"\\Folder"));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    EXPECT_TRUE(fs::is_directory(root() + "/Folder"));
}

TEST_F(FileOperationsTest, MoveRenamesWithoutOverwriting) {
    writeFile(root() + "/old.bmp", 3);
    writeFile(root() + "/taken.bmp", 7);
    EXPECT_FALSE(MoveFileW(u"\\old.bmp", u"\\TAKEN.bmp"));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
    EXPECT_EQ(fs::file_size(root() + "/taken.bmp"), 7u);

    EXPECT_TRUE(MoveFileW(u"\\old.bmp", u"\\new.bmp"));
    EXPECT_EQ(fs::file_size(root() + "/new.bmp"), 3u);
    EXPECT_FALSE(MoveFileW(u"\\old.bmp", u"\\other.bmp"));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
    EXPECT_FALSE(MoveFileW(u"\\new.bmp", u"\\Missing\\new.bmp"));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));
}

TEST_F(FileOperationsTest, MoveChangingOnlyLetterCaseRenames) {
    fs::create_directories(root() + "/Folder");
    writeFile(root() + "/Folder/sky.bmp");
    EXPECT_TRUE(MoveFileW(u"\\folder\\sky.bmp", u"\\Folder\\SKY.bmp"));
    EXPECT_TRUE(fs::exists(root() + "/Folder/SKY.bmp"));
    EXPECT_FALSE(fs::exists(root() + "/Folder/sky.bmp"));
    EXPECT_TRUE(MoveFileW(u"\\Folder\\SKY.bmp", u"\\Folder\\SKY.bmp"));
    EXPECT_TRUE(fs::exists(root() + "/Folder/SKY.bmp"));
}

TEST_F(FileOperationsTest, DiskSpaceComesFromTheSourceForTheResolvedFolder) {
    std::string askedFor;
    files::setDiskSpaceSource([&](const std::string& hostPath) -> std::optional<files::DiskSpace> {
        askedFor = hostPath;
        if (hostPath != card()) return std::nullopt;
        return files::DiskSpace{1'000'000, 64'000'000'000, 12'000'001};
    });
    ULARGE_INTEGER available, total, free;
    ASSERT_TRUE(GetDiskFreeSpaceExW(u"\\STORAGE CARD", &available, &total, &free));
    EXPECT_EQ(askedFor, card());
    EXPECT_EQ(available.QuadPart, 1'000'000u);
    EXPECT_EQ(total.QuadPart, 64'000'000'000u);
    EXPECT_EQ(free.QuadPart, 12'000'001u);
    EXPECT_TRUE(GetDiskFreeSpaceExW(u"\\Storage Card", nullptr, &total, nullptr));

    EXPECT_FALSE(GetDiskFreeSpaceExW(u"\\", &available, &total, &free));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));
}

TEST_F(FileOperationsTest, DiskSpaceDefaultsToTheHostFileSystem) {
    ULARGE_INTEGER available, total, free;
    ASSERT_TRUE(GetDiskFreeSpaceExW(u"\\Storage Card", &available, &total, &free));
    EXPECT_GT(total.QuadPart, 0u);
    EXPECT_LE(free.QuadPart, total.QuadPart);
    EXPECT_LE(available.QuadPart, free.QuadPart);
    EXPECT_FALSE(GetDiskFreeSpaceExW(u"\\Missing\\Deeper", &available, &total, &free));
}

}  // namespace
}  // namespace vlt::test
