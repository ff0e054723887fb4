#include "display/WindowBackend.h"

#include <dlfcn.h>

namespace vlt::display {
namespace {

// libvltwindow.so sits beside this library, in the build tree and once installed.
std::string windowLibraryPath() {
    Dl_info self{};
    if (!dladdr(reinterpret_cast<void*>(&openWindowBackend), &self) || !self.dli_fname) return "libvltwindow.so";
    std::string path = self.dli_fname;
    size_t slash = path.rfind('/');
    return (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + "libvltwindow.so";
}

}  // namespace

std::unique_ptr<DisplayBackend> openWindowBackend(const WindowSetup& setup, std::string& error) {
    // Never closed: the back-end's code runs until the process ends. Bound lazily: binding at
    // once would resolve every function of SDL and the forty libraries it pulls in (sound,
    // codecs, Wayland), most never called, before the first frame.
    void* library = dlopen(windowLibraryPath().c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!library) {
        error = dlerror();
        return nullptr;
    }
    auto open = reinterpret_cast<OpenWindowFunction>(dlsym(library, kOpenWindowSymbol));
    if (!open) {
        error = dlerror();
        return nullptr;
    }
    return std::unique_ptr<DisplayBackend>(open(setup, error));
}

}  // namespace vlt::display
