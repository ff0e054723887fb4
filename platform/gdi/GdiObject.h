// Base of everything a GDI handle points at: pens, brushes, fonts, bitmaps and device contexts.
#pragma once

#include <windows.h>

namespace vlt::gdi {

class GdiObject {
public:
    GdiObject(DWORD objType, bool stock);
    virtual ~GdiObject();
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;

    DWORD objType() const { return type_; }
    bool isStock() const { return stock_; }
    HGDIOBJ handle() { return this; }

    // A handle known to be alive, or null for stale, foreign or null handles.
    static GdiObject* fromHandle(const void* handle);
    template <class T>
    static T* fromHandle(const void* handle, DWORD objType) {
        GdiObject* object = fromHandle(handle);
        return object && object->objType() == objType ? static_cast<T*>(object) : nullptr;
    }

    // Device contexts (current and saved selections) hold references; an object deleted while
    // referenced lingers, invisible and uncounted, until the last reference goes.
    void retain() { ++references_; }
    void release();
    // DeleteObject: false for stock objects, which never go away.
    bool destroy();

private:
    void forget();

    DWORD type_;
    bool stock_;
    bool deleted_ = false;
    int references_ = 0;
};

// Swaps a referenced object for another, keeping both reference counts right.
template <class T>
void exchangeReference(T*& slot, T* replacement) {
    if (replacement) replacement->retain();
    T* previous = slot;
    slot = replacement;
    if (previous) previous->release();
}

}  // namespace vlt::gdi
