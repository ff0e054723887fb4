// A bitmap: device-dependent or a DIB section whose pixel memory the caller may write.
#pragma once

#include "gdi/GdiObject.h"
#include "gdi/Surface.h"

#include <memory>

namespace vlt::gdi {

class DeviceContext;

class Bitmap : public GdiObject {
public:
    Bitmap(std::unique_ptr<Surface> surface, bool isDibSection, bool stock = false)
        : GdiObject(OBJ_BITMAP, stock), surface_(std::move(surface)), isDibSection_(isDibSection) {}

    Surface& surface() { return *surface_; }
    bool isDibSection() const { return isDibSection_; }
    BITMAP record() const;

    // The one memory DC this bitmap is selected into, or null.
    DeviceContext* selectedIn() const { return selectedIn_; }
    void setSelectedIn(DeviceContext* dc) { selectedIn_ = dc; }

private:
    std::unique_ptr<Surface> surface_;
    bool isDibSection_;
    DeviceContext* selectedIn_ = nullptr;
};

}  // namespace vlt::gdi
