#include "user/WindowSystem.h"

#include "runtime/Utf.h"
#include "user/MessageLoop.h"
#include "user/WindowTree.h"

#include <cstdio>

namespace vlt::user {
namespace {

std::string quoted(std::u16string_view text) {
    std::string out = "\"";
    for (char c : toUtf8(text)) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') out += "\\n";
        else out += c;
    }
    return out + "\"";
}

WindowStateDescriber stateDescriber = nullptr;

std::string stateOf(Window& window) {
    std::string state = stateDescriber ? stateDescriber(window.handle(), window.windowClass().name) : std::string();
    return state.empty() ? state : " state=\"" + state + "\"";
}

std::string describe(Window& window) {
    POINT origin = window.windowScreenOrigin();
    char numbers[160];
    snprintf(numbers, sizeof numbers, " rect=%ld,%ld,%ld,%ld style=0x%08x visible=%d", long(origin.x), long(origin.y),
             long(origin.x + window.width()), long(origin.y + window.height()), unsigned(window.style),
             window.visible() ? 1 : 0);
    return "class=" + quoted(window.windowClass().name) + " id=" + std::to_string(long(window.id)) +
           " text=" + quoted(window.text) + numbers + stateOf(window);
}

}  // namespace

void setWindowStateDescriber(WindowStateDescriber describer) { stateDescriber = describer; }

int liveWindowCount() { return windowTree().liveCount(); }

std::string windowTreeText() {
    std::string text;
    windowTree().forEach([&](Window& window) {
        int depth = 0;
        for (Window* p = window.parent; p; p = p->parent) ++depth;
        text += std::string(size_t(depth) * 2, ' ') + describe(window) + "\n";
    });
    return text;
}

void letTimePass(uint64_t ms) { messageLoop().letTimePass(ms); }

}  // namespace vlt::user
