// DIB sections of 1 to 16 bits: packed memory the caller sees, colours as GDI picks them, and
// blits and stretches between depths.
#include "DibDc.h"

#include <gtest/gtest.h>

#include <vector>

using vlt::gdi::testing::DibDc;

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);

// Five pixels at 4 bits are 20 bits, or 3 bytes, padded to 4 per row, so three rows take 12 bytes;
// bottom-up storage puts row y = 0 at byte 8 and row y = 2 at byte 0.
TEST(DibSection, CallersPointerShowsPackedBottomUpRowsPaddedToFourBytes) {
    DibDc dib(5, 3, 4, false, {kBlack, RGB(128, 0, 0), RGB(0, 128, 0), RGB(200, 200, 200)});
    // RGB(200, 10, 10) is nearest entry 1 and RGB(250, 250, 250) nearest entry 3, which gives byte
    // 8 the value 0x13.
    SetPixel(dib.dc(), 0, 0, RGB(200, 10, 10));
    SetPixel(dib.dc(), 1, 0, RGB(250, 250, 250));
    SetPixel(dib.dc(), 4, 2, RGB(0, 120, 0));
    BITMAP record{};
    ASSERT_EQ(GetObjectW(dib.bitmap(), sizeof record, &record), int(sizeof record));
    EXPECT_EQ(record.bmWidthBytes, 4);
    EXPECT_EQ(record.bmBitsPixel, 4);
    EXPECT_EQ(record.bmBits, dib.bits());
    // The top row is stored last; the left pixel of a byte is its high nibble.
    EXPECT_EQ(dib.bits()[8], 0x13);
    // Byte 2 holds pixels 4 and 5 of the bottom row (y = 2); RGB(0, 120, 0) maps to entry 2 and
    // goes in the high nibble.
    EXPECT_EQ(dib.bits()[2], 0x20);
    // Byte 9 holds pixels 2 and 3 of the top row, so this writes entry 3 into pixel 2 directly,
    // and GetPixel must see the change.
    dib.bits()[9] = 0x30;
    EXPECT_EQ(GetPixel(dib.dc(), 2, 0), RGB(200, 200, 200));
}

// `asked` goes to SetPixel and `stored` is the table entry GetPixel must return.
struct NearestCase {
    COLORREF asked;
    COLORREF stored;
};

// Red and blue only: the nearest entry by distance in RGB, the first of equals.
class NearestTableColour : public ::testing::TestWithParam<NearestCase> {};

TEST_P(NearestTableColour, SetPixelStoresTheClosestEntry) {
    // The same two-entry table is tried at each palette depth; a width of 8 makes the 1-bit row
    // exactly one byte.
    for (int bits : {1, 4, 8}) {
        DibDc dib(8, 1, bits, true, {kRed, kBlue});
        SetPixel(dib.dc(), 3, 0, GetParam().asked);
        EXPECT_EQ(GetPixel(dib.dc(), 3, 0), GetParam().stored) << bits << " bits";
    }
}

// Worked: black and white are each equally far from red and blue, so red, the first entry, wins;
// RGB(254, 255, 255) is 129541 from blue but 130051 from red, so blue wins.
INSTANTIATE_TEST_SUITE_P(Colours, NearestTableColour,
                         ::testing::Values(NearestCase{kBlack, kRed}, NearestCase{kWhite, kRed},
                                           NearestCase{RGB(0, 0, 1), kBlue}, NearestCase{RGB(10, 10, 200), kBlue},
                                           NearestCase{RGB(254, 255, 255), kBlue}, NearestCase{RGB(200, 10, 10), kRed}));

// Empty masks give BI_RGB 16-bit pixels, which the expected words show as 5-5-5; `stored` is the
// little-endian pixel word and `readBack` what GetPixel returns.
struct SixteenBitCase {
    std::vector<uint32_t> masks;
    COLORREF asked;
    uint16_t stored;
    COLORREF readBack;
};

class SixteenBits : public ::testing::TestWithParam<SixteenBitCase> {};

