/*
 * Tests how dial pictures become 24-bit drawable surfaces. It covers built-in resource 102, BMP
 * files of several depths under the device root, the fallback for unusable files, the freeing of
 * GDI objects on release, and which frame of a vertical strip is shown. The fixture attaches the
 * module through DllMain and resets the shared clockSettings before each test. Afterwards it
 * releases both its own surface and the module's dialSurface. dialPictureFor goes through the
 * module's own load path by pointing clockSettings.ClockBmp at a file.
 */
#include "ClockTestbed.h"
#include "PictureFiles.h"

#include "gdi/ObjectCounters.h"
#include "module/ClockRender.h"
#include "module/EntryPoints.h"
#include "module/ModuleObjects.h"
#include "support/LoadedPlugin.h"
#include "surface/DialSurface.h"

#include <fstream>
#include <iterator>

namespace {

using horlan::DialSurface;

class DialSurfaceTest : public clocktest::ClockTestbed {
protected:
    void SetUp() override {
        ClockTestbed::SetUp();
        // Runs the module's process-attach path with this test's plugin handle before any picture
        // is loaded.
        DllMain(plugin.handle(), DLL_PROCESS_ATTACH, nullptr);
        horlan::ResetClockSettings(horlan::clockSettings);
    }
    void TearDown() override {
        horlan::Release(surface);
        horlan::Release(horlan::dialSurface);
        ClockTestbed::TearDown();
    }

    // The module's picture for a ClockBmp naming `file` under the device root.
    const DialSurface& dialPictureFor(const std::string& file) {
        lstrcpyW(horlan::clockSettings.ClockBmp, devicePath(file).c_str());
        // The previous picture is released first so every load starts from an empty surface;
        // releasing an empty surface is harmless, as ReleaseEmptiesAndFreesEverything shows.
        horlan::Release(horlan::dialSurface);
        horlan::LoadDialPicture();
        return horlan::dialSurface;
    }

    vlt::test::LoadedPlugin plugin{"Horlan.vlt"};
    DialSurface surface;
};

// The built-in dial is 63 by 63 at 24 bits, so a row of 189 bytes is padded to 192, a multiple of
// four. GetPixel returns 0x00BBGGRR, so 0xFF0000 reads as blue.
void expectBuiltInDial(const DialSurface& surface) {
    ASSERT_NE(surface.memoryDC, nullptr);
    EXPECT_EQ(surface.description.bmWidth, 63);
    EXPECT_EQ(surface.description.bmHeight, 63);
    EXPECT_EQ(surface.description.bmBitsPixel, 24);
    EXPECT_EQ(surface.description.bmWidthBytes, 192);
    EXPECT_NE(surface.description.bmBits, nullptr);
    EXPECT_EQ(GetPixel(surface.memoryDC, 0, 0), 0x000000u) << "outer black line";
    EXPECT_EQ(GetPixel(surface.memoryDC, 1, 30), 0xFF0000u) << "blue band";
    EXPECT_EQ(GetPixel(surface.memoryDC, 3, 30), 0x000000u) << "inner black line";
    EXPECT_EQ(GetPixel(surface.memoryDC, 10, 20), 0xFFFFFFu) << "white face";
    EXPECT_EQ(GetPixel(surface.memoryDC, 31, 31), 0xFF0000u) << "centre cross";
    EXPECT_EQ(GetPixel(surface.memoryDC, 31, 4), 0xFF0000u) << "twelve o'clock mark";
}

TEST_F(DialSurfaceTest, BuiltInDialBecomesA24BitSurface) {
    horlan::LoadPictureResource(surface, plugin.handle(), nullptr, 102);
    expectBuiltInDial(surface);
}

TEST_F(DialSurfaceTest, PicturesOfEveryDepthBecome24BitOfTheSameSize) {
    // Alternating colours, with different ones on the top rows, make a flipped or shifted picture
    // show up at the sampled points.
    const auto color = [](int x, int y) -> uint32_t { return (x + y) % 2 ? 0xFF0000 : (y < 3 ? 0x0000FF : 0x00FF00); };
    for (int bits : {4, 8, 16, 24}) {
        const std::string name = "depth" + std::to_string(bits) + ".bmp";
        clocktest::writePicture(rootFile(name), 13, 7, bits, color);
        horlan::LoadPictureFile(surface, nullptr, devicePath(name).c_str());
        ASSERT_NE(surface.dib, nullptr) << bits << " bits";
        EXPECT_EQ(surface.description.bmWidth, 13);
        EXPECT_EQ(surface.description.bmHeight, 7);
        EXPECT_EQ(surface.description.bmBitsPixel, 24);
        // 13 pixels take 39 bytes, padded to 40.
        EXPECT_EQ(surface.description.bmWidthBytes, 40);
        // The samples include the top-left and bottom-right corners, which catch a picture stored
        // upside down.
        for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {12, 6}, {5, 4}})
            EXPECT_EQ(GetPixel(surface.memoryDC, x, y), clocktest::asColorRef(color(x, y)))
                << bits << " bits at " << x << "," << y;
        horlan::Release(surface);
    }
}

