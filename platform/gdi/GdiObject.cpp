#include "gdi/GdiObject.h"

#include "gdi/ObjectCounters.h"

#include <unordered_set>

namespace vlt::gdi {

namespace {

std::unordered_set<const void*>& liveHandles() {
    static std::unordered_set<const void*> handles;
    return handles;
}

}  // namespace

GdiObject::GdiObject(DWORD objType, bool stock) : type_(objType), stock_(stock) {
    liveHandles().insert(this);
    if (!stock_) countObject(type_, +1);
}

GdiObject::~GdiObject() { forget(); }

GdiObject* GdiObject::fromHandle(const void* handle) {
    if (!handle || !liveHandles().contains(handle)) return nullptr;
    return static_cast<GdiObject*>(const_cast<void*>(handle));
}

void GdiObject::forget() {
    if (deleted_) return;
    deleted_ = true;
    liveHandles().erase(this);
    if (!stock_) countObject(type_, -1);
}

void GdiObject::release() {
    --references_;
    if (references_ == 0 && deleted_) delete this;
}

bool GdiObject::destroy() {
    if (stock_) return false;
    forget();
    if (references_ == 0) delete this;
    return true;
}

}  // namespace vlt::gdi
