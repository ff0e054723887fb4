/*
 * Keeps the device screen as a 240x320 top-down 32-bit DIB in a memory DC, and a popup window
 * below the taskbar rows whose messages become module calls. Modules with patched GetDC and
 * ReleaseDC get that DC for the host window, so their drawing and WM_PAINT land in the same pixels
 * WriteBitmap saves. The static instance_, set by the constructor and cleared by the destructor,
 * is how the window procedure and the patched imports reach the one screen.
 */
#include "Screen.h"

#include "ImportPatch.h"

#include <windowsx.h>

#include <cstdio>

namespace win32host {

Screen* Screen::instance_ = nullptr;

namespace {

// The device's system font, Tahoma at 8 points without smoothing, where desktop Windows puts its
// bold raster "System" font: the modules draw their text with the font the host's DC holds.
HFONT deviceSystemFont() {
    LOGFONTW font = {};
    // Negative height asks for an 11-pixel character height, about 8 points at 96 dots per inch.
    font.lfHeight = -11;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = NONANTIALIASED_QUALITY;
    lstrcpyW(font.lfFaceName, L"Tahoma");
    return CreateFontIndirectW(&font);
}

}  // namespace

Screen::Screen(Modules& modules, COLORREF background)
    : modules_(modules), background_(CreateSolidBrush(background)), systemFont_(deviceSystemFont()) {
    instance_ = this;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = -kHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc_ = CreateCompatibleDC(nullptr);
    dib_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
    previousBitmap_ = SelectObject(dc_, dib_);
    previousFont_ = SelectObject(dc_, systemFont_);
    // The window never draws above its own top, so the taskbar rows keep this black.
    PatBlt(dc_, 0, 0, kWidth, kHeight, BLACKNESS);

    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = &Screen::Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"VeltrandHost";
    RegisterClassW(&windowClass);
    // At desktop (0, 26) with a 240x294 client, desktop pixels are screen pixels.
    window_ = CreateWindowExW(0, L"VeltrandHost", L"Veltrand", WS_POPUP | WS_VISIBLE, 0, kTaskbarHeight, kWidth,
                              kHeight - kTaskbarHeight, nullptr, nullptr, windowClass.hInstance, nullptr);
    SetForegroundWindow(window_);
}

Screen::~Screen() {
    DestroyWindow(window_);
    // The font and bitmap made here are deselected before they are deleted.
    SelectObject(dc_, previousFont_);
    DeleteObject(systemFont_);
    SelectObject(dc_, previousBitmap_);
    DeleteObject(dib_);
    DeleteDC(dc_);
    DeleteObject(background_);
    instance_ = nullptr;
}

HostRect Screen::HostRectangle() const {
    RECT client = {};
    GetClientRect(window_, &client);
    return {client.left, client.top, client.right, client.bottom};
}

void Screen::RouteWindowDC(HMODULE module) {
    PatchImport(module, "USER32.dll", "GetDC", reinterpret_cast<void*>(&Screen::ModuleGetDC));
    PatchImport(module, "USER32.dll", "ReleaseDC", reinterpret_cast<void*>(&Screen::ModuleReleaseDC));
}

HDC WINAPI Screen::ModuleGetDC(HWND window) {
    if (instance_ && window && window == instance_->window_) return instance_->WindowDC(nullptr);
    return GetDC(window);
}

int WINAPI Screen::ModuleReleaseDC(HWND window, HDC dc) {
    // The screen DC lives until the destructor, so releasing it only reports success.
    if (instance_ && dc == instance_->dc_) return 1;
    return ReleaseDC(window, dc);
}

// The screen DC as the host window's DC: origin at the window's corner, clipped to the window
// and, while painting, to what needs paint.
HDC Screen::WindowDC(HRGN clip) {
    // Window coordinate (0, 0) lands on the DIB row just below the taskbar.
    SetViewportOrgEx(dc_, 0, kTaskbarHeight, nullptr);
    HRGN area = CreateRectRgn(0, kTaskbarHeight, kWidth, kHeight);
    if (clip) {
        // The caller's region is moved into DIB coordinates in place.
        OffsetRgn(clip, 0, kTaskbarHeight);
        CombineRgn(area, area, clip, RGN_AND);
    }
    SelectClipRgn(dc_, area);
    DeleteObject(area);
    return dc_;
}

void Screen::Paint() {
    HRGN update = CreateRectRgn(0, 0, 0, 0);
    // Read before BeginPaint, which validates the window and empties the update region.
    GetUpdateRgn(window_, update, FALSE);
    PAINTSTRUCT ps;
    BeginPaint(window_, &ps);
    // Drawing goes into the memory DC, not ps.hdc; BeginPaint and EndPaint still validate the
    // window so WM_PAINT stops arriving.
    HDC dc = WindowDC(update);
    // The background is painted whatever the erase flag says: modules draw over it each time.
    FillRect(dc, &ps.rcPaint, background_);
    modules_.Paint(dc, HostRectangle());
    EndPaint(window_, &ps);
    DeleteObject(update);
}

void Screen::Stylus(UINT message, LPARAM lParam) {
    const POINT at = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    const HostRect rect = HostRectangle();
    if (message == WM_LBUTTONDOWN) {
        SetCapture(window_);
        modules_.StrokeDown(window_, at);
    } else if (message == WM_MOUSEMOVE) {
        modules_.StrokeMove(window_, at, rect);
    } else {
        modules_.StrokeUp(window_, at, rect);
        // Releasing capture sends WM_CAPTURECHANGED with a null lParam, so StrokeCancel follows
        // StrokeUp.
        if (GetCapture() == window_) ReleaseCapture();
    }
}

LRESULT Screen::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: Paint(); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: Stylus(WM_LBUTTONDOWN, lParam); return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP: Stylus(message, lParam); return 0;
    case WM_CAPTURECHANGED:
        // lParam is the window taking the capture; any other window ends the stroke.
        if (HWND(lParam) != window_) modules_.StrokeCancel();
        return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK Screen::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages sent inside CreateWindowExW, before window_ is set, go to the default procedure.
    if (instance_ && instance_->window_ == window) return instance_->Handle(message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

bool Screen::WriteBitmap(const wchar_t* path) {
    // Pending paints run now, and GdiFlush makes batched GDI drawing reach the bits before they
    // are copied.
    UpdateWindow(window_);
    GdiFlush();
    // 240 × 320 × 4 = 307200 bytes; after the 14- and 40-byte headers the pixels start at 54,
    // making a 307254-byte file.
    const DWORD pixelBytes = DWORD(kWidth) * kHeight * 4;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER header = {};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = file.bfOffBits + pixelBytes;
    header.biSize = sizeof header;
    header.biWidth = kWidth;
    header.biHeight = -kHeight;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    FILE* out = _wfopen(path, L"wb");
    if (!out) return false;
    const bool written = fwrite(&file, sizeof file, 1, out) == 1 && fwrite(&header, sizeof header, 1, out) == 1 &&
                         fwrite(bits_, pixelBytes, 1, out) == 1;
    return fclose(out) == 0 && written;
}

}  // namespace win32host
