// Reading and tapping the file chooser's controls, at once, from inside a step.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace chooser_test {

// A tap `dx`, `dy` in from the window's top-left corner.
void Tap(HWND window, int dx = 4, int dy = 4);
void TapItem(HWND dialog, int index, int dx = 4);
void DoubleTapItem(HWND dialog, int index);

int FindItem(HWND dialog, const std::u16string& name);
std::u16string ItemText(HWND dialog, int index, int subItem = 0);
std::vector<std::u16string> ItemNames(HWND dialog);
std::vector<std::u16string> ComboEntries(HWND dialog);

}  // namespace chooser_test
