// The device screen: a 240x320 DIB section the host window and the modules draw into. The
// host window covers the work area below the taskbar; the taskbar rows stay black.
#pragma once

#include "Modules.h"

namespace win32host {

class Screen {
public:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 320;
    static constexpr int kTaskbarHeight = 26;

    Screen(Modules& modules, COLORREF background);
    ~Screen();

    HWND Window() const { return window_; }
    HostRect HostRectangle() const;
    // Makes the module's GetDC(host window) hand out the screen, as the device's window DC.
    void RouteWindowDC(HMODULE module);
    // Pending paints done first.
    bool WriteBitmap(const wchar_t* path);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static HDC WINAPI ModuleGetDC(HWND window);
    static int WINAPI ModuleReleaseDC(HWND window, HDC dc);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();
    HDC WindowDC(HRGN clip);
    void Stylus(UINT message, LPARAM lParam);

    static Screen* instance_;
    Modules& modules_;
    HBRUSH background_;
    HFONT systemFont_;
    HGDIOBJ previousFont_ = nullptr;
    HDC dc_ = nullptr;
    HBITMAP dib_ = nullptr;
    HGDIOBJ previousBitmap_ = nullptr;
    void* bits_ = nullptr;
    HWND window_ = nullptr;
};

}  // namespace win32host
