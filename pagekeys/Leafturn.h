// Leafturn's module-wide state and its placement values in the registry.
#pragma once

#include <windows.h>

#include <cstdint>

enum LeafturnMode : int32_t { kTwoIcons = 0, kOneIcon = 1 };

struct LeafturnState {
    HINSTANCE instance;
    int32_t mode;
    HICON firstIcon;
    HICON secondIcon;
    int32_t adjustX;  // from the host rectangle's right edge
    int32_t adjustY;  // from its top edge
    int32_t page;
};

extern LeafturnState gLeafturn;

// Adjust_X and Adjust_Y under Software\Veltrand\Leafturn; a missing key or value keeps what is held.
void LoadAdjustments();
void SaveAdjustments();
