#include "DibBuilder.h"

#include "resources/BmpDecoder.h"

#include <gtest/gtest.h>

#include <climits>

namespace vlt::resources {
namespace {

using test::DibBuilder;
using test::DibSpec;

constexpr uint32_t R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF, W = 0xFFFFFFFF, K = 0xFF000000, Y = 0xFFFFFF00;
// Top row red, green, blue; bottom row white, black, yellow.
const std::vector<uint32_t> kColorPicture = {R, G, B, W, K, Y};
const std::vector<uint32_t> kSmallPalette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0xFFFF00};

struct DepthCase {
    const char* name;
    DibSpec spec;
    std::vector<uint32_t> expected;
};

std::vector<uint32_t> withAlpha(std::vector<uint32_t> pixels, uint32_t alpha) {
    for (uint32_t& p : pixels) p = (p & 0xFFFFFF) | alpha << 24;
    return pixels;
}

std::vector<DepthCase> depthCases() {
    const std::vector<uint8_t> rows16_555 = {0xFF, 0x7F, 0, 0, 0xE0, 0x7F, 0, 0, 0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0, 0};
    const std::vector<uint8_t> rows16_565 = {0xFF, 0xFF, 0, 0, 0xE0, 0xFF, 0, 0, 0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0, 0};
    const std::vector<uint8_t> rows24 = {0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0,
                                         0, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0, 0, 0, 0};
    auto rows32 = [](uint8_t alpha) {
        return std::vector<uint8_t>{0xFF, 0xFF, 0xFF, alpha, 0, 0, 0, alpha, 0, 0xFF, 0xFF, alpha,
                                    0, 0, 0xFF, alpha, 0, 0xFF, 0, alpha, 0xFF, 0, 0, alpha};
    };
    return {
        {"1 bit", {40, 3, 2, 1, 0, 0, {}, {0x000000, 0xFFFFFF}, {0xA0, 0, 0, 0, 0x40, 0, 0, 0}}, {K, W, K, W, K, W}},
        {"core header, 1 bit", {12, 3, 2, 1, 0, 0, {}, {0x000000, 0xFFFFFF}, {0xA0, 0, 0, 0, 0x40, 0, 0, 0}}, {K, W, K, W, K, W}},
        {"4 bits", {40, 3, 2, 4, 0, 6, {}, kSmallPalette, {0x40, 0x50, 0, 0, 0x12, 0x30, 0, 0}}, kColorPicture},
        {"8 bits", {40, 3, 2, 8, 0, 6, {}, kSmallPalette, {4, 0, 5, 0, 1, 2, 3, 0}}, kColorPicture},
        {"8 bits top-down", {40, 3, -2, 8, 0, 6, {}, kSmallPalette, {1, 2, 3, 0, 4, 0, 5, 0}}, kColorPicture},
        {"8 bits, index past the table", {40, 3, 2, 8, 0, 2, {}, {0x000000, 0xFFFFFF}, {1, 9, 1, 0, 0, 200, 0, 0}}, {K, K, K, W, K, W}},
        {"16 bits 555", {40, 3, 2, 16, 0, 0, {}, {}, rows16_555}, kColorPicture},
        {"16 bits 565 bitfields", {40, 3, 2, 16, 3, 0, {0xF800, 0x07E0, 0x001F}, {}, rows16_565}, kColorPicture},
        {"16 bits bitfields, green alone", {40, 3, 2, 16, 3, 0, {0, 0x07E0, 0}, {}, rows16_565},
         {K, G, K, G, K, G}},
        {"24 bits", {40, 3, 2, 24, 0, 0, {}, {}, rows24}, kColorPicture},
        {"32 bits, alpha byte ignored", {40, 3, 2, 32, 0, 0, {}, {}, rows32(0x12)}, kColorPicture},
        {"32 bits V5 with alpha mask", {124, 3, 2, 32, 3, 0, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, {}, rows32(0x80)},
         withAlpha(kColorPicture, 0x80)},
        {"32 bits V4 bitfields without alpha", {108, 3, 2, 32, 3, 0, {0xFF0000, 0xFF00, 0xFF, 0}, {}, rows32(0x80)}, kColorPicture},
    };
}

TEST(BmpDecoder, DecodesEveryDepthAndHeader) {
    for (const DepthCase& c : depthCases()) {
        SCOPED_TRACE(c.name);
        const auto fromFile = decodeBmpFile(DibBuilder::file(c.spec));
        const auto fromResource = decodePackedDib(DibBuilder::packed(c.spec));
        ASSERT_TRUE(fromFile);
        ASSERT_TRUE(fromResource);
        EXPECT_EQ(fromFile->width, 3);
        EXPECT_EQ(fromFile->height, 2);
        EXPECT_EQ(fromFile->sourceBitCount, c.spec.bitCount);
        EXPECT_EQ(fromFile->pixels, c.expected);
        EXPECT_EQ(fromResource->pixels, c.expected);
    }
}

TEST(BmpDecoder, WidensNarrowChannelsByRepeatingTheirTopBits) {
    // 555: (3, 20, 30) and (1, 16, 31); 565: (3, 33, 7) and (30, 1, 0).
    const std::vector<uint8_t> rows555 = {0x9E, 0x0E, 0x1F, 0x06};
    const std::vector<uint8_t> rows565 = {0x27, 0x1C, 0x20, 0xF0};
    const auto from555 = decodePackedDib(DibBuilder::packed({40, 2, 1, 16, 0, 0, {}, {}, rows555}));
    const auto from565 = decodePackedDib(DibBuilder::packed({40, 2, 1, 16, 3, 0, {0xF800, 0x07E0, 0x001F}, {}, rows565}));
    ASSERT_TRUE(from555);
    ASSERT_TRUE(from565);
    EXPECT_EQ(from555->pixels, (std::vector<uint32_t>{0xFF18A5F7, 0xFF0884FF}));
    EXPECT_EQ(from565->pixels, (std::vector<uint32_t>{0xFF188639, 0xFFF70400}));
}

TEST(BmpDecoder, HonoursBitsOffsetOfTheFileHeader) {
    DibSpec spec{40, 3, 2, 8, 0, 6, {}, kSmallPalette, {0xEE, 0xEE, 4, 0, 5, 0, 1, 2, 3, 0}};
    const auto file = DibBuilder::file(spec, 14 + 40 + 6 * 4 + 2);
    const auto image = decodeBmpFile(file);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels, kColorPicture);
}