TEST_F(DialSurfaceTest, UnusablePicturesFallBackToTheBuiltInDial) {
    clocktest::writePicture(rootFile("good.bmp"), 20, 20, 24, [](int, int) { return 0x00FF00u; });
    std::ifstream goodFile(rootFile("good.bmp"), std::ios::binary);
    std::vector<uint8_t> good((std::istreambuf_iterator<char>(goodFile)), {});
    // Sixty bytes run past the 54 bytes of standard BMP headers but stop long before the pixel
    // data.
    std::vector<uint8_t> truncated(good.begin(), good.begin() + 60);
    std::vector<uint8_t> malformed = good;
    // Changing the first byte breaks the BMP signature.
    malformed[0] = 'X';
    std::vector<uint8_t> enormous = good;
    for (int at : {18, 22}) {  // biWidth and biHeight: 30000 each
        enormous[size_t(at)] = 0x30;
        enormous[size_t(at + 1)] = 0x75;
    }
    clocktest::writeBytes(rootFile("truncated.bmp"), truncated);
    clocktest::writeBytes(rootFile("malformed.bmp"), malformed);
    clocktest::writeBytes(rootFile("enormous.bmp"), enormous);
    clocktest::writeBytes(rootFile("empty.bmp"), {});
    // Every unusable case, a file that does not exist among them, must give the built-in dial and
    // set the settings' Width and Height to its 63 pixels.
    for (const char* name : {"missing.bmp", "truncated.bmp", "malformed.bmp", "enormous.bmp", "empty.bmp"}) {
        SCOPED_TRACE(name);
        expectBuiltInDial(dialPictureFor(name));
        EXPECT_EQ(horlan::clockSettings.Width, 63);
        EXPECT_EQ(horlan::clockSettings.Height, 63);
    }
    // Loading a good file afterwards shows that the fallback does not stick.
    EXPECT_EQ(dialPictureFor("good.bmp").description.bmWidth, 20);
}

// Loading and releasing must bring the live GDI object count back to where it started. A second
// release of the emptied surface must change nothing.
TEST_F(DialSurfaceTest, ReleaseEmptiesAndFreesEverything) {
    const int before = vlt::gdi::liveObjectCount();
    horlan::LoadPictureResource(surface, plugin.handle(), nullptr, 102);
    EXPECT_GT(vlt::gdi::liveObjectCount(), before);
    horlan::Release(surface);
    EXPECT_EQ(vlt::gdi::liveObjectCount(), before) << "no source bitmap, section or context left behind";
    EXPECT_EQ(surface.memoryDC, nullptr);
    EXPECT_EQ(surface.dib, nullptr);
    EXPECT_EQ(surface.previousBitmap, nullptr);
    EXPECT_EQ(surface.bits, nullptr);
    EXPECT_EQ(surface.description.bmBits, nullptr);
    EXPECT_EQ(surface.description.bmWidth, 0);
    horlan::Release(surface);
    EXPECT_EQ(vlt::gdi::liveObjectCount(), before);
}

