#include "host/Plugin.h"

#include "disk/RegularFile.h"
#include "runtime/Utf.h"

#include <dlfcn.h>
#include <unistd.h>

namespace vlt::host {
namespace {

// A module is a file the user named: a bare name is in the current folder, never one the
// loader would search for a library of that name.
std::string asFilePath(const std::string& path) { return path.find('/') == std::string::npos ? "./" + path : path; }

// dlopen would block on a FIFO and cannot say why a device or folder fails.
bool isRegularFile(const std::string& file, std::string& reason) {
    const int fd = disk::openRegularFile(file, reason);
    if (fd < 0) return false;
    close(fd);
    return true;
}

}  // namespace

std::unique_ptr<Plugin> Plugin::load(const std::string& path, std::string& reason) {
    const std::string file = asFilePath(path);
    if (!isRegularFile(file, reason)) return nullptr;
    dlerror();  // an earlier module's missing entry point must not explain this one
    HMODULE module = LoadLibraryW(toUtf16(file).c_str());
    if (!module) {
        const char* why = dlerror();
        reason = std::string("not a loadable module (") + (why ? why : "unknown error") + ")";
        return nullptr;
    }
    auto setPlug = reinterpret_cast<SetPlugFn>(GetProcAddress(module, "SetPlug"));
    int answer = setPlug ? setPlug() : 0;
    if (answer != kPluginInterfaceVersion) {
        reason = setPlug ? "SetPlug answered " + std::to_string(answer) + ", not " + std::to_string(kPluginInterfaceVersion)
                         : "it exports no SetPlug";
        FreeLibrary(module);
        return nullptr;
    }
    return std::unique_ptr<Plugin>(new Plugin(path, module));
}

Plugin::Plugin(std::string path, HMODULE module)
    : path_(std::move(path)),
      module_(module),
      onInit_(entry<OnInitFn>("OnInit")),
      onTerm_(entry<OnTermFn>("OnTerm")),
      onPaint_(entry<OnPaintFn>("OnPaint")),
      onTimer_(entry<OnTimerFn>("OnTimer")),
      onTapDown_(entry<OnTapDownFn>("OnTapDown")),
      onTapMove_(entry<OnTapMoveFn>("OnTapMove")),
      onTapUp_(entry<OnTapUpFn>("OnTapUp")),
      onDevice_(entry<OnDeviceFn>("OnDevice")),
      setPage_(entry<SetPageFn>("SetPage")) {}

Plugin::~Plugin() { FreeLibrary(module_); }

void Plugin::init(int level) const {
    if (onInit_) onInit_(level);
}

void Plugin::term() const {
    if (onTerm_) onTerm_();
}

void Plugin::paint(HDC dc, const HostRect& rect) const {
    if (onPaint_) onPaint_(0, dc, &rect);
}

void Plugin::timer(HWND host) const {
    if (onTimer_) onTimer_(host, 1);
}

bool Plugin::tapDown(HWND host, POINT at) const { return onTapDown_ && onTapDown_(host, at.x, at.y) == 1; }

bool Plugin::tapMove(HWND host, POINT at, const HostRect& rect) const {
    return onTapMove_ && onTapMove_(host, at.x, at.y, &rect) == 1;
}

bool Plugin::tapUp(HWND host, POINT at, const HostRect& rect) const {
    return onTapUp_ && onTapUp_(host, at.x, at.y, &rect) == 1;
}

void Plugin::device(HWND host) const {
    if (onDevice_) onDevice_(host);
}

void Plugin::setPage(int page) const {
    if (setPage_) setPage_(page);
}

}  // namespace vlt::host
