// The list of images of an icon: the directory of a .ico file or an RT_GROUP_ICON resource.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vlt::resources {

struct IconEntry {
    int width = 0;
    int height = 0;
    int bitCount = 0;
    std::span<const uint8_t> data;  // .ico files: the image bytes
    uint16_t resourceId = 0;        // group resources: the RT_ICON holding the image
};

// Null when the directory is malformed or (in a file) an image lies outside the file.
std::optional<std::vector<IconEntry>> parseIcoFile(std::span<const uint8_t> file);
std::optional<std::vector<IconEntry>> parseGroupIcon(std::span<const uint8_t> group);

// The index of the image closest in size to cx x cy, the deeper one among equals.
size_t closestIconEntry(const std::vector<IconEntry>& entries, int cx, int cy);

// The size icons load at when the caller names none.
inline constexpr int kDefaultIconSide = 32;

// The image an icon load takes: with no size asked (0 x 0), the only image or the one closest to
// the default size; otherwise the closest, a missing side taken from the other.
size_t chooseIconEntry(const std::vector<IconEntry>& entries, int cx, int cy);

}  // namespace vlt::resources
