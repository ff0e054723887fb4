/*
 * Builds one two-image icon file in memory and checks each icon reader against it: `parseIcoFile`
 * for the directory, `decodeIconImage` for pixels, mask and alpha, and `closestIconEntry` for size
 * choice. `parseGroupIcon` is checked on a group resource built byte by byte. The last test alters
 * or shortens copies of the same bytes and expects every reader to refuse them. Each test calls
 * `twoImageIcon` again, so a change made in one test never reaches another.
 */
#include "IcoWriter.h"
#include "StandardPalette.h"
#include "ResBuilder.h"

#include "resources/IconDirectory.h"
#include "resources/IconImageDecoder.h"

#include <gtest/gtest.h>

namespace vlt::resources {
namespace {

// Colours are ARGB with alpha in the top byte, as the `>> 24` check in the 32-bit test relies on:
// `kHalfBlue` is blue at alpha 0x80 and `kClear` has alpha 0.
constexpr uint32_t kClear = 0x00000000, kRed = 0xFFFF0000, kBlack = 0xFF000000, kHalfBlue = 0x800000FF;

// A picture with a transparent left column and `color` elsewhere, but black at (1, 0).
art::Picture picture(int side, uint32_t color) {
    // Pixels are row-major, so (x, y) is at index y * side + x. Writing index y * side clears
    // column 0 of each row, and index 1 is (1, 0).
    art::Picture p{side, side, std::vector<uint32_t>(size_t(side) * size_t(side), color)};
    for (int y = 0; y < side; ++y) p.pixels[size_t(y) * size_t(side)] = kClear;
    p.pixels[1] = kBlack;
    return p;
}

std::vector<uint8_t> twoImageIcon() {
    return art::writeIco({{picture(16, kRed), 4, art::standardPalette()}, {picture(32, kHalfBlue), 32, {}}});
}

TEST(Icon, ReadsTheDirectoryOfAFile) {
    const auto file = twoImageIcon();
    const auto entries = parseIcoFile(file);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ((*entries)[0].width, 16);
    EXPECT_EQ((*entries)[0].bitCount, 4);
    EXPECT_EQ((*entries)[1].height, 32);
    EXPECT_EQ((*entries)[1].bitCount, 32);
}

TEST(Icon, FourBitImageKeepsItsMask) {
    const auto file = twoImageIcon();
    // A 4-bit image carries no alpha, so its transparency lives only in the AND mask, indexed like
    // the pixels (16 * 16 = 256 entries). mask[0] is (0, 0) and mask[15 * 16] is (0, 15), both in
    // the cleared column and so 1. mask[1] is the black pixel at (1, 0) and so 0.
    const auto image = decodeIconImage((*parseIcoFile(file))[0].data);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 16);
    EXPECT_EQ(image->height, 16);
    EXPECT_FALSE(image->hasAlpha);
    ASSERT_EQ(image->mask.size(), 256u);
    EXPECT_EQ(image->mask[0], 1);
    EXPECT_EQ(image->mask[15 * 16], 1);
    EXPECT_EQ(image->mask[1], 0);
    EXPECT_EQ(image->at(1, 0), kBlack);
    EXPECT_EQ(image->at(5, 15), kRed);
}

TEST(Icon, ThirtyTwoBitImageKeepsItsAlpha) {
    const auto file = twoImageIcon();
    // In the 32-wide image the mask is still filled: mask[32] is (0, 1), a pixel in the cleared
    // column. at(0, 4) lies in that column too, so its alpha byte is 0.
    const auto image = decodeIconImage((*parseIcoFile(file))[1].data);
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->hasAlpha);
    EXPECT_EQ(image->at(3, 31), kHalfBlue);
    EXPECT_EQ(image->at(0, 4) >> 24, 0u);
    EXPECT_EQ(image->mask[32], 1);
}

// A request of 20 picks the 16 image, which is 4 away instead of 12. A request of 48, larger than
// any image, picks the largest, 32.
TEST(Icon, ChoosesTheClosestSize) {
    const auto file = twoImageIcon();
    const auto entries = *parseIcoFile(file);
    EXPECT_EQ(closestIconEntry(entries, 16, 16), 0u);
    EXPECT_EQ(closestIconEntry(entries, 32, 32), 1u);
    EXPECT_EQ(closestIconEntry(entries, 20, 20), 0u);
    EXPECT_EQ(closestIconEntry(entries, 48, 48), 1u);
}

TEST(Icon, ReadsAGroupResource) {
    // The group header is reserved 0, type 1 and a count of 2. Each entry is then 12 bytes plus a
    // 16-bit resource id, written little-endian by `put16`.
    std::vector<uint8_t> group = {0, 0, 1, 0, 2, 0};
    for (uint16_t id : {7, 9}) {
        const uint8_t side = id == 7 ? 16 : 32;
        const std::vector<uint8_t> entry = {side, side, 16, 0, 1, 0, 4, 0, 0x28, 1, 0, 0};
        group.insert(group.end(), entry.begin(), entry.end());
        test::ResBuilder::put16(group, id);
    }
    const auto entries = parseGroupIcon(group);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ((*entries)[1].resourceId, 9);
    EXPECT_EQ((*entries)[1].width, 32);
}

TEST(Icon, RefusesBrokenIcons) {
    const auto file = twoImageIcon();
    const auto imageBytes = (*parseIcoFile(file))[0].data;
    // Dropping the last 4 bytes leaves the AND mask short of its full size.
    std::vector<uint8_t> withoutMask(imageBytes.begin(), imageBytes.end() - 4);
    EXPECT_FALSE(decodeIconImage(withoutMask));

    std::vector<uint8_t> oddHeight(imageBytes.begin(), imageBytes.end());
    // Byte 8 is the low byte of the DIB header's height. Icon headers store twice the image
    // height, image plus mask, so an odd 33 cannot be split.
    oddHeight[8] = 33;
    EXPECT_FALSE(decodeIconImage(oddHeight));

    std::vector<uint8_t> offsetPastEnd = file;
    // The ICO header is 6 bytes and each 16-byte directory entry ends with the 32-bit image
    // offset. Setting its top byte moves the offset far past the end of the file.
    offsetPastEnd[6 + 15] = 0xFF;  // high byte of the first image offset
    EXPECT_FALSE(parseIcoFile(offsetPastEnd));

    std::vector<uint8_t> cursor = file;
    // Byte 2 is the type field; 2 marks a cursor, which `parseIcoFile` must refuse.
    cursor[2] = 2;
    EXPECT_FALSE(parseIcoFile(cursor));
    // Ten bytes cannot hold the 6-byte header plus one 16-byte directory entry.
    EXPECT_FALSE(parseIcoFile(std::vector<uint8_t>(file.begin(), file.begin() + 10)));
    // The group claims one entry but supplies only 2 of its 14 bytes.
    EXPECT_FALSE(parseGroupIcon(std::vector<uint8_t>{0, 0, 1, 0, 1, 0, 16, 16}));
}

}  // namespace
}  // namespace vlt::resources
