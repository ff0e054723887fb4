// One storage card as the last scan found it.
#pragma once

#include <windows.h>

#include <cstdint>

constexpr int kCardPathUnits = 80;
constexpr uint64_t kBytesPerMegabyte = 1000000;

struct CardSlot {
    WCHAR path[kCardPathUnits];  // "\" and at most 78 units of the folder name
    int32_t labelLetter;         // one UTF-16 unit
    int32_t index;
    int32_t present;
    uint64_t totalBytes;
    uint64_t freeBytes;
};
