#include "ImportPatch.h"

namespace win32host {
namespace {

template <typename T>
T* at(HMODULE module, DWORD offset) {
    return reinterpret_cast<T*>(reinterpret_cast<BYTE*>(module) + offset);
}

bool patchThunks(HMODULE module, const IMAGE_IMPORT_DESCRIPTOR& import, const char* function, void* replacement) {
    auto* names = at<IMAGE_THUNK_DATA>(module, import.OriginalFirstThunk);
    auto* slots = at<IMAGE_THUNK_DATA>(module, import.FirstThunk);
    for (; names->u1.AddressOfData; ++names, ++slots) {
        if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
        auto* byName = at<IMAGE_IMPORT_BY_NAME>(module, DWORD(names->u1.AddressOfData));
        if (lstrcmpA(reinterpret_cast<const char*>(byName->Name), function) != 0) continue;
        DWORD old;
        VirtualProtect(&slots->u1.Function, sizeof(slots->u1.Function), PAGE_READWRITE, &old);
        slots->u1.Function = ULONG_PTR(replacement);
        VirtualProtect(&slots->u1.Function, sizeof(slots->u1.Function), old, &old);
        return true;
    }
    return false;
}

}  // namespace

bool PatchImport(HMODULE module, const char* dll, const char* function, void* replacement) {
    auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(module);
    auto* nt = at<IMAGE_NT_HEADERS>(module, DWORD(dos->e_lfanew));
    const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!directory.VirtualAddress) return false;
    bool patched = false;
    for (auto* import = at<IMAGE_IMPORT_DESCRIPTOR>(module, directory.VirtualAddress); import->Name; ++import) {
        if (lstrcmpiA(at<char>(module, import->Name), dll) != 0) continue;
        patched |= patchThunks(module, *import, function, replacement);
    }
    return patched;
}

}  // namespace win32host
