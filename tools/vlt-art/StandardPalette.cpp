#include "StandardPalette.h"

#include <array>
#include <utility>

namespace vlt::art {

namespace {

constexpr std::array<std::pair<std::string_view, uint32_t>, 16> kNamedColors{{
    {"black", 0xFF000000}, {"maroon", 0xFF800000}, {"green", 0xFF008000}, {"olive", 0xFF808000},
    {"navy", 0xFF000080},  {"purple", 0xFF800080}, {"teal", 0xFF008080},  {"silver", 0xFFC0C0C0},
    {"grey", 0xFF808080},  {"red", 0xFFFF0000},    {"lime", 0xFF00FF00},  {"yellow", 0xFFFFFF00},
    {"blue", 0xFF0000FF},  {"fuchsia", 0xFFFF00FF}, {"aqua", 0xFF00FFFF}, {"white", 0xFFFFFFFF},
}};

}  // namespace

const std::vector<uint32_t>& standardPalette() {
    static const std::vector<uint32_t> palette = [] {
        std::vector<uint32_t> colors;
        for (const auto& named : kNamedColors) colors.push_back(named.second);
        return colors;
    }();
    return palette;
}

std::optional<uint32_t> standardColorNamed(std::string_view name) {
    for (const auto& named : kNamedColors) {
        if (named.first == name) return named.second;
    }
    return std::nullopt;
}

}  // namespace vlt::art
