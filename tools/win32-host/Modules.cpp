#include "Modules.h"

#include "Cards.h"
#include "ImportPatch.h"
#include "VirtualClock.h"
#include "VirtualTimers.h"

#include <cstdio>

namespace win32host {

Modules* Modules::instance_ = nullptr;

void Modules::Load(const std::vector<std::wstring>& paths) {
    instance_ = this;
    for (const std::wstring& path : paths) {
        HMODULE handle = LoadLibraryW(path.c_str());
        const PluginEntryPoints entries = handle ? FindPluginEntryPoints(handle) : PluginEntryPoints{};
        if (!entries.setPlug || entries.setPlug() != kPluginInterfaceVersion) {
            fprintf(stderr, "refused plugin %ls\n", path.c_str());
            if (handle) FreeLibrary(handle);
            continue;
        }
        RedirectLocalTime(handle);
        RedirectCardCalls(handle);
        RedirectTimers(handle);
        PatchImport(handle, "USER32.dll", "keybd_event", reinterpret_cast<void*>(&Modules::ModuleKeyEvent));
        modules_.push_back({handle, entries});
    }
}

void Modules::Init(int level) {
    for (const Module& m : modules_)
        if (m.entries.onInit) m.entries.onInit(level);
}

void Modules::Term() {
    for (const Module& m : modules_)
        if (m.entries.onTerm) m.entries.onTerm();
    for (const Module& m : modules_) FreeLibrary(m.handle);
    modules_.clear();
}

void Modules::Paint(HDC dc, const HostRect& rect) {
    for (const Module& m : modules_)
        if (m.entries.onPaint) m.entries.onPaint(0, dc, &rect);
}

void Modules::Tick(HWND host) {
    for (const Module& m : modules_)
        if (m.entries.onTimer) m.entries.onTimer(host, 1);
}

void Modules::Device(HWND host) {
    for (const Module& m : modules_)
        if (m.entries.onDevice) m.entries.onDevice(host);
}

void WINAPI Modules::ModuleKeyEvent(BYTE virtualKey, BYTE scan, DWORD flags, ULONG_PTR extra) {
    keybd_event(virtualKey, scan, flags, extra);
    if (instance_ && !(flags & KEYEVENTF_KEYUP)) instance_->KeyPressed(virtualKey);
}

void Modules::KeyPressed(BYTE virtualKey) {
    if (virtualKey == VK_TAB) TurnToPage(page_ + 1);
    if (virtualKey == '0') TurnToPage(0);
}

void Modules::TurnToPage(int page) {
    page_ = page;
    for (const Module& m : modules_)
        if (m.entries.setPage) m.entries.setPage(page);
    printf("page %d\n", page);
    fflush(stdout);
}

void Modules::StrokeDown(HWND host, POINT at) {
    strokeActive_ = true;
    strokeOwner_ = nullptr;
    for (const Module& m : modules_) {
        const bool taken = m.entries.onTapDown && m.entries.onTapDown(host, at.x, at.y) == 1;
        // OnTapDown may run a modal loop in which the stroke ended.
        if (!strokeActive_) return;
        if (taken) {
            strokeOwner_ = &m;
            return;
        }
    }
}

void Modules::StrokeMove(HWND host, POINT at, const HostRect& rect) {
    if (strokeActive_ && strokeOwner_ && strokeOwner_->entries.onTapMove) strokeOwner_->entries.onTapMove(host, at.x, at.y, &rect);
}

void Modules::StrokeUp(HWND host, POINT at, const HostRect& rect) {
    if (!strokeActive_) return;
    const Module* owner = strokeOwner_;
    StrokeCancel();
    if (owner) {
        if (owner->entries.onTapUp) owner->entries.onTapUp(host, at.x, at.y, &rect);
        return;
    }
    for (const Module& m : modules_)
        if (m.entries.onTapUp && m.entries.onTapUp(host, at.x, at.y, &rect) == 1) return;
}

void Modules::StrokeCancel() {
    strokeActive_ = false;
    strokeOwner_ = nullptr;
}

}  // namespace win32host
