#include "system/ModuleTable.h"

#include "disk/RegularFile.h"
#include "runtime/TextBuffer.h"
#include "runtime/Utf.h"

#include <dlfcn.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace vlt {
namespace {

std::vector<std::unique_ptr<LoadedModule>>& modules() {
    static std::vector<std::unique_ptr<LoadedModule>> list;
    return list;
}

// dlopen would block on a FIFO named as a module; a bare name is searched for by dlopen itself.
bool mayOpen(const std::string& path) {
    return path.find('/') == std::string::npos || disk::RegularFile(path).isOpen();
}

// Filled by the module's constructor while dlopen runs, claimed by LoadLibraryW right after.
struct PendingImage {
    std::span<const uint8_t> resources;
    DllMainProc dllMain = nullptr;
    bool present = false;
};
PendingImage pending;

std::vector<std::function<void(HINSTANCE)>>& unloadListeners() {
    static std::vector<std::function<void(HINSTANCE)>> list;
    return list;
}

HINSTANCE handleOf(LoadedModule* module) { return reinterpret_cast<HINSTANCE>(module); }

LoadedModule* findByDl(void* dl) {
    for (auto& m : modules())
        if (m->dlHandle == dl) return m.get();
    return nullptr;
}

}  // namespace

LoadedModule* moduleFromHandle(HINSTANCE instance) {
    for (auto& m : modules())
        if (handleOf(m.get()) == instance) return m.get();
    return nullptr;
}

void addModuleUnloadListener(std::function<void(HINSTANCE)> listener) {
    unloadListeners().push_back(std::move(listener));
}

}  // namespace vlt

using namespace vlt;

VLT_API void VltRegisterModuleImage(const void* resBegin, const void* resEnd, DllMainProc dllMain) {
    auto* begin = static_cast<const uint8_t*>(resBegin);
    auto* end = static_cast<const uint8_t*>(resEnd);
    pending = {std::span<const uint8_t>(begin, size_t(end - begin)), dllMain, true};
}

VLT_API HMODULE LoadLibraryW(LPCWSTR fileName) {
    if (!fileName || !*fileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::string path = toUtf8(utf16View(fileName));
    pending = {};
    void* dl = mayOpen(path) ? dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr;
    if (!dl) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    if (LoadedModule* known = findByDl(dl)) {
        ++known->loadCount;
        return handleOf(known);
    }
    auto module = std::make_unique<LoadedModule>();
    module->dlHandle = dl;
    module->path = path;
    module->loadCount = 1;
    if (pending.present) {
        module->resources = pending.resources;
        module->dllMain = pending.dllMain;
    }
    pending = {};
    LoadedModule* raw = module.get();
    modules().push_back(std::move(module));
    if (raw->dllMain) raw->dllMain(handleOf(raw), DLL_PROCESS_ATTACH, nullptr);
    return handleOf(raw);
}

VLT_API BOOL FreeLibrary(HMODULE handle) {
    LoadedModule* module = moduleFromHandle(handle);
    if (!module) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (--module->loadCount > 0) {
        dlclose(module->dlHandle);
        return TRUE;
    }
    if (module->dllMain) module->dllMain(handle, DLL_PROCESS_DETACH, nullptr);
    for (auto& listener : unloadListeners()) listener(handle);
    void* dl = module->dlHandle;
    auto& list = modules();
    std::erase_if(list, [&](auto& m) { return m.get() == module; });
    dlclose(dl);
    return TRUE;
}

VLT_API FARPROC GetProcAddress(HMODULE handle, const char* procName) {
    LoadedModule* module = moduleFromHandle(handle);
    if (!module || !procName) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    void* symbol = dlsym(module->dlHandle, procName);
    if (!symbol) SetLastError(ERROR_PROC_NOT_FOUND);
    return reinterpret_cast<FARPROC>(symbol);
}

VLT_API FARPROC GetProcAddressW(HMODULE handle, LPCWSTR procName) {
    return GetProcAddress(handle, toUtf8(utf16View(procName)).c_str());
}

VLT_API DWORD GetModuleFileNameW(HMODULE handle, LPWSTR fileName, DWORD size) {
    LoadedModule* module = moduleFromHandle(handle);
    if (!module) return 0;
    return DWORD(copyToBuffer(toUtf16(module->path), fileName, size));
}
