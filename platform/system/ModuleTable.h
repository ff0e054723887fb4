// The modules loaded into this process, and the resource image each one carries.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace vlt {

struct LoadedModule {
    void* dlHandle = nullptr;
    std::string path;
    std::span<const uint8_t> resources;  // the module's compiled .res image
    DllMainProc dllMain = nullptr;
    int loadCount = 0;
};

// The module an instance handle stands for, or null when it names none.
LoadedModule* moduleFromHandle(HINSTANCE instance);

// Called with each module's handle after its detach notice, before it leaves the process, so
// that what the platform keeps on a module's behalf can go with it.
void addModuleUnloadListener(std::function<void(HINSTANCE)> listener);

}  // namespace vlt
