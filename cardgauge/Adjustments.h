// The gauge's placement offsets, kept under HKEY_CURRENT_USER\Software\Veltrand\Memslot.
#pragma once

#include <windows.h>

#include <cstdint>

struct Adjustments {
    int32_t x;
    int32_t y;
};

// Values that cannot be read leave the offsets as they are.
void LoadAdjustments(Adjustments& adjustments);
void SaveAdjustments(const Adjustments& adjustments);