struct FrameCase {
    int32_t width, height, value, top;
};

// Worked cases: 64 × 13 = 832 and 832 mod 768 = 64; 64 × 23 = 1472 and 1472 mod 768 = 704; 64 mod
// 30 = 4; 63 × 17 mod 63 = 0. A zero height gives 0 instead of dividing by zero.
TEST(FrameTop, IsTheWidthTimesValueModuloTheHeight) {
    const FrameCase cases[] = {
        {64, 768, 13, 64}, {64, 768, 0, 0},   {64, 768, 23, 704}, {64, 1536, 13, 832},
        {64, 3840, 59, 3776}, {64, 160, 3, 32}, {40, 480, 13, 40},  {64, 30, 1, 4},
        {63, 63, 17, 0},     {0, 0, 5, 0},
    };
    for (const FrameCase& c : cases) {
        DialSurface surface;
        surface.description.bmWidth = c.width;
        surface.description.bmHeight = c.height;
        EXPECT_EQ(horlan::FrameTop(surface, c.value), c.top) << c.width << " x " << c.height << " at " << c.value;
    }
}

// Frames past the bottom of an uneven strip continue from its top, so no row of the clock is
// left to whatever was under it.
TEST_F(DialSurfaceTest, FrameRunningPastTheBottomContinuesFromTheTop) {
    // The strip is 160 rows: rows 0–31 in one colour, 32–127 in a second, 128–159 in a third.
    const auto rowColor = [](int, int y) -> uint32_t { return y < 32 ? 0x0000FF : (y < 128 ? 0x00FF00 : 0xFF0000); };
    clocktest::writePicture(rootFile("uneven.bmp"), 64, 160, 24, rowColor);
    horlan::LoadPictureFile(surface, nullptr, devicePath("uneven.bmp").c_str());
    clocktest::Canvas canvas(64, 64, 0x123456);
    // FrameTop gives 64 × 2 = 128, so the 64-row frame takes source rows 128–159 and then wraps to
    // rows 0–31.
    horlan::CopyFrame(canvas.dc(), 0, 0, 64, 64, surface, horlan::FrameTop(surface, 2));
    EXPECT_EQ(canvas.at(10, 0), 0x0000FFu) << "source row 128";
    EXPECT_EQ(canvas.at(10, 31), 0x0000FFu) << "source row 159";
    EXPECT_EQ(canvas.at(10, 32), 0xFF0000u) << "source row 0";
    EXPECT_EQ(canvas.at(10, 63), 0xFF0000u) << "source row 31";
}

// The 12-row strip is shorter than the 30-row frame. FrameTop(1) is 30 mod 12 = 6, and canvas row
// y shows source row (y + 6) mod 12; row 7, for example, shows source row 1.
TEST_F(DialSurfaceTest, StripShorterThanAFrameRepeatsDownTheClock) {
    clocktest::writePicture(rootFile("short.bmp"), 30, 12, 24, [](int, int y) { return y < 6 ? 0xFF0000u : 0x0000FFu; });
    horlan::LoadPictureFile(surface, nullptr, devicePath("short.bmp").c_str());
    clocktest::Canvas canvas(30, 30, 0x123456);
    horlan::CopyFrame(canvas.dc(), 0, 0, 30, 30, surface, horlan::FrameTop(surface, 1));
    EXPECT_EQ(horlan::FrameTop(surface, 1), 6);
    for (int y = 0; y < 30; ++y) EXPECT_EQ(canvas.at(3, y), ((y + 6) % 12) < 6 ? 0x0000FFu : 0xFF0000u) << y;
}

}  // namespace
