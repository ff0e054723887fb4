// The host in its window on an Xvfb server of its own, answering a real X pointer and keyboard:
// what reaches SDL through the X socket, not events pushed into SDL's queue.
#include <gtest/gtest.h>

// After gtest: Xlib's macros (None, Bool) would break its templates.
#include "support/Program.h"
#include "support/XSession.h"

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

constexpr uint32_t kBackground = 0x1E4D6B;
constexpr uint32_t kCaption = 0x000080;  // the active dialog's caption bar
constexpr int kWidth = 240;
// The settings marker at the clock's top-left corner on a first run, and a point of the
// settings sheet's caption.
constexpr int kMarkerX = 4, kMarkerY = 158;
constexpr int kCaptionX = 10, kCaptionY = 50;

class HostWindowInput : public ::testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("vlt-xinput-" + std::to_string(getpid()));
    bench::XServer x;
    std::unique_ptr<vlt::test::Program> host;
    Window window = 0;

    void SetUp() override {
        ASSERT_TRUE(x.ok()) << "Xvfb did not start";
        fs::create_directories(folder);
        // The window's place is kept here, not among the person's own.
        setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
        const std::vector<std::string> argv = {std::string(VLT_BIN_DIR) + "/veltrand-host", "--scale", "1", "--root",
                                               (folder / "root").string(), "--registry", (folder / "registry.reg").string()};
        host = std::make_unique<vlt::test::Program>(vlt::test::Launch{.argv = argv, .display = x.name()});
        ASSERT_TRUE(bench::firstFrame(x, "Veltrand", kBackground, bench::Clock::now(), seconds(20)));
        window = x.findWindow("Veltrand");
        ASSERT_NE(window, Window(0));
        // The modules paint after the first frame; the marker's corner is black.
        ASSERT_TRUE(pixelBecomes(kMarkerX, kMarkerY, 0x000000)) << "the clock was not painted";
    }
    void TearDown() override {
        if (host) {
            EXPECT_EQ(host->stop(), 0);
        }
        fs::remove_all(folder);
        unsetenv("XDG_STATE_HOME");
    }

    // Waits until the window's pixel at (x, y) has `colour`.
    bool pixelBecomes(int px, int py, uint32_t colour) {
        auto end = steady_clock::now() + seconds(10);
        while (steady_clock::now() < end) {
            std::vector<uint32_t> pixels = x.grab(window);
            if (pixels.size() > size_t(py * kWidth + px) && pixels[size_t(py * kWidth + px)] == colour) return true;
            std::this_thread::sleep_for(milliseconds(20));
        }
        return false;
    }
    bool captionBecomes(uint32_t colour) { return pixelBecomes(kCaptionX, kCaptionY, colour); }
};

TEST_F(HostWindowInput, ATapOpensTheSettingsSheetAndKeysWorkItUntilEscapeClosesIt) {
    ASSERT_TRUE(x.click(window, kMarkerX, kMarkerY));
    ASSERT_TRUE(captionBecomes(kCaption)) << "a click on the settings marker did not open the sheet";
    ASSERT_TRUE(x.pressKey("Tab"));
    ASSERT_TRUE(x.pressKey("Escape"));
    EXPECT_TRUE(captionBecomes(kBackground)) << "Escape did not close the sheet";
    // The loop still answers once idle again.
    ASSERT_TRUE(x.click(window, kMarkerX, kMarkerY));
    ASSERT_TRUE(captionBecomes(kCaption));
    ASSERT_TRUE(x.pressKey("Return"));
    EXPECT_TRUE(captionBecomes(kBackground)) << "Enter did not confirm the sheet";
}

}  // namespace
