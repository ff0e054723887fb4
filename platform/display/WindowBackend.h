// The window back-end lives in its own library (libvltwindow.so, linked to SDL), loaded only
// when a window is opened, so headless runs and --help never load a display library.
#pragma once

#include "display/DisplayBackend.h"

#include <memory>
#include <string>

namespace vlt::display {

struct WindowSetup {
    int screenWidth = 240;
    int screenHeight = 320;
    int scale = 0;  // 0: as the window was last time, else the largest that fits two thirds of the display's height
    uint32_t background = 0;  // 0x00RRGGBB, around the screen in a larger window
};

// Null, with the reason in `error`, when no window can be opened.
std::unique_ptr<DisplayBackend> openWindowBackend(const WindowSetup& setup, std::string& error);

// What libvltwindow.so exports.
using OpenWindowFunction = DisplayBackend* (*)(const WindowSetup& setup, std::string& error);
constexpr const char kOpenWindowSymbol[] = "vlt_open_window_backend";

}  // namespace vlt::display
