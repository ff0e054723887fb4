/*
 * Builds the clock's picture and paints it. LoadDialPicture fills dialSurface and copies its size
 * into the settings. PrerenderDial then draws scale, numbers and the settings marker into the
 * picture, once per frame for an animated strip. RenderClock copies the picture, or the frame
 * chosen by hour or minute, to the target and adds the hands. With Transmission set, it draws the
 * dial and marker straight over the target instead.
 */
#include "module/ClockRender.h"

#include "dial/DialDrawing.h"
#include "glyphs/GlyphStamp.h"
#include "module/ModuleObjects.h"
#include "resource.h"

namespace horlan {

namespace {

constexpr int32_t kClampMargin = 46;

void stampMarker(HDC dc, int32_t x, int32_t y) {
    StampGlyph(dc, x, y, kSettingsMarker.width, kSettingsMarker.height, glyphSheet, kSettingsMarker.sourceX,
               kSettingsMarker.sourceY, kOpaqueStamp);
}

bool drawsDialElements() { return clockSettings.DrawNumber || clockSettings.DrawScale; }

// AnimeType 1 passes the hour and 2 the minute to FrameTop. Any other value uses the strip's top.
int32_t frameSourceTop(const SYSTEMTIME& now) {
    switch (clockSettings.AnimeType) {
        case 1: return FrameTop(dialSurface, now.wHour);
        case 2: return FrameTop(dialSurface, now.wMinute);
        default: return 0;
    }
}

void renderOverBackground(HDC dc) {
    const ClockSettings& settings = clockSettings;
    DrawDial(dc, settings.X, settings.Y, settings.ColorScale);
    stampMarker(dc, settings.X, settings.Y);
    DrawHands(dc);
}

}  // namespace

void LoadDialPicture() {
    ClockSettings& settings = clockSettings;
    if (settings.ClockBmp[0]) LoadPictureFile(dialSurface, nullptr, settings.ClockBmp);
    if (!dialSurface.dib) LoadPictureResource(dialSurface, moduleInstance, nullptr, IDB_BUILTIN_DIAL);
    settings.Width = dialSurface.description.bmWidth;
    settings.Height = dialSurface.description.bmHeight;
    // An animated picture is a vertical strip of square frames, so the clock's height is set to
    // one frame's height.
    if (settings.AnimeType) settings.Height = settings.Width;
}

void PrerenderDial() {
    const ClockSettings& settings = clockSettings;
    const int32_t width = dialSurface.description.bmWidth;
    const int32_t height = dialSurface.description.bmHeight;
    if (drawsDialElements()) DrawDial(dialSurface.memoryDC, 0, 0, settings.ColorScale);
    StampGlyphToSurface(PixelsOf(dialSurface), 0, 0, kSettingsMarker.width, kSettingsMarker.height, glyphSheet,
                        kSettingsMarker.sourceX, kSettingsMarker.sourceY, kOpaqueStamp);
    // A strip 64 wide and 256 high gives 4 frames with tops 0, 64, 128 and 192. Leftover rows
    // below the last whole frame are skipped.
    if (!settings.AnimeType || width == 0) return;
    for (int32_t frame = 0; frame < height / width; ++frame) {
        const int32_t top = frame * width;
        if (drawsDialElements()) DrawDial(dialSurface.memoryDC, 0, top, settings.ColorScale);
        stampMarker(dialSurface.memoryDC, 0, top);
    }
}

void RenderClock(HDC dc) {
    // Before a picture is loaded nothing is drawn, not even the hands.
    if (!dialSurface.memoryDC) return;
    const ClockSettings& settings = clockSettings;
    if (settings.Transmission) {
        renderOverBackground(dc);
        return;
    }
    SYSTEMTIME now;
    GetLocalTime(&now);
    // Only the clock's own width and height are copied, starting at the chosen frame's top.
    CopyFrame(dc, settings.X, settings.Y, settings.Width, settings.Height, dialSurface, frameSourceTop(now));
    DrawHands(dc);
}

void ClampClockPosition(const HostRect& rect) {
    ClockSettings& settings = clockSettings;
    if (settings.X < 0) settings.X = 0;
    if (settings.Y < 0) settings.Y = 0;
    if (settings.X > rect.right - kClampMargin) settings.X = rect.right - kClampMargin;
    if (settings.Y > rect.bottom - kClampMargin) settings.Y = rect.bottom - kClampMargin;
}

}  // namespace horlan
