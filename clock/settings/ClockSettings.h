// What the clock shows and where, kept as text values under HKCU\Software\Veltrand\Clock.
#pragma once

#include <windows.h>

#include <cstdint>

namespace horlan {

struct ClockSettings {
    int32_t Dragging;
    int32_t X;
    int32_t Y;
    int32_t DrawScale;
    int32_t DrawNumber;
    WCHAR ClockBmp[MAX_PATH];
    COLORREF ColorLong;
    COLORREF ColorShort;
    COLORREF ColorScale;
    COLORREF ColorNumber;
    int32_t Width;
    int32_t Height;
    int32_t AnimeType;
    int32_t Transmission;
    int32_t NumBold;
    int32_t NumType;
};

extern const WCHAR kClockKey[];

void ResetClockSettings(ClockSettings& settings);
// A value that cannot be read leaves its field as it was.
void LoadClockSettings(ClockSettings& settings);
void SaveClockSettings(const ClockSettings& settings);

}  // namespace horlan
