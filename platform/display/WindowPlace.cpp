#include "display/WindowPlace.h"

#include "files/XdgBase.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace vlt::display {

std::string windowPlaceFile() { return files::xdgStateHome() + "/veltrand/window"; }

std::optional<WindowPlace> loadWindowPlace(const std::string& path) {
    std::ifstream in(path);
    std::string position, size;
    WindowPlace place;
    if (!(in >> position >> place.x >> place.y >> size >> place.width >> place.height)) return std::nullopt;
    if (position != "position" || size != "size" || place.width <= 0 || place.height <= 0) return std::nullopt;
    return place;
}

bool saveWindowPlace(const std::string& path, const WindowPlace& place) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    const std::string fresh = path + ".new-" + std::to_string(getpid());
    bool written = false;
    {
        std::ofstream out(fresh, std::ios::trunc);
        out << "position " << place.x << ' ' << place.y << "\nsize " << place.width << ' ' << place.height << '\n';
        written = bool(out.flush());
    }
    if (written && std::rename(fresh.c_str(), path.c_str()) == 0) return true;
    std::filesystem::remove(fresh, error);
    return false;
}

}  // namespace vlt::display
