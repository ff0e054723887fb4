/*
 * Checks GDI object bookkeeping: counts from liveObjectCount across create and delete, stock
 * objects, memory DC defaults, the rules for selecting objects, GetObjectW records, DIB section
 * memory and the failure of unsupported requests. The GdiObjects fixture records the live count in
 * SetUp and expects it back in TearDown, so each test must delete everything it creates, DCs
 * included.
 */
#include "TargetBuffer.h"
#include "gdi/ObjectCounters.h"

#include <gtest/gtest.h>

using vlt::gdi::liveObjectCount;

namespace {

// Builds a BI_RGB header with no colour table; a negative height asks for top-down rows.
BITMAPINFO dibInfo(int width, int height, int bitCount) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = WORD(bitCount);
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

class GdiObjects : public ::testing::Test {
protected:
    void SetUp() override { baseline_ = liveObjectCount(); }
    void TearDown() override { EXPECT_EQ(liveObjectCount(), baseline_); }
    int baseline_ = 0;
};

TEST_F(GdiObjects, CountersReturnToZeroAfterCreateDeletePairs) {
    int pens = liveObjectCount(OBJ_PEN);
    HPEN pen = CreatePen(PS_SOLID, 3, RGB(1, 2, 3));
    HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
    LOGFONTW logical{};
    logical.lfHeight = -11;
    HFONT font = CreateFontIndirectW(&logical);
    BITMAPINFO info = dibInfo(8, 8, 24);
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC memory = CreateCompatibleDC(nullptr);
    EXPECT_EQ(liveObjectCount(OBJ_PEN), pens + 1);
    // Five objects are the pen, brush, font, DIB and memory DC, so DCs count too.
    EXPECT_EQ(liveObjectCount(), baseline_ + 5);
    EXPECT_EQ(GetObjectType(memory), DWORD(OBJ_MEMDC));
    EXPECT_EQ(GetObjectType(font), DWORD(OBJ_FONT));
    for (HGDIOBJ object : {HGDIOBJ(pen), HGDIOBJ(brush), HGDIOBJ(font), HGDIOBJ(dib)}) {
        EXPECT_TRUE(DeleteObject(object));
    }
    EXPECT_TRUE(DeleteDC(memory));
    // A deleted handle has type 0, and deleting it a second time fails.
    EXPECT_EQ(GetObjectType(pen), 0u);
    EXPECT_FALSE(DeleteObject(pen));
}

TEST_F(GdiObjects, StockObjectsAreNeverDeletedOrCounted) {
    for (int index : {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH,
                      WHITE_PEN, BLACK_PEN, NULL_PEN, SYSTEM_FONT, DEFAULT_GUI_FONT}) {
        HGDIOBJ stock = GetStockObject(index);
        ASSERT_NE(stock, nullptr) << index;
        // DeleteObject refuses a stock object, and the same handle comes back on the next request.
        EXPECT_FALSE(DeleteObject(stock));
        EXPECT_EQ(GetStockObject(index), stock);
        EXPECT_NE(GetObjectType(stock), 0u);
    }
    EXPECT_EQ(GetStockObject(9), nullptr);
}

TEST_F(GdiObjects, MemoryDcStartsWithMonochromeBitmapBlackPenWhiteBrushAndSystemFont) {
    HDC memory = CreateCompatibleDC(nullptr);
    BITMAP initial{};
    // A new memory DC holds a 1 x 1 monochrome bitmap until another is selected.
    ASSERT_EQ(GetObjectW(GetCurrentObject(memory, OBJ_BITMAP), sizeof(initial), &initial), int(sizeof(BITMAP)));
    EXPECT_EQ(initial.bmWidth, 1);
    EXPECT_EQ(initial.bmHeight, 1);
    EXPECT_EQ(initial.bmBitsPixel, 1);
    EXPECT_EQ(GetCurrentObject(memory, OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetCurrentObject(memory, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetCurrentObject(memory, OBJ_FONT), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(GetTextColor(memory), RGB(0, 0, 0));
    EXPECT_EQ(GetBkMode(memory), OPAQUE);
    DeleteDC(memory);
}

TEST_F(GdiObjects, SelectObjectHandsBackThePreviousObjectInAChain) {
    HDC memory = CreateCompatibleDC(nullptr);
    HPEN first = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HPEN second = CreatePen(PS_SOLID, 2, RGB(0, 255, 0));
    EXPECT_EQ(SelectObject(memory, first), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(memory, second), first);
    EXPECT_EQ(SelectObject(memory, GetStockObject(BLACK_PEN)), second);
    DeleteObject(first);
    DeleteObject(second);
    DeleteDC(memory);
}

TEST_F(GdiObjects, BitmapGoesIntoOneMemoryDcAtATimeAndNeverIntoATargetDc) {
    HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 4, 4);
    HDC first = CreateCompatibleDC(nullptr);
    HDC second = CreateCompatibleDC(nullptr);
    HGDIOBJ initial = SelectObject(first, bitmap);
    EXPECT_NE(initial, nullptr);
    // A bitmap held by one memory DC is refused by a second one until the first puts its initial
    // bitmap back.
    EXPECT_EQ(SelectObject(second, bitmap), nullptr);
    {
        vlt::gdi::testing::TargetBuffer target(4, 4);
        EXPECT_EQ(SelectObject(target.dc(), bitmap), nullptr);
    }
    SelectObject(first, initial);
    EXPECT_NE(SelectObject(second, bitmap), nullptr);
    // The second DC still holds the bitmap, so both DCs are deleted before the bitmap.
    DeleteDC(second);
    DeleteDC(first);
    DeleteObject(bitmap);
}

TEST_F(GdiObjects, DeletingSelectedObjectsIsSafeAndReleasesThem) {
    HDC memory = CreateCompatibleDC(nullptr);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 4, 4);
    SelectObject(memory, pen);
    SelectObject(memory, bitmap);
    SaveDC(memory);
    // Both deletions succeed while the pen and bitmap are selected and saved. The live count falls
    // to just the memory DC, yet drawing still succeeds, and after RestoreDC the old pen handle is
    // still handed back.
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_EQ(liveObjectCount(), baseline_ + 1);
    POINT line[] = {{0, 0}, {3, 0}};
    EXPECT_TRUE(Polyline(memory, line, 2));
    EXPECT_TRUE(RestoreDC(memory, -1));
    EXPECT_EQ(SelectObject(memory, GetStockObject(BLACK_PEN)), pen);
    DeleteDC(memory);
}

TEST_F(GdiObjects, GetObjectReportsBitmapsAsWin32Does) {
    BITMAPINFO bottomUp = dibInfo(63, 63, 24);
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(nullptr, &bottomUp, DIB_RGB_COLORS, &bits, nullptr, 0);
    BITMAP record{};
    ASSERT_EQ(GetObjectW(dib, sizeof(record), &record), int(sizeof(BITMAP)));
    EXPECT_EQ(record.bmType, 0);
    EXPECT_EQ(record.bmWidth, 63);
    EXPECT_EQ(record.bmHeight, 63);
    // 63 pixels at 3 bytes each are 189 bytes, padded to 192, a multiple of 4.
    EXPECT_EQ(record.bmWidthBytes, 192);
    EXPECT_EQ(record.bmPlanes, 1);
    EXPECT_EQ(record.bmBitsPixel, 24);
    EXPECT_EQ(record.bmBits, bits);
    // A buffer one byte short returns 0; a null buffer returns the size needed.
    EXPECT_EQ(GetObjectW(dib, sizeof(record) - 1, &record), 0);
    EXPECT_EQ(GetObjectW(dib, 0, nullptr), int(sizeof(BITMAP)));

    BITMAPINFO topDown = dibInfo(5, -7, 32);
    HBITMAP topDownDib = CreateDIBSection(nullptr, &topDown, DIB_RGB_COLORS, &bits, nullptr, 0);
    GetObjectW(topDownDib, sizeof(record), &record);
    // Top-down DIBs report a positive height, and 5 pixels at 4 bytes need no padding.
    EXPECT_EQ(record.bmHeight, 7);
    EXPECT_EQ(record.bmWidthBytes, 20);

    HBITMAP ddb = CreateBitmap(3, 2, 1, 32, nullptr);
    GetObjectW(ddb, sizeof(record), &record);
    EXPECT_EQ(record.bmBits, nullptr);
    EXPECT_EQ(record.bmBitsPixel, 32);
    for (HBITMAP bitmap : {dib, topDownDib, ddb}) DeleteObject(bitmap);
}

TEST_F(GdiObjects, GetObjectReportsPensBrushesAndFonts) {
    HPEN pen = CreatePen(PS_SOLID, 3, RGB(1, 2, 3));
    LOGPEN penRecord{};
    ASSERT_EQ(GetObjectW(pen, sizeof(penRecord), &penRecord), int(sizeof(LOGPEN)));
    EXPECT_EQ(penRecord.lopnWidth.x, 3);
    EXPECT_EQ(penRecord.lopnColor, RGB(1, 2, 3));
    HBRUSH brush = CreateSolidBrush(RGB(7, 8, 9));
    LOGBRUSH brushRecord{};
    GetObjectW(brush, sizeof(brushRecord), &brushRecord);
    EXPECT_EQ(brushRecord.lbStyle, UINT(BS_SOLID));
    EXPECT_EQ(brushRecord.lbColor, RGB(7, 8, 9));
    LOGFONTW logical{};
    logical.lfHeight = -13;
    logical.lfWeight = FW_BOLD;
    HFONT font = CreateFontIndirectW(&logical);
    LOGFONTW fontRecord{};
    GetObjectW(font, sizeof(fontRecord), &fontRecord);
    EXPECT_EQ(fontRecord.lfHeight, -13);
    EXPECT_EQ(fontRecord.lfWeight, FW_BOLD);
    for (HGDIOBJ object : {HGDIOBJ(pen), HGDIOBJ(brush), HGDIOBJ(font)}) DeleteObject(object);
}

TEST_F(GdiObjects, DibSectionMemoryIsTheBitmapsPixels) {
    BITMAPINFO info = dibInfo(4, 3, 24);
    uint8_t* bits = nullptr;
    HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(memory, dib);
    SetPixel(memory, 1, 0, RGB(0x11, 0x22, 0x33));
    // Bottom-up: the top row is the last in memory; bytes blue, green, red.
    const uint8_t* topRow = bits + 2 * 12;
    EXPECT_EQ(topRow[3], 0x33);
    EXPECT_EQ(topRow[4], 0x22);
    EXPECT_EQ(topRow[5], 0x11);
    // Byte 0 is the blue channel of the bottom-left pixel, (0, 2).
    bits[0] = 0xFF;  // bottom-left, blue
    EXPECT_EQ(GetPixel(memory, 0, 2), RGB(0, 0, 0xFF));
    // x = 4 lies outside the 4-pixel width.
    EXPECT_EQ(GetPixel(memory, 4, 0), CLR_INVALID);
    SelectObject(memory, previous);
    DeleteDC(memory);
    DeleteObject(dib);
}

TEST_F(GdiObjects, UnsupportedOrEmptyRequestsFail) {
    BITMAPINFO compressed = dibInfo(4, 4, 8);
    compressed.bmiHeader.biCompression = BI_RLE8;
    // The pointer starts non-null so the failure can be seen to reset it.
    void* bits = reinterpret_cast<void*>(1);
    EXPECT_EQ(CreateDIBSection(nullptr, &compressed, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(bits, nullptr);
    // 2^20 × 2^20 pixels at 4 bytes each is 2^42 bytes, which must fail.
    BITMAPINFO huge = dibInfo(1 << 20, 1 << 20, 32);
    EXPECT_EQ(CreateDIBSection(nullptr, &huge, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(CreateFontIndirectW(nullptr), nullptr);
    EXPECT_EQ(SelectObject(nullptr, GetStockObject(BLACK_PEN)), nullptr);
}

}  // namespace
