// The four card positions and the scan that refreshes them from the device root.
#pragma once

#include "CardSlot.h"

constexpr int kCardSlotCount = 4;

struct CardTable {
    CardSlot slots[kCardSlotCount];
    int32_t previousCardCount;
};

// Every field of every slot to zero; the previous card count stays.
void ClearCardSlots(CardTable& table);

// Lists the root's card folders into the slots; 1 when a whole-megabyte figure or the number of
// cards changed since the previous scan, else 0.
int ScanCards(CardTable& table);
