// The modules loaded into this process, and the resource image each one carries.
#pragma once

#include <windows.h>

#include <cstdint>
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

}  // namespace vlt
