// vlt-art's PNG output for the desktop's icons: resampled to each size and read back.
#include "Resample.h"
#include "display/PngWriter.h"
#include "support/PngImage.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace vlt::art {
namespace {

constexpr uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kClear = 0x00000000;

// 2 × 2: red and blue on top, blue and clear below.
Picture quarters() { return Picture{2, 2, {kRed, kBlue, kBlue, kClear}}; }

TEST(ArtPng, WholeEnlargementsKeepEveryPixelCrisp) {
    const Picture big = resample(quarters(), 6, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(big.at(x, y), quarters().at(x / 3, y / 3)) << x << "," << y;
}

TEST(ArtPng, ReductionsAverageByCoverAndClearPixelsLendNoColour) {
    struct Case {
        Picture picture;
        uint32_t expected;
    };
    for (const Case& c : {Case{Picture{2, 1, {kRed, kClear}}, 0x80FF0000},      // half covered, still pure red
                          Case{Picture{2, 1, {kRed, kBlue}}, 0xFF800080},       // an even blend
                          Case{Picture{2, 2, {kRed, kBlue, kBlue, kClear}}, 0xBF5500AA}}) {
        const Picture one = resample(c.picture, 1, 1);
        EXPECT_EQ(one.at(0, 0), c.expected) << std::hex << one.at(0, 0);
    }
}

TEST(ArtPng, PngReadsBackWithItsSizeAndColours) {
    const std::string file = ::testing::TempDir() + "vlt-art-" + std::to_string(getpid()) + ".png";
    const Picture picture = resample(quarters(), 48, 48);
    const auto bytes = display::encodePng(picture.width, picture.height, picture.pixels, display::PngAlpha::kept);
    ASSERT_TRUE(bytes);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
    auto image = vlt::test::readPng(file);
    std::remove(file.c_str());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 48);
    EXPECT_EQ(image->height, 48);
    EXPECT_EQ(image->at(0, 0), 0xFF0000u);
    EXPECT_EQ(image->at(47, 0), 0x0000FFu);
}

}  // namespace
}  // namespace vlt::art