TEST(BmpDecoder, Rle8EscapesAndClippedRuns) {
    // Bottom row: a run of 6 clipped to 4. Middle: an absolute run of 3 (padded), then a delta
    // one row up. Top: one pixel, end of bitmap.
    const std::vector<uint8_t> rle = {6, 1, 0, 0, 0, 3, 2, 3, 2, 0, 0, 2, 0, 1, 1, 3, 0, 1};
    const auto image = decodePackedDib(DibBuilder::packed({40, 4, 3, 8, 1, 4, {}, {0x000000, 0xFF0000, 0x00FF00, 0x0000FF}, rle}));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels, (std::vector<uint32_t>{K, K, K, B, G, B, G, K, R, R, R, R}));
}

TEST(BmpDecoder, Rle4RunsAndAbsoluteNibbles) {
    const std::vector<uint8_t> rle = {5, 0x12, 0, 0, 0, 3, 0x31, 0x20, 0, 1};
    const auto image = decodePackedDib(DibBuilder::packed({40, 5, 2, 4, 2, 4, {}, {0x000000, 0xFF0000, 0x00FF00, 0x0000FF}, rle}));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels, (std::vector<uint32_t>{B, R, G, K, K, R, G, R, G, R}));
}

TEST(BmpDecoder, RefusesHostileFilesCleanly) {
    const std::vector<uint8_t> rows24(24);
    const std::vector<uint32_t> palette2 = {0, 0xFFFFFF};
    struct Hostile {
        const char* name;
        std::vector<uint8_t> file;
    };
    auto rleFile = [&](int32_t height, std::vector<uint8_t> rle) { return DibBuilder::file({40, 4, height, 8, 1, 2, {}, palette2, rle}); };
    auto patched = [](std::vector<uint8_t> file, size_t offset, uint32_t value) {
        for (int i = 0; i < 4; ++i) file[offset + size_t(i)] = uint8_t(value >> (8 * i));
        return file;
    };
    const auto good24 = DibBuilder::file({40, 3, 2, 24, 0, 0, {}, {}, rows24});
    const std::vector<Hostile> cases = {
        {"empty", {}},
        {"signature only", {'B', 'M'}},
        {"wrong signature", patched(good24, 0, 0x4141)},
        {"zero width", DibBuilder::file({40, 0, 2, 24, 0, 0, {}, {}, rows24})},
        {"negative width", DibBuilder::file({40, -3, 2, 24, 0, 0, {}, {}, rows24})},
        {"zero height", DibBuilder::file({40, 3, 0, 24, 0, 0, {}, {}, rows24})},
        {"most negative height", DibBuilder::file({40, 3, INT32_MIN, 24, 0, 0, {}, {}, rows24})},
        {"30000 x 30000", DibBuilder::file({40, 30000, 30000, 24, 0, 0, {}, {}, rows24})},
        {"just over 16 Mpixels", DibBuilder::file({40, 4001, 4000, 1, 0, 0, {}, palette2, rows24})},
        {"4000 x 4000 without its bits", DibBuilder::file({40, 4000, 4000, 24, 0, 0, {}, {}, rows24})},
        {"bits one byte short", DibBuilder::file({40, 3, 2, 24, 0, 0, {}, {}, std::vector<uint8_t>(20)})},
        {"palette count overflow", DibBuilder::file({40, 3, 2, 8, 0, 0xFFFFFFFF, {}, palette2, rows24})},
        {"palette larger than the depth allows", DibBuilder::file({40, 3, 2, 4, 0, 17, {}, palette2, rows24})},
        {"palette past the end", DibBuilder::file({40, 3, 2, 8, 0, 0, {}, palette2, {}})},
        {"bits offset past the end", patched(good24, 10, 4096)},
        {"bits offset inside the header", patched(good24, 10, 20)},
        {"unknown header size", patched(good24, 14, 41)},
        {"huge header size", patched(good24, 14, 0xFFFFFFF0)},
        {"bit count 7", DibBuilder::file({40, 3, 2, 7, 0, 0, {}, {}, rows24})},
        {"RLE8 on a 24-bit picture", DibBuilder::file({40, 3, 2, 24, 1, 0, {}, {}, rows24})},
        {"bitfields on an 8-bit picture", DibBuilder::file({40, 3, 2, 8, 3, 2, {1, 2, 4}, palette2, rows24})},
        {"unknown compression", DibBuilder::file({40, 3, 2, 24, 9, 0, {}, {}, rows24})},
        {"top-down RLE", rleFile(-2, {0, 1})},
        {"RLE absolute run past the data", rleFile(2, {0, 8, 1, 1})},
        {"RLE delta cut short", rleFile(2, {0, 2, 1})},
        {"RLE without end of bitmap", rleFile(2, {4, 1, 0, 0})},
        {"RLE without any data", rleFile(2, {})},
        {"RLE longer than the data", patched(rleFile(2, {4, 1, 0, 1}), 14 + 20, 64)},
    };
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(decodeBmpFile(c.file));
    }
}

}  // namespace
}  // namespace vlt::resources
