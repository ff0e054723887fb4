// Mapping a file read-only: its bytes as on disk, and what is no regular file or too large
// refused before anything is mapped.
#include "disk/MappedFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using vlt::disk::MappedFile;

class MappedFileTest : public ::testing::Test {
protected:
    // The folder is named by process id, so concurrent runs of the suite get separate folders.
    fs::path folder = fs::temp_directory_path() / ("vlt-mapped-" + std::to_string(getpid()));

    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }

    std::string write(const std::string& name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return (folder / name).string();
    }
};

TEST_F(MappedFileTest, HoldsTheFilesBytesUpToTheLimitItself) {
    // Seven bytes, including a zero and 0xFF, mapped with a limit equal to their size, which is
    // accepted.
    std::string bytes("\0\1font\xFF", 7);
    auto mapped = MappedFile::open(write("face.ttf", bytes), bytes.size());
    ASSERT_TRUE(mapped);
    ASSERT_EQ(mapped->size(), bytes.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(mapped->data()), mapped->size()), bytes);
}

// Five bytes against a limit of four give EFBIG and an empty file gives EINVAL. A pipe, a folder
// and a missing file all give ENOENT, so files that are not regular are reported like absent ones.
TEST_F(MappedFileTest, RefusesWhatCannotOrMustNotBeMapped) {
    std::string fifo = (folder / "pipe").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        const char* what;
        std::string path;
        uint64_t maxBytes;
        int error;
    } cases[] = {
        {"one byte over the limit", write("large.ttf", "12345"), 4, EFBIG},
        {"an empty file", write("empty.ttf", ""), 4, EINVAL},
        {"a pipe, which would block", fifo, 4, ENOENT},
        {"a folder", folder.string(), 4, ENOENT},
        {"a missing file", (folder / "missing.ttf").string(), 4, ENOENT},
    };
    for (const Case& c : cases) {
        // errno is cleared first, so a value left by an earlier case cannot satisfy the check.
        errno = 0;
        EXPECT_FALSE(MappedFile::open(c.path, c.maxBytes)) << c.what;
        EXPECT_EQ(errno, c.error) << c.what;
    }
}

}  // namespace
