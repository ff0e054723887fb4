// One loaded module and the entry points it exports (null where it exports none).
#pragma once

#include "PluginEntryPoints.h"

#include <memory>
#include <string>

namespace vlt::host {

class Plugin {
public:
    // Loads the module and checks that SetPlug answers the interface number; on refusal
    // returns null and says why in `reason`.
    static std::unique_ptr<Plugin> load(const std::string& path, std::string& reason);
    ~Plugin();
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    const std::string& path() const { return path_; }

    void init(int level) const;
    void term() const;
    void paint(HDC dc, const HostRect& rect) const;
    void timer(HWND host) const;
    bool tapDown(HWND host, POINT at) const;
    bool tapMove(HWND host, POINT at, const HostRect& rect) const;
    bool tapUp(HWND host, POINT at, const HostRect& rect) const;
    void device(HWND host) const;
    void setPage(int page) const;

private:
    Plugin(std::string path, HMODULE module);

    std::string path_;
    HMODULE module_;
    PluginEntryPoints entries_;
};

}  // namespace vlt::host
