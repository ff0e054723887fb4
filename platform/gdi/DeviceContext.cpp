#include "gdi/DeviceContext.h"

#include "gdi/Color.h"
#include "gdi/StockObjects.h"

namespace vlt::gdi {

DeviceContext::DeviceContext() : GdiObject(OBJ_MEMDC, false) {
    initialiseState();
    selectBitmap(stockBitmap());
}

DeviceContext::DeviceContext(std::unique_ptr<Surface> target, POINT origin, const RECT& clip)
    : GdiObject(OBJ_DC, false), target_(std::move(target)), origin_(origin), baseClip_(clip) {
    initialiseState();
}

DeviceContext::~DeviceContext() {
    if (bitmap_ && bitmap_->selectedIn() == this) bitmap_->setSelectedIn(nullptr);
    if (bitmap_) bitmap_->release();
    releaseState(state_);
    for (DcState& saved : saved_) releaseState(saved);
}

DeviceContext* DeviceContext::fromHandle(const void* handle) {
    GdiObject* object = GdiObject::fromHandle(handle);
    bool isDc = object && (object->objType() == OBJ_DC || object->objType() == OBJ_MEMDC);
    return isDc ? static_cast<DeviceContext*>(object) : nullptr;
}

void DeviceContext::initialiseState() {
    exchangeReference(state_.pen, static_cast<Pen*>(stockObject(BLACK_PEN)));
    exchangeReference(state_.brush, static_cast<Brush*>(stockObject(WHITE_BRUSH)));
    exchangeReference(state_.font, systemFont());
}

void DeviceContext::retainState(const DcState& state) {
    state.pen->retain();
    state.brush->retain();
    state.font->retain();
}

void DeviceContext::releaseState(DcState& state) {
    exchangeReference<Pen>(state.pen, nullptr);
    exchangeReference<Brush>(state.brush, nullptr);
    exchangeReference<Font>(state.font, nullptr);
}

RECT DeviceContext::toDevice(const RECT& rect) const {
    return {rect.left + origin_.x, rect.top + origin_.y, rect.right + origin_.x, rect.bottom + origin_.y};
}

RECT DeviceContext::toLogical(const RECT& rect) const {
    return {rect.left - origin_.x, rect.top - origin_.y, rect.right - origin_.x, rect.bottom - origin_.y};
}

RECT DeviceContext::clipBox() {
    RECT box = surface().bounds();
    if (baseClip_) box = intersectRects(box, *baseClip_);
    if (state_.clip) box = intersectRects(box, *state_.clip);
    return box;
}

MonoColours DeviceContext::monoColoursFrom(DeviceContext& source) {
    return {rgbFromColorref(state_.textColor), rgbFromColorref(state_.backgroundColor),
            rgbFromColorref(source.state().backgroundColor)};
}

HGDIOBJ DeviceContext::select(GdiObject* object) {
    HGDIOBJ previous = nullptr;
    switch (object->objType()) {
    case OBJ_PEN:
        previous = state_.pen;
        exchangeReference(state_.pen, static_cast<Pen*>(object));
        return previous;
    case OBJ_BRUSH:
        previous = state_.brush;
        exchangeReference(state_.brush, static_cast<Brush*>(object));
        return previous;
    case OBJ_FONT:
        previous = state_.font;
        exchangeReference(state_.font, static_cast<Font*>(object));
        return previous;
    case OBJ_BITMAP:
        return selectBitmap(static_cast<Bitmap*>(object));
    default:
        return nullptr;
    }
}

HGDIOBJ DeviceContext::selectBitmap(Bitmap* bitmap) {
    if (!isMemory()) return nullptr;
    if (bitmap == bitmap_) return bitmap;
    if (!bitmap->isStock() && bitmap->selectedIn()) return nullptr;
    HGDIOBJ previous = bitmap_;
    if (bitmap_ && bitmap_->selectedIn() == this) bitmap_->setSelectedIn(nullptr);
    if (!bitmap->isStock()) bitmap->setSelectedIn(this);
    exchangeReference(bitmap_, bitmap);
    return previous;
}

GdiObject* DeviceContext::current(DWORD objType) {
    switch (objType) {
    case OBJ_PEN: return state_.pen;
    case OBJ_BRUSH: return state_.brush;
    case OBJ_FONT: return state_.font;
    case OBJ_BITMAP: return bitmap_;
    default: return nullptr;
    }
}

int DeviceContext::intersectClip(const RECT& deviceRect) {
    state_.clip = state_.clip ? intersectRects(*state_.clip, deviceRect) : deviceRect;
    return isEmptyRect(clipBox()) ? NULLREGION : SIMPLEREGION;
}

int DeviceContext::save() {
    retainState(state_);
    saved_.push_back(state_);
    return int(saved_.size());
}

// A negative level counts back from the latest save; every save above the one restored goes.
bool DeviceContext::restore(int level) {
    int count = int(saved_.size());
    if (level < 0) level = count + 1 + level;
    if (level < 1 || level > count) return false;
    releaseState(state_);
    state_ = saved_[size_t(level - 1)];
    for (int i = level; i < count; ++i) releaseState(saved_[size_t(i)]);
    saved_.resize(size_t(level - 1));
    return true;
}

}  // namespace vlt::gdi
