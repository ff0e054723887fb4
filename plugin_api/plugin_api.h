// The contract between the shell host and its plug-in modules.
#pragma once

#include <windows.h>

#include <cstdint>

// The host's drawing area, in host-window coordinates. Read, never written, by modules.
struct HostRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

// The interface number SetPlug answers.
constexpr int kPluginInterfaceVersion = 100;

#define VLT_PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))

// Entry-point signatures, as the host looks them up by name.
typedef int (*SetPlugFn)();
typedef int (*OnInitFn)(int level);
typedef int (*OnTermFn)();
typedef int (*OnPaintFn)(int unused, HDC dc, const HostRect* rect);
typedef int (*OnTimerFn)(HWND host, int flag);
typedef int (*OnTapDownFn)(HWND host, int x, int y);
typedef int (*OnTapMoveFn)(HWND host, int x, int y, const HostRect* rect);
typedef int (*OnTapUpFn)(HWND host, int x, int y, const HostRect* rect);
typedef int (*OnDeviceFn)(HWND host);
typedef int (*SetPageFn)(int page);
