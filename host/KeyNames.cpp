#include "host/KeyNames.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace vlt::host {

std::optional<BYTE> virtualKeyNamed(const std::string& name) {
    static const std::map<std::string, BYTE> named = {
        {"tab", VK_TAB},     {"enter", VK_RETURN},  {"return", VK_RETURN}, {"escape", VK_ESCAPE},
        {"esc", VK_ESCAPE},  {"delete", VK_DELETE}, {"backspace", VK_BACK}, {"space", VK_SPACE},
        {"left", VK_LEFT},   {"right", VK_RIGHT},   {"up", VK_UP},          {"down", VK_DOWN},
        {"home", VK_HOME},   {"end", VK_END},       {"pageup", VK_PRIOR},   {"pagedown", VK_NEXT},
        {"f2", VK_F2},       {"f4", VK_F4},         {"shift", VK_SHIFT},    {"alt", VK_MENU},
    };
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return BYTE(std::toupper(static_cast<unsigned char>(name[0])));
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    auto it = named.find(lower);
    if (it == named.end()) return std::nullopt;
    return it->second;
}

}  // namespace vlt::host
