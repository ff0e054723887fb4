// The entry points a host looks up in a loaded module: one table for every host, whether it runs
// the modules on this platform or as Win32 DLLs. An entry the module does not export is null.
#pragma once

#include "plugin_api.h"

struct PluginEntryPoints {
    SetPlugFn setPlug;
    OnInitFn onInit;
    OnTermFn onTerm;
    OnPaintFn onPaint;
    OnTimerFn onTimer;
    OnTapDownFn onTapDown;
    OnTapMoveFn onTapMove;
    OnTapUpFn onTapUp;
    OnDeviceFn onDevice;
    SetPageFn setPage;
};

template <typename Fn>
Fn PluginEntryPoint(HMODULE module, const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

inline PluginEntryPoints FindPluginEntryPoints(HMODULE module) {
    return {PluginEntryPoint<SetPlugFn>(module, "SetPlug"),       PluginEntryPoint<OnInitFn>(module, "OnInit"),
            PluginEntryPoint<OnTermFn>(module, "OnTerm"),         PluginEntryPoint<OnPaintFn>(module, "OnPaint"),
            PluginEntryPoint<OnTimerFn>(module, "OnTimer"),       PluginEntryPoint<OnTapDownFn>(module, "OnTapDown"),
            PluginEntryPoint<OnTapMoveFn>(module, "OnTapMove"),   PluginEntryPoint<OnTapUpFn>(module, "OnTapUp"),
            PluginEntryPoint<OnDeviceFn>(module, "OnDevice"),     PluginEntryPoint<SetPageFn>(module, "SetPage")};
}
