/*
 * Exercises icons built from a library PixelImage and from a Win32 mask-and-colour bitmap pair,
 * drawn with DrawIconEx and DrawIcon into a TargetBuffer and read back pixel by pixel. The Icons
 * fixture builds one icon from maskedImage for each test and destroys it afterwards. Other tests
 * cover the live icon count, stale handles and the bitmap factories' memory layout.
 */
#include "TargetBuffer.h"
#include "gdi/ObjectCounters.h"

#include <gtest/gtest.h>

using vlt::gdi::testing::kPaper;
using vlt::gdi::testing::TargetBuffer;

namespace {

// 4 x 4: red, with the left column transparent and black, as icon files store it.
vlt::gdi::PixelImage maskedImage() {
    vlt::gdi::PixelImage image;
    image.width = 4;
    image.height = 4;
    image.sourceBitCount = 4;
    // Each pixel is opaque red with its top byte full; a drawn pixel reads back from the target as
    // 0xFF0000.
    image.pixels.assign(16, 0xFFFF0000);
    image.mask.assign(16, 0);
    for (int y = 0; y < 4; ++y) {
        // A mask value of 1 marks x = 0 transparent, and its colour is black, so the AND-then-XOR
        // draw leaves the destination untouched there.
        image.mask[size_t(y) * 4] = 1;
        image.pixels[size_t(y) * 4] = 0xFF000000;
    }
    return image;
}

class Icons : public ::testing::Test {
protected:
    Icons() : icon_(vlt::gdi::createIconFromImage(maskedImage())) {}
    ~Icons() override { DestroyIcon(icon_); }
    HICON icon_;
};

// Drawn at (2, 2), the icon covers x 2 to 5: x = 2 is the transparent column and x = 6 lies
// outside it.
TEST_F(Icons, NormalDrawingLeavesMaskedPixelsUntouched) {
    TargetBuffer target(8, 8);
    target.fill(0x123456);
    ASSERT_TRUE(DrawIconEx(target.dc(), 2, 2, icon_, 0, 0, 0, nullptr, DI_NORMAL));
    EXPECT_EQ(target.at(2, 2), 0x123456u);
    EXPECT_EQ(target.at(3, 2), 0xFF0000u);
    EXPECT_EQ(target.at(5, 5), 0xFF0000u);
    EXPECT_EQ(target.at(6, 5), 0x123456u);
}

TEST_F(Icons, MaskAloneIsCopiedBlackWhereOpaqueAndWhiteWhereTransparent) {
    TargetBuffer target(8, 8);
    target.fill(0x123456);
    // DI_MASK copies the mask itself: transparent bits (1) come out white and opaque bits (0)
    // black.
    DrawIconEx(target.dc(), 0, 0, icon_, 0, 0, 0, nullptr, DI_MASK);
    EXPECT_EQ(target.at(0, 0), 0xFFFFFFu);
    EXPECT_EQ(target.at(1, 0), 0u);
}

// A 2 x 1 icon made the Win32 way: the left pixel transparent over green, the right opaque blue.
HICON iconFromBitmaps() {
    HBITMAP mask = CreateBitmap(2, 1, 1, 1, nullptr);
    HBITMAP colour = CreateBitmap(2, 1, 1, 32, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, mask);
    // Setting pixel 0 to white sets its mask bit, making it transparent; pixel 1 is never set in
    // the mask.
    SetPixel(dc, 0, 0, RGB(255, 255, 255));
    SelectObject(dc, colour);
    SetPixel(dc, 0, 0, RGB(0, 255, 0));
    SetPixel(dc, 1, 0, RGB(0, 0, 255));
    // Both bitmaps are deselected before DeleteDC so they can be handed to CreateIconIndirect.
    SelectObject(dc, previous);
    DeleteDC(dc);
    ICONINFO info{TRUE, 0, 0, mask, colour};
    HICON icon = CreateIconIndirect(&info);
    // The bitmaps are deleted right after creation, and the test still expects the icon to draw
    // both of them afterwards.
    DeleteObject(mask);
    DeleteObject(colour);
    return icon;
}

TEST(IconFromBitmaps, ColourUnderTransparentMaskPixelsIsXoredOntoTheDestination) {
    HICON icon = iconFromBitmaps();
    ASSERT_NE(icon, nullptr);
    TargetBuffer target(2, 1);
    target.fill(0x808080);
    ASSERT_TRUE(DrawIconEx(target.dc(), 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL));
    // Under a transparent mask bit the destination is kept and then XORed with the colour:
    // 0x808080 ^ 0x00FF00 is 0x807F80.
    EXPECT_EQ(target.at(0, 0), 0x808080u ^ 0x00FF00u);
    EXPECT_EQ(target.at(1, 0), 0x0000FFu);
    // DI_IMAGE draws the colour bitmap without the mask, so green simply replaces the destination.
    DrawIconEx(target.dc(), 0, 0, icon, 0, 0, 0, nullptr, DI_IMAGE);
    EXPECT_EQ(target.at(0, 0), 0x00FF00u);
    DestroyIcon(icon);
}

TEST_F(Icons, ExplicitSizeScalesAndDrawIconUsesTheIconsOwnSize) {
    TargetBuffer target(10, 10);
    // At 8 x 8 each source pixel becomes 2 x 2, so the transparent column covers x 0 and 1, red
    // starts at x 2, and x 8 lies outside.
    DrawIconEx(target.dc(), 0, 0, icon_, 8, 8, 0, nullptr, DI_NORMAL);
    EXPECT_EQ(target.at(1, 0), kPaper);
    EXPECT_EQ(target.at(2, 7), 0xFF0000u);
    EXPECT_EQ(target.at(8, 0), kPaper);
    TargetBuffer second(10, 10);
    ASSERT_TRUE(DrawIcon(second.dc(), 0, 0, icon_));
    // Twelve is 4 rows times the 3 opaque columns, drawn at the icon's own 4 x 4 size.
    EXPECT_EQ(second.marked().size(), 12u);
    EXPECT_EQ(vlt::gdi::iconSize(icon_).cx, 4);
}

TEST(IconLifetime, DestroyIconReleasesAndRefusesAStaleHandle) {
    int before = vlt::gdi::liveIconCount();
    HICON icon = vlt::gdi::createIconFromImage(maskedImage());
    EXPECT_EQ(vlt::gdi::liveIconCount(), before + 1);
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_EQ(vlt::gdi::liveIconCount(), before);
    // Once destroyed, the handle is refused by DestroyIcon, DrawIcon and iconSize alike.
    EXPECT_FALSE(DestroyIcon(icon));
    TargetBuffer target(4, 4);
    EXPECT_FALSE(DrawIcon(target.dc(), 0, 0, icon));
    EXPECT_EQ(vlt::gdi::iconSize(icon).cx, 0);
}

TEST(FactoryBitmaps, PicturesBecomeBitmapsInTheRightLayout) {
    vlt::gdi::PixelImage image = maskedImage();
    // Pixel (1, 0) gets the colour 0xABCDEF with a zero top byte.
    image.pixels[1] = 0x00ABCDEF;
    HBITMAP ddb = vlt::gdi::createBitmapFromImage(image);
    HBITMAP dib = vlt::gdi::createDibSectionFromImage(image);
    BITMAP record{};
    GetObjectW(dib, sizeof(record), &record);
    EXPECT_EQ(record.bmBitsPixel, 24);
    ASSERT_NE(record.bmBits, nullptr);
    // Bottom-up: the picture's top row is the last one in memory.
    const auto* topRow = static_cast<const uint8_t*>(record.bmBits) + 3 * record.bmWidthBytes;
    EXPECT_EQ(topRow[3], 0xEF);
    EXPECT_EQ(topRow[5], 0xAB);
    GetObjectW(ddb, sizeof(record), &record);
    EXPECT_EQ(record.bmBitsPixel, 32);
    // The device bitmap exposes no bits pointer, so its pixel is read back through a memory DC.
    EXPECT_EQ(record.bmBits, nullptr);
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(memory, ddb);
    EXPECT_EQ(GetPixel(memory, 1, 0), RGB(0xAB, 0xCD, 0xEF));
    SelectObject(memory, previous);
    DeleteDC(memory);
    DeleteObject(ddb);
    DeleteObject(dib);
}

}  // namespace