TEST_P(SixteenBits, ChannelsKeepTheirTopBitsAndWidenByRepeatingThem) {
    const SixteenBitCase& c = GetParam();
    DibDc dib(2, 1, 16, true, {}, c.masks);
    SetPixel(dib.dc(), 1, 0, c.asked);
    // Pixel 1 occupies bytes 2 and 3, low byte first.
    EXPECT_EQ(dib.bits()[2] | dib.bits()[3] << 8, c.stored);
    EXPECT_EQ(GetPixel(dib.dc(), 1, 0), c.readBack);
}

// Worked: 128 keeps its top five bits, 10000 (16), and 16 << 10 | 16 << 5 | 16 is 0x4210;
// repeating those bits gives 10000100, or 0x84. With 5-6-5 the green channel keeps 100000, which
// widens to 0x82.
INSTANTIATE_TEST_SUITE_P(Masks, SixteenBits,
                         ::testing::Values(SixteenBitCase{{}, RGB(128, 128, 128), 0x4210, RGB(0x84, 0x84, 0x84)},
                                           SixteenBitCase{{}, RGB(200, 10, 10), 0x6421, RGB(0xCE, 0x08, 0x08)},
                                           SixteenBitCase{{0xF800, 0x07E0, 0x001F}, RGB(128, 128, 128), 0x8410,
                                                          RGB(0x84, 0x82, 0x84)},
                                           SixteenBitCase{{0xF800, 0x07E0, 0x001F}, kWhite, 0xFFFF, kWhite}));

// One row of colours blitted from a 32-bit DIB.
std::vector<COLORREF> blittedThrough(HDC dest, const std::vector<COLORREF>& colours, COLORREF sourceBackground) {
    // The destination must be at least colours.size() pixels wide. The source background colour
    // matters only when the destination is a device monochrome bitmap, where it decides which
    // pixels turn white.
    DibDc source(int(colours.size()), 1, 32, true);
    for (size_t i = 0; i < colours.size(); ++i) SetPixel(source.dc(), int(i), 0, colours[i]);
    SetBkColor(source.dc(), sourceBackground);
    BitBlt(dest, 0, 0, int(colours.size()), 1, source.dc(), 0, 0, SRCCOPY);
    std::vector<COLORREF> result;
    for (size_t i = 0; i < colours.size(); ++i) result.push_back(GetPixel(dest, int(i), 0));
    return result;
}

// Against a black/white table, grey 128 is nearer white (127 per channel) and RGB(200, 10, 10)
// nearer black. The device bitmap instead turns only the pixel equal to the source background
// white and all others black.
TEST(BitBlt, MonochromeDibTakesTheNearestEntryWhereADeviceBitmapTakesTheBackgroundColour) {
    const std::vector<COLORREF> colours = {RGB(128, 128, 128), RGB(200, 10, 10), kWhite};
    DibDc dib(3, 1, 1, true, {kBlack, kWhite});
    EXPECT_EQ(blittedThrough(dib.dc(), colours, RGB(200, 10, 10)), (std::vector<COLORREF>{kWhite, kBlack, kWhite}));
    HDC device = CreateCompatibleDC(nullptr);
    // One plane of 1 bit makes a device-dependent monochrome bitmap with no colour table.
    HBITMAP bitmap = CreateBitmap(3, 1, 1, 1, nullptr);
    HGDIOBJ previous = SelectObject(device, bitmap);
    EXPECT_EQ(blittedThrough(device, colours, RGB(200, 10, 10)), (std::vector<COLORREF>{kBlack, kWhite, kBlack}));
    SelectObject(device, previous);
    DeleteObject(bitmap);
    DeleteDC(device);
}

TEST(BitBlt, MonochromeDibSourceShowsItsColourTableNotTheTextColours) {
    DibDc mono(2, 1, 1, true, {kRed, kBlue});
    mono.bits()[0] = 0x40;  // pixel 1 is entry 1
    DibDc dest(2, 1, 32, true);
    // These text and background colours would show up if the monochrome source were expanded with
    // them; the expected result is the source's own table colours.
    SetTextColor(dest.dc(), RGB(1, 2, 3));
    SetBkColor(dest.dc(), RGB(4, 5, 6));
    BitBlt(dest.dc(), 0, 0, 2, 1, mono.dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(dest.dc(), 0, 0), kRed);
    EXPECT_EQ(GetPixel(dest.dc(), 1, 0), kBlue);
}

