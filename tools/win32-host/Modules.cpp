#include "Modules.h"

#include "VirtualClock.h"

#include <cstdio>

namespace win32host {
namespace {

template <typename Fn>
Fn entry(HMODULE module, const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

void Modules::Load(const std::vector<std::wstring>& paths) {
    for (const std::wstring& path : paths) {
        HMODULE handle = LoadLibraryW(path.c_str());
        auto setPlug = handle ? entry<SetPlugFn>(handle, "SetPlug") : nullptr;
        if (!setPlug || setPlug() != kPluginInterfaceVersion) {
            fprintf(stderr, "refused plugin %ls\n", path.c_str());
            if (handle) FreeLibrary(handle);
            continue;
        }
        RedirectLocalTime(handle);
        modules_.push_back({handle, entry<OnInitFn>(handle, "OnInit"), entry<OnTermFn>(handle, "OnTerm"),
                            entry<OnPaintFn>(handle, "OnPaint"), entry<OnTimerFn>(handle, "OnTimer"),
                            entry<OnTapDownFn>(handle, "OnTapDown"), entry<OnTapMoveFn>(handle, "OnTapMove"),
                            entry<OnTapUpFn>(handle, "OnTapUp"), entry<OnDeviceFn>(handle, "OnDevice"),
                            entry<SetPageFn>(handle, "SetPage")});
    }
}

void Modules::Init(int level) {
    for (const Module& m : modules_)
        if (m.onInit) m.onInit(level);
}

void Modules::Term() {
    for (const Module& m : modules_)
        if (m.onTerm) m.onTerm();
    for (const Module& m : modules_) FreeLibrary(m.handle);
    modules_.clear();
}

void Modules::Paint(HDC dc, const HostRect& rect) {
    for (const Module& m : modules_)
        if (m.onPaint) m.onPaint(0, dc, &rect);
}

void Modules::Tick(HWND host) {
    for (const Module& m : modules_)
        if (m.onTimer) m.onTimer(host, 1);
}

void Modules::SetPage(int page) {
    for (const Module& m : modules_)
        if (m.setPage) m.setPage(page);
}

void Modules::StrokeDown(HWND host, POINT at) {
    strokeActive_ = true;
    strokeOwner_ = nullptr;
    for (const Module& m : modules_) {
        const bool taken = m.onTapDown && m.onTapDown(host, at.x, at.y) == 1;
        // OnTapDown may run a modal loop in which the stroke ended.
        if (!strokeActive_) return;
        if (taken) {
            strokeOwner_ = &m;
            return;
        }
    }
}

void Modules::StrokeMove(HWND host, POINT at, const HostRect& rect) {
    if (strokeActive_ && strokeOwner_ && strokeOwner_->onTapMove) strokeOwner_->onTapMove(host, at.x, at.y, &rect);
}

void Modules::StrokeUp(HWND host, POINT at, const HostRect& rect) {
    if (!strokeActive_) return;
    const Module* owner = strokeOwner_;
    StrokeCancel();
    if (owner) {
        if (owner->onTapUp) owner->onTapUp(host, at.x, at.y, &rect);
        return;
    }
    for (const Module& m : modules_)
        if (m.onTapUp && m.onTapUp(host, at.x, at.y, &rect) == 1) return;
}

void Modules::StrokeCancel() {
    strokeActive_ = false;
    strokeOwner_ = nullptr;
}

}  // namespace win32host
