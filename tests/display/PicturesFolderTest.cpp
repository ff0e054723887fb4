#include "display/PicturesFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using vlt::display::picturesFolder;
using vlt::display::screenshotPath;

class PicturesFolder : public ::testing::Test {
protected:
    fs::path home = fs::temp_directory_path() / ("vlt-pictures-" + std::to_string(getpid()));
    void SetUp() override {
        fs::create_directories(home / ".config");
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
    }
    void TearDown() override { fs::remove_all(home); }
};

TEST_F(PicturesFolder, UserDirsNameItElsePicturesInHome) {
    EXPECT_EQ(picturesFolder(), home.string() + "/Pictures");
    std::ofstream(home / ".config/user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                      "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                      "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(picturesFolder(), home.string() + "/Bilder");
    setenv("XDG_CONFIG_HOME", (home / "elsewhere").c_str(), 1);
    EXPECT_EQ(picturesFolder(), home.string() + "/Pictures") << "XDG_CONFIG_HOME decides where user-dirs.dirs is";
}

TEST_F(PicturesFolder, ScreenshotNamesNeverOverwrite) {
    std::time_t when = 1700000000;
    std::string first = screenshotPath(home.string(), when);
    EXPECT_EQ(fs::path(first).extension(), ".png");
    std::ofstream(first) << "taken";
    std::string second = screenshotPath(home.string(), when);
    EXPECT_NE(first, second);
    EXPECT_NE(second.find("(2)"), std::string::npos) << second;
}

}  // namespace
