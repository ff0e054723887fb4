// Where the window was and how large, kept across runs in a small file, so it opens again as the
// person left it.
#pragma once

#include <optional>
#include <string>

namespace vlt::display {

struct WindowPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowPlace&) const = default;
};

// $XDG_STATE_HOME/veltrand/window
std::string windowPlaceFile();
// Nothing when the file is missing or not whole.
std::optional<WindowPlace> loadWindowPlace(const std::string& path);
// Writes a new file beside the old one and renames it over, so a reader never sees half of it.
bool saveWindowPlace(const std::string& path, const WindowPlace& place);

}  // namespace vlt::display
