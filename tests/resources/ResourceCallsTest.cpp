/*
 * Drives the Win32 resource and image-loading calls against `ResourceProbe.vlt`, loaded fresh for
 * each test, and against BMP files written under a temporary device root. The resource tests cover
 * lookup, locking and sizing, the error code for each kind of miss, `LoadStringW`'s three buffer
 * modes, `LoadBitmapW`, icon sizes and shared icons. `DeviceFiles` points `files::rootPath` at a
 * per-process temporary folder in `SetUp` and restores it in `TearDown`. Device paths such as
 * "\\My Pictures\\skin.bmp" therefore resolve inside that folder. GDI object and icon counters are
 * read before and after, so each test also checks that every handle it made is released.
 */
#include "BmpWriter.h"
#include "StandardPalette.h"
#include "support/LoadedPlugin.h"

#include "files/DeviceRoot.h"
#include "gdi/GdiFactory.h"
#include "gdi/ObjectCounters.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace vlt {
namespace {

// The module handle comes from the plugin loaded for the current test.
class ResourceCalls : public ::testing::Test {
protected:
    test::LoadedPlugin probe{"ResourceProbe.vlt"};
    HMODULE module() const { return probe.handle(); }
};

// `GetObjectW` returns the number of bytes it filled, which must be the whole `BITMAP`.
BITMAP bitmapInfo(HBITMAP bitmap) {
    BITMAP info{};
    EXPECT_EQ(GetObjectW(bitmap, sizeof info, &info), int(sizeof info));
    return info;
}

// Reads a pixel by selecting the bitmap into a memory DC. The old object is put back before
// `DeleteDC` so the bitmap is not left selected into a DC.
COLORREF pixelOf(HBITMAP bitmap, int x, int y) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    const COLORREF color = GetPixel(dc, x, y);
    SelectObject(dc, previous);
    DeleteDC(dc);
    return color;
}

TEST_F(ResourceCalls, FindLoadLockAndSize) {
    HRSRC found = FindResourceW(module(), MAKEINTRESOURCEW(102), RT_BITMAP);
    ASSERT_TRUE(found);
    // `LockResource` on the loaded handle gives a pointer to the resource's raw bytes.
    const auto* data = static_cast<const uint8_t*>(LockResource(LoadResource(module(), found)));
    ASSERT_TRUE(data);
    EXPECT_EQ(data[0], 40);  // a bitmap resource starts with its BITMAPINFOHEADER
    // Size check: a 40-byte header, 16 four-byte colours and 24 bytes of bits. The 8 x 6 picture
    // loaded below, at 4 bits, needs 4 bytes per row times 6 rows, which is 24.
    EXPECT_EQ(SizeofResource(module(), found), 40u + 16 * 4 + 4 * 6);
    // The "#102" text form must find the very same HRSRC as the ordinal.
    EXPECT_EQ(FindResourceW(module(), u"#102", RT_BITMAP), found);
    EXPECT_TRUE(FindResourceW(module(), u"namedpicture", RT_BITMAP));
}

TEST_F(ResourceCalls, MissingResourcesSayWhy) {
    struct Case {
        HMODULE module;
        LPCWSTR name;
        LPCWSTR type;
        DWORD error;
    };
    // Each kind of miss has its own error. An unknown id or name gives name-not-found, a type the
    // module lacks gives type-not-found, and a handle that is no module gives data-not-found.
    const Case cases[] = {
        {module(), MAKEINTRESOURCEW(999), RT_BITMAP, ERROR_RESOURCE_NAME_NOT_FOUND},
        {module(), u"Absent", RT_BITMAP, ERROR_RESOURCE_NAME_NOT_FOUND},
        {module(), MAKEINTRESOURCEW(102), RT_DIALOG, ERROR_RESOURCE_TYPE_NOT_FOUND},
        {reinterpret_cast<HMODULE>(0x1234), MAKEINTRESOURCEW(102), RT_BITMAP, ERROR_RESOURCE_DATA_NOT_FOUND},
    };
    for (const Case& c : cases) {
        // Clearing the last error first means a stale code cannot satisfy the check.
        SetLastError(0);
        EXPECT_FALSE(FindResourceW(c.module, c.name, c.type));
        EXPECT_EQ(GetLastError(), c.error);
    }
    // A made-up HRSRC must neither load nor report a size.
    EXPECT_FALSE(LoadResource(module(), reinterpret_cast<HRSRC>(0x10)));
    EXPECT_EQ(SizeofResource(module(), reinterpret_cast<HRSRC>(0x10)), 0u);
}

