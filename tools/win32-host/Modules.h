// The modules as veltrand-host loads and calls them: the same order, the same answers taken.
#pragma once

#include "PluginEntryPoints.h"

#include <string>
#include <vector>

namespace win32host {

struct Module {
    HMODULE handle = nullptr;
    PluginEntryPoints entries = {};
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
    // The storage cards changed.
    void Device(HWND host);

    // A stroke belongs to the first module that takes its down, as in veltrand-host.
    void StrokeDown(HWND host, POINT at);
    void StrokeMove(HWND host, POINT at, const HostRect& rect);
    void StrokeUp(HWND host, POINT at, const HostRect& rect);
    void StrokeCancel();

private:
    static void WINAPI ModuleKeyEvent(BYTE virtualKey, BYTE scan, DWORD flags, ULONG_PTR extra);
    // A key a module sends turns the page as veltrand-host's key journal does: Tab to the
    // next page, 0 to the first. Each turn is printed as "page N".
    void KeyPressed(BYTE virtualKey);
    void TurnToPage(int page);

    static Modules* instance_;
    std::vector<Module> modules_;
    int page_ = 0;
    bool strokeActive_ = false;
    const Module* strokeOwner_ = nullptr;
};

}  // namespace win32host
