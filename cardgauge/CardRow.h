// What one card's row of the gauge shows: the used share as a bar, the figures as text.
#pragma once

#include "CardSlot.h"

constexpr int kRowTextUnits = 32;

struct CardRow {
    UINT barWidth;  // 0 to 100 pixels
    WCHAR text[kRowTextUnits];
};

// False when the slot takes no row: no card there, or less than one megabyte in all.
bool MakeCardRow(const CardSlot& slot, CardRow& row);
