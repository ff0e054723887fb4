// The window's place kept across runs: the file's name and what a damaged file gives.
#include "display/WindowPlace.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace vlt::display;

class KeptPlace : public ::testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("vlt-place-" + std::to_string(getpid()));
    void TearDown() override {
        fs::remove_all(folder);
        unsetenv("XDG_STATE_HOME");
    }
};

TEST_F(KeptPlace, LivesUnderTheStateHomeAndARelativeOneIsIgnored) {
    setenv("HOME", "/home/someone", 1);
    setenv("XDG_STATE_HOME", "/var/state", 1);
    EXPECT_EQ(windowPlaceFile(), "/var/state/veltrand/window");
    setenv("XDG_STATE_HOME", "state", 1);
    EXPECT_EQ(windowPlaceFile(), "/home/someone/.local/state/veltrand/window");
    unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(windowPlaceFile(), "/home/someone/.local/state/veltrand/window");
}

TEST_F(KeptPlace, SavedWholeInAFolderMadeForItAndReadBack) {
    const std::string file = (folder / "veltrand" / "window").string();
    WindowPlace place{-20, 35, 720, 960};
    ASSERT_TRUE(saveWindowPlace(file, place));
    EXPECT_EQ(loadWindowPlace(file), place);
    std::vector<fs::path> left(fs::directory_iterator(folder / "veltrand"), fs::directory_iterator{});
    EXPECT_EQ(left.size(), 1u) << "no temporary file stays behind";
}

TEST_F(KeptPlace, ADamagedFileIsNoPlace) {
    fs::create_directories(folder);
    const std::string file = (folder / "window").string();
    for (const char* text : {"", "position 1 2\n", "position 1 2\nsize 0 320\n", "size 240 320\nposition 1 2\n",
                             "position a b\nsize 240 320\n"}) {
        std::ofstream(file, std::ios::trunc) << text;
        EXPECT_EQ(loadWindowPlace(file), std::nullopt) << text;
    }
    EXPECT_EQ(loadWindowPlace((folder / "missing").string()), std::nullopt);
}

}  // namespace
