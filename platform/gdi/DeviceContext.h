// A device context: where drawing goes (a memory DC's bitmap or memory someone else owns), the
// origin and clip, and the selected objects and colours.
#pragma once

#include "gdi/Bitmap.h"
#include "gdi/Blitter.h"
#include "gdi/Brush.h"
#include "gdi/Font.h"
#include "gdi/Painter.h"
#include "gdi/Pen.h"

#include <memory>
#include <optional>
#include <vector>

namespace vlt::gdi {

struct DcState {
    Pen* pen = nullptr;
    Brush* brush = nullptr;
    Font* font = nullptr;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF backgroundColor = RGB(255, 255, 255);
    int backgroundMode = OPAQUE;
    POINT position{0, 0};
    int stretchMode = BLACKONWHITE;
    std::optional<RECT> clip;  // device coordinates; none: the whole surface
};

class DeviceContext : public GdiObject {
public:
    // A memory DC, drawing into the stock 1 x 1 monochrome bitmap until another is selected.
    DeviceContext();
    // Drawing into `target`, logical (0, 0) at `origin`, nothing outside `clip`.
    DeviceContext(std::unique_ptr<Surface> target, POINT origin, const RECT& clip);
    ~DeviceContext() override;

    static DeviceContext* fromHandle(const void* handle);

    bool isMemory() const { return objType() == OBJ_MEMDC; }
    Surface& surface() { return bitmap_ ? bitmap_->surface() : *target_; }
    DcState& state() { return state_; }
    Bitmap* bitmap() { return bitmap_; }

    POINT toDevice(int x, int y) const { return {x + origin_.x, y + origin_.y}; }
    RECT toDevice(const RECT& rect) const;
    RECT toLogical(const RECT& rect) const;
    RECT clipBox();  // device coordinates
    Painter painter() { return Painter(surface(), clipBox()); }
    MonoColours monoColoursFrom(DeviceContext& source);

    // The handle of the object it replaces (which may be gone by now: a deleted object goes
    // with its last reference), or null when it cannot be selected here.
    HGDIOBJ select(GdiObject* object);
    GdiObject* current(DWORD objType);
    int intersectClip(const RECT& deviceRect);
    int save();
    bool restore(int level);

private:
    HGDIOBJ selectBitmap(Bitmap* bitmap);
    void initialiseState();
    static void retainState(const DcState& state);
    static void releaseState(DcState& state);

    std::unique_ptr<Surface> target_;
    Bitmap* bitmap_ = nullptr;
    POINT origin_{0, 0};
    std::optional<RECT> baseClip_;
    DcState state_;
    std::vector<DcState> saved_;
};

}  // namespace vlt::gdi
