// What the clock's tests run in: a private registry file and device root, virtual time, and a
// memory canvas to draw on.
#pragma once

#include "support/MemoryCanvas.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace clocktest {

// A 32-bit memory device context filled with one colour.
class Canvas {
public:
    Canvas(int width, int height, COLORREF fill = 0xFFFFFF) : canvas_(width, height) { canvas_.fill(fill); }

    HDC dc() const { return canvas_.dc; }
    COLORREF at(int x, int y) const { return GetPixel(canvas_.dc, x, y); }
    // Pixels that differ from the fill, counted inside [left, right) x [top, bottom).
    int countNot(COLORREF fill, int left, int top, int right, int bottom) const;

private:
    MemoryCanvas canvas_;
};

class ClockTestbed : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void setTime(int hour, int minute);
    // Writes a REG_SZ under the clock's key, the NUL included unless told otherwise.
    void putValue(const WCHAR* name, const std::u16string& text, bool withNul = true);
    std::u16string storedValue(const WCHAR* name);
    // Host path of a file under the device root, and its device path.
    std::filesystem::path rootFile(const std::string& name) const { return dir_ / "root" / name; }
    static std::u16string devicePath(const std::string& name);

    std::filesystem::path dir_;
};

}  // namespace clocktest
