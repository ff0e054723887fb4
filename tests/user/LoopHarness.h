// Runs the real message loop headless on the virtual clock, with test steps standing in for a
// script: each step runs when the loop has nothing else to do, as script commands do.
#pragma once

#include "display/DeviceEvent.h"

#include <windows.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace vlt::test {

// Runs GetMessage/Translate/Dispatch until the steps are done and the queue is idle; returns
// the number of messages dispatched.
int runSteps(std::deque<std::function<void()>> steps);

// A window class whose windows record every message they get.
struct Recorded {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
std::vector<Recorded>& recorded();
// Extra behaviour for the recording class, per test.
extern std::function<LRESULT(HWND, UINT, WPARAM, LPARAM, bool& handled)> onMessage;
const WCHAR* recordingClass();
HWND makeWindow(DWORD style, RECT rect, HWND parent = nullptr, int id = 0);
std::vector<Recorded> messagesOf(UINT message);

// Stylus and keys as the back-end reports them.
void pen(display::DeviceEvent::Kind kind, int x, int y);
void key(BYTE vk, bool down, bool textFollows = false);

}  // namespace vlt::test