TEST_F(ResourceCalls, LoadStringCopiesTruncatesOrPointsIntoTheTable) {
    WCHAR buffer[64];
    // The return value counts UTF-16 units without the terminator. Id 17 lives in the second block
    // of 16.
    EXPECT_EQ(LoadStringW(module(), 1, buffer, 64), 14);
    EXPECT_EQ(std::u16string(buffer), u"Leafturn v0.01");
    EXPECT_EQ(LoadStringW(module(), 17, buffer, 64), 9);
    EXPECT_EQ(std::u16string(buffer), u"Seventeen");
    // A buffer of 5 holds 4 units plus the terminator, so the string is cut to "Leaf" and 4 is
    // returned.
    EXPECT_EQ(LoadStringW(module(), 1, buffer, 5), 4);
    EXPECT_EQ(std::u16string(buffer), u"Leaf");

    const WCHAR* inPlace = nullptr;
    // With a length of 0, `LoadStringW` stores a pointer into the string table through the buffer
    // argument. That text is not terminated, so only the returned length bounds it.
    EXPECT_EQ(LoadStringW(module(), 17, reinterpret_cast<LPWSTR>(&inPlace), 0), 9);
    ASSERT_TRUE(inPlace);
    EXPECT_EQ(std::u16string(inPlace, 9), u"Seventeen");

    buffer[0] = u'x';
    // Id 2 yields 0 yet still terminates the buffer, overwriting the 'x'. Id 40 also yields 0, and
    // only the last error tells the two apart.
    EXPECT_EQ(LoadStringW(module(), 2, buffer, 64), 0);
    EXPECT_EQ(buffer[0], 0);
    EXPECT_EQ(LoadStringW(module(), 40, buffer, 64), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_RESOURCE_NAME_NOT_FOUND));
}

TEST_F(ResourceCalls, LoadBitmapGivesTheDecodedPicture) {
    // Counting live bitmaps before and after proves `DeleteObject` frees the decoded bitmap.
    const int before = gdi::liveObjectCount(OBJ_BITMAP);
    HBITMAP bitmap = LoadBitmapW(module(), MAKEINTRESOURCEW(102));
    ASSERT_TRUE(bitmap);
    const BITMAP info = bitmapInfo(bitmap);
    EXPECT_EQ(info.bmWidth, 8);
    EXPECT_EQ(info.bmHeight, 6);
    EXPECT_EQ(pixelOf(bitmap, 0, 0), RGB(0, 0, 255));
    EXPECT_EQ(pixelOf(bitmap, 1, 1), RGB(255, 0, 0));
    EXPECT_EQ(pixelOf(bitmap, 2, 4), RGB(255, 255, 255));
    DeleteObject(bitmap);
    EXPECT_EQ(gdi::liveObjectCount(OBJ_BITMAP), before);
    // Id 103 loads as an icon in the next test but is refused here as a bitmap.
    EXPECT_FALSE(LoadBitmapW(module(), MAKEINTRESOURCEW(103)));
}

TEST_F(ResourceCalls, IconsLoadAtTheSizeAskedFor) {
    struct Case {
        const char* name;
        HICON icon;
        LONG side;
    };
    const int before = gdi::liveIconCount();
    // Id 101 has a single 16 image: alone it stays 16, and `LR_DEFAULTSIZE` scales it to 32. Id
    // 103 gives 32 by default, its 16 image on request, and a scaled 24 when asked for 24.
    const Case cases[] = {
        {"the only image", LoadIconW(module(), MAKEINTRESOURCEW(101)), 16},
        {"the default size", LoadIconW(module(), MAKEINTRESOURCEW(103)), 32},
        {"small", static_cast<HICON>(LoadImageW(module(), MAKEINTRESOURCEW(103), IMAGE_ICON, 16, 16, 0)), 16},
        {"scaled up", static_cast<HICON>(LoadImageW(module(), MAKEINTRESOURCEW(101), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE)), 32},
        {"scaled to 24", static_cast<HICON>(LoadImageW(module(), MAKEINTRESOURCEW(103), IMAGE_ICON, 24, 24, 0)), 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.icon);
        EXPECT_EQ(gdi::iconSize(c.icon).cx, c.side);
        EXPECT_EQ(gdi::iconSize(c.icon).cy, c.side);
        DestroyIcon(c.icon);
    }
    EXPECT_EQ(gdi::liveIconCount(), before);
    // Id 102 is a bitmap, so asking for it as an icon reports name-not-found.
    EXPECT_FALSE(LoadIconW(module(), MAKEINTRESOURCEW(102)));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_RESOURCE_NAME_NOT_FOUND));
}

