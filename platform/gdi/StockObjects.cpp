#include "gdi/StockObjects.h"

#include "gdi/Brush.h"
#include "gdi/Pen.h"

#include <array>
#include <memory>

namespace vlt::gdi {

namespace {

constexpr int kStockCount = DEFAULT_GUI_FONT + 1;

LOGFONTW defaultLogicalFont() {
    LOGFONTW font{};
    font.lfHeight = text::kSystemFontHeight;
    font.lfWeight = FW_NORMAL;
    const char16_t name[] = u"System";
    std::copy(std::begin(name), std::end(name), font.lfFaceName);
    return font;
}

std::array<std::unique_ptr<GdiObject>, kStockCount> makeStockObjects() {
    std::array<std::unique_ptr<GdiObject>, kStockCount> objects;
    objects[WHITE_BRUSH] = std::make_unique<Brush>(BS_SOLID, RGB(255, 255, 255), true);
    objects[LTGRAY_BRUSH] = std::make_unique<Brush>(BS_SOLID, RGB(192, 192, 192), true);
    objects[GRAY_BRUSH] = std::make_unique<Brush>(BS_SOLID, RGB(128, 128, 128), true);
    objects[DKGRAY_BRUSH] = std::make_unique<Brush>(BS_SOLID, RGB(64, 64, 64), true);
    objects[BLACK_BRUSH] = std::make_unique<Brush>(BS_SOLID, RGB(0, 0, 0), true);
    objects[NULL_BRUSH] = std::make_unique<Brush>(BS_NULL, 0, true);
    objects[WHITE_PEN] = std::make_unique<Pen>(PS_SOLID, 0, RGB(255, 255, 255), true);
    objects[BLACK_PEN] = std::make_unique<Pen>(PS_SOLID, 0, RGB(0, 0, 0), true);
    objects[NULL_PEN] = std::make_unique<Pen>(PS_NULL, 0, 0, true);
    objects[SYSTEM_FONT] = std::make_unique<Font>(defaultLogicalFont(), true);
    objects[DEFAULT_GUI_FONT] = std::make_unique<Font>(defaultLogicalFont(), true);
    return objects;
}

}  // namespace

GdiObject* stockObject(int index) {
    static auto objects = makeStockObjects();
    if (index < 0 || index >= kStockCount) return nullptr;
    return objects[size_t(index)].get();
}

Bitmap* stockBitmap() {
    static Bitmap bitmap(Surface::allocate(1, 1, PixelFormat::monochromeDevice(), 2, true), false, true);
    return &bitmap;
}

Font* systemFont() { return static_cast<Font*>(stockObject(SYSTEM_FONT)); }

}  // namespace vlt::gdi
