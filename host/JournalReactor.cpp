#include "host/JournalReactor.h"

#include "host/Console.h"

#include <cstdio>

namespace vlt::host {

JournalReactor::JournalReactor(Setup setup) : setup_(std::move(setup)) {
    input::setListener([this](const input::InputEvent&) {
        if (wakePending_) return;
        wakePending_ = true;
        setup_.wake();
    });
}

JournalReactor::~JournalReactor() { input::setListener(nullptr); }

std::string JournalReactor::describe(const input::InputEvent& event) {
    char line[48];
    if (event.kind == input::InputEvent::Kind::Beep) {
        snprintf(line, sizeof line, "beep 0x%x", event.beepType);
    } else {
        bool up = event.kind == input::InputEvent::Kind::KeyUp;
        snprintf(line, sizeof line, "key 0x%02x %s", unsigned(event.virtualKey), up ? "up" : "down");
    }
    return line;
}

void JournalReactor::react() {
    wakePending_ = false;
    std::vector<input::InputEvent> events = input::drain();
    if (setup_.printEvents)
        for (const auto& event : events) say(describe(event));
    for (const auto& event : events) {
        if (event.kind == input::InputEvent::Kind::Beep) setup_.beep();
        if (event.kind != input::InputEvent::Kind::KeyDown) continue;
        if (event.virtualKey == VK_TAB) setup_.turnToPage(setup_.page() + 1);
        if (event.virtualKey == '0') setup_.turnToPage(0);
    }
}

}  // namespace vlt::host
