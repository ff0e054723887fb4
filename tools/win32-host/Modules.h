// The modules as veltrand-host loads and calls them: the same order, the same answers taken.
#pragma once

#include "plugin_api.h"

#include <string>
#include <vector>

namespace win32host {

struct Module {
    HMODULE handle = nullptr;
    OnInitFn onInit = nullptr;
    OnTermFn onTerm = nullptr;
    OnPaintFn onPaint = nullptr;
    OnTimerFn onTimer = nullptr;
    OnTapDownFn onTapDown = nullptr;
    OnTapMoveFn onTapMove = nullptr;
    OnTapUpFn onTapUp = nullptr;
    OnDeviceFn onDevice = nullptr;
    SetPageFn setPage = nullptr;
};

class Modules {
public:
    // Loads each DLL whose SetPlug answers the interface number; says why one is refused.
    void Load(const std::vector<std::wstring>& paths);
    const std::vector<Module>& All() const { return modules_; }
    void Init(int level);
    void Term();
    void Paint(HDC dc, const HostRect& rect);
    void Tick(HWND host);
    void SetPage(int page);

    // A stroke belongs to the first module that takes its down, as in veltrand-host.
    void StrokeDown(HWND host, POINT at);
    void StrokeMove(HWND host, POINT at, const HostRect& rect);
    void StrokeUp(HWND host, POINT at, const HostRect& rect);
    void StrokeCancel();

private:
    std::vector<Module> modules_;
    bool strokeActive_ = false;
    const Module* strokeOwner_ = nullptr;
};

}  // namespace win32host