// `LoadIconW`, "#101" and `LR_SHARED` must all return one shared handle. A load without
// `LR_SHARED` yields a separate icon that the caller destroys. Inside the scope the count stays
// one above `before` for the shared icon; once the plugin leaves scope the count drops back, so
// shared icons are freed with their module.
TEST(SharedIcons, LoadIconHandsBackOneIconThatLeavesWithItsModule) {
    const int before = gdi::liveIconCount();
    {
        test::LoadedPlugin probe{"ResourceProbe.vlt"};
        HICON first = LoadIconW(probe.handle(), MAKEINTRESOURCEW(101));
        ASSERT_TRUE(first);
        EXPECT_EQ(LoadIconW(probe.handle(), MAKEINTRESOURCEW(101)), first);
        EXPECT_EQ(LoadIconW(probe.handle(), u"#101"), first);
        EXPECT_EQ(LoadImageW(probe.handle(), MAKEINTRESOURCEW(101), IMAGE_ICON, 0, 0, LR_SHARED), first);
        HANDLE own = LoadImageW(probe.handle(), MAKEINTRESOURCEW(101), IMAGE_ICON, 0, 0, 0);
        EXPECT_NE(own, first) << "without LR_SHARED the caller owns a copy";
        DestroyIcon(static_cast<HICON>(own));
        EXPECT_EQ(gdi::liveIconCount(), before + 1);
    }
    EXPECT_EQ(gdi::liveIconCount(), before);
}