// A colour nearer black, but white once its channels are looked up at 5 bits.
TEST(BitBlt, TwoHundredFiftySixColourTargetsLookColoursUpAtFiveBitsAChannel) {
    // At full precision this colour is 50378 from black and 51653 from white in squared distance,
    // so SetPixel picks black; the blit's 5-bit lookup lands on white.
    const COLORREF colour = RGB(147, 88, 145);
    DibDc viaBlit(1, 1, 8, true, {kBlack, kWhite});
    EXPECT_EQ(blittedThrough(viaBlit.dc(), {colour}, kWhite), std::vector<COLORREF>{kWhite});
    DibDc viaSetPixel(1, 1, 8, true, {kBlack, kWhite});
    SetPixel(viaSetPixel.dc(), 0, 0, colour);
    EXPECT_EQ(GetPixel(viaSetPixel.dc(), 0, 0), kBlack);
}

TEST(PatBlt, BlacknessWritesEntryZeroOfTheColourTable) {
    // Entry 0 is white here, so BLACKNESS, which writes index 0, reads back as white.
    DibDc dib(2, 1, 4, true, {kWhite, kBlack});
    PatBlt(dib.dc(), 0, 0, 2, 1, BLACKNESS);
    EXPECT_EQ(GetPixel(dib.dc(), 1, 0), kWhite);
}

// Which source columns land on each destination column: source column i is blue 1 << i, or
// white without that bit when the shrink ANDs.
std::vector<unsigned> stretchedColumns(int sourceWidth, int destWidth, int mode) {
    // Each source column carries one distinct bit, so a destination value lists the columns that
    // reached it; sourceWidth must stay within 24 bits. Under BLACKONWHITE the colours are
    // inverted before and after the blit, so the ANDing of dropped columns clears bits that the
    // inversion turns back into set ones.
    DibDc source(sourceWidth, 1, 32, true);
    DibDc dest(destWidth, 1, 32, true);
    for (int i = 0; i < sourceWidth; ++i) {
        unsigned bit = 1u << i;
        reinterpret_cast<uint32_t*>(source.bits())[i] = mode == BLACKONWHITE ? ~bit & 0xFFFFFF : bit;
    }
    SetStretchBltMode(dest.dc(), mode);
    StretchBlt(dest.dc(), 0, 0, destWidth, 1, source.dc(), 0, 0, sourceWidth, 1, SRCCOPY);
    std::vector<unsigned> columns;
    for (int i = 0; i < destWidth; ++i) {
        // The top byte of a 32-bit pixel is not colour and is masked off.
        uint32_t value = reinterpret_cast<uint32_t*>(dest.bits())[i] & 0xFFFFFF;
        columns.push_back(mode == BLACKONWHITE ? ~value & 0xFFFFFF : value);
    }
    return columns;
}

TEST(StretchBlt, ShrinkingAndsTheDroppedColumnsByDefaultOrKeepsTheLastOfEachRun) {
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(GetStretchBltMode(dc), BLACKONWHITE);
    DeleteDC(dc);
    // Seven columns into three: BLACKONWHITE merges {0, 1}, {2, 3, 4} and {5, 6}, while
    // COLORONCOLOR keeps columns 1, 4 and 6, the last of each run; into five it keeps 0, 2, 3, 5
    // and 6.
    EXPECT_EQ(stretchedColumns(7, 3, BLACKONWHITE), (std::vector<unsigned>{0b11, 0b11100, 0b1100000}));
    EXPECT_EQ(stretchedColumns(7, 3, COLORONCOLOR), (std::vector<unsigned>{0b10, 0b10000, 0b1000000}));
    EXPECT_EQ(stretchedColumns(7, 5, COLORONCOLOR), (std::vector<unsigned>{1, 0b100, 0b1000, 0b100000, 0b1000000}));
}

TEST(StretchBlt, GrowingRepeatsColumnsFromTheMiddleOfEachStep) {
    // Four into six repeats source columns 0, 0, 1, 2, 2, 3; three into seven gives 0, 0, 1, 1, 1,
    // 2, 2.
    EXPECT_EQ(stretchedColumns(4, 6, COLORONCOLOR), (std::vector<unsigned>{1, 1, 2, 4, 4, 8}));
    EXPECT_EQ(stretchedColumns(3, 7, COLORONCOLOR), (std::vector<unsigned>{1, 1, 2, 2, 2, 4, 4}));
}

}  // namespace
