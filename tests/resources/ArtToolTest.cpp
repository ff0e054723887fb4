#include "ArtDocument.h"

#include "resources/BmpDecoder.h"
#include "resources/IconDirectory.h"
#include "resources/IconImageDecoder.h"

#include <gtest/gtest.h>

#include <string>

namespace vlt::art {
namespace {

uint32_t le32(const std::vector<uint8_t>& bytes, size_t offset) {
    return uint32_t(bytes[offset]) | uint32_t(bytes[offset + 1]) << 8 | uint32_t(bytes[offset + 2]) << 16 |
           uint32_t(bytes[offset + 3]) << 24;
}

std::string squareArt(int side, const char* bits) {
    std::string text = std::string("format bmp\nbits ") + bits + "\nsize " + std::to_string(side) + " " +
                       std::to_string(side) + "\nw = white\nb = #0000FF\npixels\n";
    for (int y = 0; y < side; ++y) text += std::string(size_t(side), y == 0 ? 'b' : 'w') + "\n";
    return text;
}

TEST(ArtTool, BitmapRoundTripsThroughTheDecoder) {
    const std::string text =
        "# a 5 x 3 test picture\n"
        "format bmp\n"
        "bits 4\n"
        "size 5 3\n"
        "k = black\n"
        "r = #FF0000\n"
        "y = yellow\n"
        "\n"
        "pixels\n"
        "krykr\n"
        "rrrrr\n"
        "yyyyk\n";
    const auto bytes = renderArt(parseArt(text));
    const auto image = resources::decodeBmpFile(bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->sourceBitCount, 4);
    EXPECT_EQ(image->at(0, 0), 0xFF000000u);
    EXPECT_EQ(image->at(1, 0), 0xFFFF0000u);
    EXPECT_EQ(image->at(2, 0), 0xFFFFFF00u);
    EXPECT_EQ(image->at(4, 2), 0xFF000000u);
    EXPECT_EQ(le32(bytes, 14 + 32), 0u);  // biClrUsed: the full standard palette
}

TEST(ArtTool, WritesHeaderFieldsOtherToolsRelyOn) {
    struct Case {
        int side;
        const char* bits;
        uint32_t sizeImage;
        uint32_t bitsOffset;
    };
    for (const Case& c : {Case{63, "4", 2016, 14 + 40 + 64}, Case{63, "24", 12096, 54}, Case{3, "8", 12, 54 + 8}}) {
        SCOPED_TRACE(c.bits);
        const auto bytes = renderArt(parseArt(squareArt(c.side, c.bits)));
        EXPECT_EQ(le32(bytes, 14), 40u);
        EXPECT_EQ(le32(bytes, 14 + 20), c.sizeImage);
        EXPECT_EQ(le32(bytes, 10), c.bitsOffset);
        EXPECT_EQ(le32(bytes, 2), bytes.size());
        const auto image = resources::decodeBmpFile(bytes);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->at(c.side - 1, 0), 0xFF0000FFu);
        EXPECT_EQ(image->at(0, c.side - 1), 0xFFFFFFFFu);
    }
}

TEST(ArtTool, IconWithSeveralImages) {
    std::string text = "format ico\nbits 4\nk = black\n. = transparent\nr = red\nimage 16 16\npixels\n";
    for (int y = 0; y < 16; ++y) text += "k..............r\n";
    text += "image 32 32 bits 32\npixels\n";
    for (int y = 0; y < 32; ++y) text += std::string(32, y < 16 ? '.' : 'r') + "\n";
    const auto bytes = renderArt(parseArt(text));
    const auto entries = resources::parseIcoFile(bytes);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 2u);
    const auto small = resources::decodeIconImage((*entries)[0].data);
    const auto large = resources::decodeIconImage((*entries)[1].data);
    ASSERT_TRUE(small && large);
    EXPECT_EQ(small->at(15, 3), 0xFFFF0000u);
    EXPECT_EQ(small->mask[1], 1);
    EXPECT_EQ(small->mask[0], 0);
    EXPECT_EQ(large->sourceBitCount, 32);
    EXPECT_EQ(large->mask[0], 1);
    EXPECT_EQ(large->at(0, 20), 0xFFFF0000u);
}

TEST(ArtTool, ReportsFaultsWithTheirLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"format bmp\nbits 4\nsize 2 1\nk = black\npixels\nkkk\n", "line 6: row of 3 characters, expected 2"},
        {"format bmp\nbits 4\nsize 2 1\nk = black\npixels\nkz\n", "line 6: no legend entry for `z`"},
        {"format bmp\nbits 4\nsize 1 1\nk = #123456\npixels\nk\n", "line 6: a 4-bit picture uses only the 16 standard colours"},
        {"format bmp\nbits 1\nsize 3 1\na = red\nb = lime\nc = blue\npixels\nabc\n", "line 8: too many colours for 1 bits"},
        {"format bmp\nbits 5\n", "line 2: bits is 1, 4, 8, 24 or 32"},
        {"format bmp\nbits 8\nsize 2 2\nk = black\npixels\nkk\n", "line 6: the last image lacks its rows"},
        {"format png\n", "line 1: format is bmp or ico"},
        {"format bmp\nk = #12345\n", "line 2: bad colour `#12345`"},
        {"format ico\nsize 2 2\n", "line 2: unknown or misplaced line `size`"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            parseArt(c.text);
            ADD_FAILURE() << "no error";
        } catch (const ArtError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace vlt::art