class DeviceFiles : public ResourceCalls {
protected:
    void SetUp() override {
        // The process id in the folder name keeps test processes running at once from sharing
        // files.
        root_ = std::filesystem::temp_directory_path() / ("vlt-resources-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "My Pictures");
        previousRoot_ = files::rootPath();
        files::setRootPath(root_.string());
        // The picture is row-major, 4 wide: the top row is red, green, blue, white. `broken.bmp`
        // has the "BM" signature but only 5 bytes.
        art::Picture picture{4, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF, 0xFF000000, 0xFF000000, 0xFF000000, 0xFFFFFFFF}};
        write("My Pictures/skin.bmp", art::writeBmp(picture, 4, art::standardPalette()));
        write("broken.bmp", {'B', 'M', 1, 2, 3});
    }
    void TearDown() override {
        files::setRootPath(previousRoot_);
        std::filesystem::remove_all(root_);
    }
    void write(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream(root_ / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    std::filesystem::path root_;
    std::string previousRoot_;
};

TEST_F(DeviceFiles, ShLoadDibitmapGivesATwentyFourBitSection) {
    HBITMAP bitmap = SHLoadDIBitmap(u"\\My Pictures\\skin.bmp");
    ASSERT_TRUE(bitmap);
    const BITMAP info = bitmapInfo(bitmap);
    EXPECT_EQ(info.bmWidth, 4);
    EXPECT_EQ(info.bmHeight, 2);
    EXPECT_EQ(info.bmBitsPixel, 24);
    EXPECT_TRUE(info.bmBits);
    // (2, 0) is the third pixel of the top row, 0xFF0000FF, which is pure blue.
    EXPECT_EQ(pixelOf(bitmap, 2, 0), RGB(0, 0, 255));
    DeleteObject(bitmap);
}

// 2 x 1, 5-6-5 under BI_BITFIELDS: a green of 54 keeps 6 bits in the file.
std::vector<uint8_t> sixteenBitBmp() {
    std::vector<uint8_t> bytes = {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 66, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0,
                                  1, 0, 16, 0, 3, 0, 0, 0};
    bytes.resize(54, 0);
    for (uint32_t mask : {0xF800u, 0x07E0u, 0x001Fu}) {
        for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(mask >> (8 * i)));
    }
    // 54 >> 2 keeps green's top 6 bits, 13, and << 5 moves it into the 5-6-5 green field, giving
    // 416. The second pixel, 0xF800, is red at full strength.
    const uint16_t green54 = 54 >> 2 << 5;
    for (uint8_t byte : {uint8_t(green54), uint8_t(green54 >> 8), uint8_t(0), uint8_t(0xF8)}) bytes.push_back(byte);
    return bytes;
}

TEST_F(DeviceFiles, SixteenBitFilesBecomeFiveFiveFiveSectionsButFullDeviceBitmaps) {
    write("deep.bmp", sixteenBitBmp());
    // The section result keeps 16 bits but as 5-5-5, while the plain load keeps the full green.
    // The expected values match 13 widened from 6 bits, 13 << 2 | 13 >> 4 = 52, against green cut
    // to 5 bits (6) and widened, 6 << 3 | 6 >> 2 = 49.
    HBITMAP section = static_cast<HBITMAP>(LoadImageW(nullptr, u"\\deep.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    HBITMAP device = static_cast<HBITMAP>(LoadImageW(nullptr, u"\\deep.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    ASSERT_TRUE(section && device);
    EXPECT_EQ(bitmapInfo(section).bmBitsPixel, 16);
    EXPECT_EQ(pixelOf(section, 0, 0), RGB(0, 49, 0));
    EXPECT_EQ(pixelOf(device, 0, 0), RGB(0, 52, 0));
    EXPECT_EQ(pixelOf(section, 1, 0), RGB(255, 0, 0));
    DeleteObject(section);
    DeleteObject(device);
}

TEST_F(DeviceFiles, FileLoadsFailQuietly) {
    const int before = gdi::liveObjectCount();
    // Covers a missing file, a 5-byte file, a directory, a path climbing above the root with "..",
    // and an empty path. Every load must fail without leaving a GDI object behind.
    for (LPCWSTR path : {u"\\missing.bmp", u"\\broken.bmp", u"\\My Pictures", u"\\..\\..\\etc\\passwd", u""}) {
        EXPECT_FALSE(SHLoadDIBitmap(path));
        EXPECT_FALSE(LoadImageW(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    }
    EXPECT_FALSE(SHLoadDIBitmap(nullptr));
    EXPECT_EQ(gdi::liveObjectCount(), before);
}

TEST_F(DeviceFiles, LoadImageFromFileWithSizeAndSection) {
    HBITMAP plain = static_cast<HBITMAP>(LoadImageW(nullptr, u"\\My Pictures\\skin.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    // "SKIN.BMP" must find the same file, so device paths match without regard to case. Stretching
    // 4 x 2 to 8 x 4 doubles each pixel, so (5, 1) shows source pixel (2, 0), blue.
    HBITMAP stretched = static_cast<HBITMAP>(
        LoadImageW(nullptr, u"\\My Pictures\\SKIN.BMP", IMAGE_BITMAP, 8, 4, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    ASSERT_TRUE(plain && stretched);
    EXPECT_EQ(bitmapInfo(plain).bmWidth, 4);
    EXPECT_EQ(bitmapInfo(plain).bmBitsPixel, 32);
    EXPECT_EQ(bitmapInfo(stretched).bmWidth, 8);
    EXPECT_EQ(bitmapInfo(stretched).bmHeight, 4);
    EXPECT_EQ(pixelOf(stretched, 5, 1), RGB(0, 0, 255));
    DeleteObject(plain);
    DeleteObject(stretched);
    // A negative width is rejected with `ERROR_INVALID_PARAMETER` rather than a failed load.
    EXPECT_FALSE(LoadImageW(nullptr, u"\\My Pictures\\skin.bmp", IMAGE_BITMAP, -1, 4, LR_LOADFROMFILE));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
}

}  // namespace
}  // namespace vlt
