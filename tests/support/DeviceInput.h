// Input made through the display back-end, as a person makes it, and the few window reads the
// tests that drive dialogs share.
#pragma once

#include "display/DeviceEvent.h"

#include <windows.h>

#include <string>
#include <string_view>

namespace vlt::test {

void inject(const display::DeviceEvent& event);
void pen(display::DeviceEvent::Kind kind, POINT screen);
void penAt(POINT screen);  // down and up at one point
void pressKey(BYTE virtualKey);
void typeText(std::u16string_view text);
// Dispatches what is queued, without waiting.
void pumpMessages();

// The topmost shown top-level window other than `host`; focus is no guide, as a closing nested
// dialog leaves none behind.
HWND topWindowOver(HWND host);
std::u16string windowText(HWND window);
// The composed screen's colour at a point, as painted so far.
COLORREF screenPixel(POINT screen);

}  // namespace vlt::test
