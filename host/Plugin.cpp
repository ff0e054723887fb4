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
    auto setPlug = PluginEntryPoint<SetPlugFn>(module, "SetPlug");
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
      entries_(FindPluginEntryPoints(module)) {}

Plugin::~Plugin() { FreeLibrary(module_); }

void Plugin::init(int level) const {
    if (entries_.onInit) entries_.onInit(level);
}

void Plugin::term() const {
    if (entries_.onTerm) entries_.onTerm();
}

void Plugin::paint(HDC dc, const HostRect& rect) const {
    if (entries_.onPaint) entries_.onPaint(0, dc, &rect);
}

void Plugin::timer(HWND host) const {
    if (entries_.onTimer) entries_.onTimer(host, 1);
}

bool Plugin::tapDown(HWND host, POINT at) const { return entries_.onTapDown && entries_.onTapDown(host, at.x, at.y) == 1; }

bool Plugin::tapMove(HWND host, POINT at, const HostRect& rect) const {
    return entries_.onTapMove && entries_.onTapMove(host, at.x, at.y, &rect) == 1;
}

bool Plugin::tapUp(HWND host, POINT at, const HostRect& rect) const {
    return entries_.onTapUp && entries_.onTapUp(host, at.x, at.y, &rect) == 1;
}

void Plugin::device(HWND host) const {
    if (entries_.onDevice) entries_.onDevice(host);
}

void Plugin::setPage(int page) const {
    if (entries_.setPage) entries_.setPage(page);
}

}  // namespace vlt::host
