// Runs the clock's file chooser on a fixture device root and works it through real input.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace chooser_test {

struct Step {
    std::function<void(HWND dialog)> act;
    unsigned delayMs = 30;  // how long the chooser runs on its own before this step
};

// What ChooseFile returns when the script ran out with the dialog still open.
constexpr INT_PTR stillOpen = -2;

struct ChooserRun {
    INT_PTR result = 0;
    std::u16string buffer;  // the caller's buffer afterwards
};

// Calls ChooseFile with `start` in a 260-unit buffer and plays `steps` while it runs; a dialog
// still open after the last step is ended with `stillOpen`.
ChooserRun RunChooser(const std::u16string& start, std::vector<Step> steps, int mustExist = 1);

HWND Control(HWND dialog, int id);
void TapAt(POINT screen);
void Tap(HWND window, int dx = 4, int dy = 4);
void TapItem(HWND dialog, int index, int dx = 4);
void DoubleTapItem(HWND dialog, int index);
void PressKey(BYTE virtualKey);
void TypeText(std::u16string_view text);

int FindItem(HWND dialog, const std::u16string& name);
std::u16string ItemText(HWND dialog, int index, int subItem = 0);
std::vector<std::u16string> ItemNames(HWND dialog);
std::vector<std::u16string> ComboEntries(HWND dialog);
std::u16string WindowText(HWND window);
// The top-level window that has the keyboard focus (the chooser, or a message box over it).
HWND ActiveTopWindow();

}  // namespace chooser_test
