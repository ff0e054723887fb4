// The window back-end on SDL's offscreen driver, driven by the events a person's mouse and keys
// would make.
#include "display/WindowBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace vlt::display;

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kBackground = 0x102030;

class WindowBackend : public ::testing::Test {
protected:
    fs::path home = fs::temp_directory_path() / ("vlt-window-" + std::to_string(getpid()));
    std::unique_ptr<DisplayBackend> backend;
    std::vector<DeviceEvent> received;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_CACHE_HOME");
        unsetenv("XCOMPOSECACHE");
        std::string error;
        backend = openWindowBackend({240, 320, 2, kBackground}, error);
        ASSERT_TRUE(backend) << error;
        backend->setEventSink([this](const DeviceEvent& e) { received.push_back(e); });
        ScreenImage screen{240, 320, std::vector<uint32_t>(240 * 320)};
        screen.pixels[0] = kRed;
        backend->present(screen);
    }
    void TearDown() override {
        backend.reset();
        fs::remove_all(home);
    }

    static SDL_Window* window() {
        for (Uint32 id = 1; id < 64; ++id)
            if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
        return nullptr;
    }
    static uint32_t pixelAt(int x, int y) {
        SDL_Surface* surface = SDL_GetWindowSurface(window());
        Uint32 raw = static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
        Uint8 r, g, b;
        SDL_GetRGB(raw, surface->format, &r, &g, &b);
        return uint32_t(r) << 16 | uint32_t(g) << 8 | b;
    }
    void push(SDL_Event event) {
        SDL_PushEvent(&event);
        backend->wait(0, false);
    }
    void click(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        push(e);
    }
};

TEST_F(WindowBackend, ResizedWindowKeepsAWholeScaleCentredOnTheBackground) {
    EXPECT_EQ(pixelAt(0, 0), kRed);
    EXPECT_EQ(pixelAt(1, 1), kRed);
    EXPECT_EQ(pixelAt(2, 2), 0u);
    SDL_SetWindowSize(window(), 800, 650);
    backend->wait(0, false);
    EXPECT_EQ(pixelAt(0, 0), kBackground);
    EXPECT_EQ(pixelAt(159, 5), kBackground);
    EXPECT_EQ(pixelAt(160, 5), kRed);
    EXPECT_EQ(pixelAt(161, 6), kRed);
    EXPECT_EQ(pixelAt(162, 7), 0u);
    EXPECT_EQ(pixelAt(640, 645), kBackground) << "below the picture";
    click(163, 8);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].kind, DeviceEvent::Kind::PenDown);
    EXPECT_EQ(received[0].x, 1);
    EXPECT_EQ(received[0].y, 1);
}

TEST_F(WindowBackend, OnlyTheChangedPixelsAreCopied) {
    // Draw on the window surface behind the back-end's back: a present that changes one pixel
    // elsewhere must leave it, since only damaged rectangles are copied.
    SDL_Surface* surface = SDL_GetWindowSurface(window());
    SDL_Rect marker{400, 600, 2, 2};
    SDL_FillRect(surface, &marker, SDL_MapRGB(surface->format, 0, 0xFF, 0));
    ScreenImage screen{240, 320, std::vector<uint32_t>(240 * 320)};
    screen.pixels[0] = kRed;
    screen.pixels[10 * 240 + 10] = kRed;
    backend->present(screen);
    EXPECT_EQ(pixelAt(20, 20), kRed);
    EXPECT_EQ(pixelAt(400, 600), 0x00FF00u);
}

TEST_F(WindowBackend, LibX11IsToldOfAFolderThatExistsToKeepTheParsedComposeTableIn) {
    // libX11 writes no cache into a folder that is missing.
    const char* folder = std::getenv("XCOMPOSECACHE");
    ASSERT_TRUE(folder);
    EXPECT_EQ(fs::path(folder), home / ".cache/veltrand/compose");
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(WindowBackend, F12SavesTheScreenInThePicturesFolderAndSaysWhere) {
    testing::internal::CaptureStdout();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F12;
    push(key);
    std::string said = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(fs::exists(home / "Pictures"));
    std::vector<fs::path> files(fs::directory_iterator(home / "Pictures"), fs::directory_iterator{});
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].extension(), ".png");
    EXPECT_EQ(fs::file_size(files[0]) > 100, true);
    EXPECT_EQ(said, std::string(program_invocation_short_name) + ": screenshot saved to " + files[0].string() + "\n");
    EXPECT_EQ(std::string(SDL_GetWindowTitle(window())), "Veltrand: screenshot saved to " + files[0].string())
        << "started from a menu, a person sees no terminal";
    EXPECT_TRUE(received.empty()) << "F12 belongs to the window, not the device";
}

TEST_F(WindowBackend, TheTitleShowsTheScreenshotForThreeSeconds) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F12;
    testing::internal::CaptureStdout();
    push(key);
    testing::internal::GetCapturedStdout();
    auto pressed = std::chrono::steady_clock::now();
    backend->wait(2500, false);
    EXPECT_NE(std::string(SDL_GetWindowTitle(window())), "Veltrand") << "still shown after 2.5 s";
    // An idle wait with no end of its own still ends when the title is due back.
    backend->wait(std::nullopt, false);
    double shown = std::chrono::duration<double>(std::chrono::steady_clock::now() - pressed).count();
    EXPECT_EQ(std::string(SDL_GetWindowTitle(window())), "Veltrand");
    EXPECT_GE(shown, 3.0);
    EXPECT_LT(shown, 5.0);
}

}  // namespace
