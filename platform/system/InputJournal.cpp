#include "system/InputJournal.h"

#include <utility>

namespace vlt::input {
namespace {

std::vector<InputEvent> pending;
std::function<void(const InputEvent&)> onRecord;

void record(const InputEvent& event) {
    pending.push_back(event);
    if (onRecord) onRecord(event);
}

}  // namespace

std::vector<InputEvent> drain() { return std::exchange(pending, {}); }

void setListener(std::function<void(const InputEvent&)> listener) { onRecord = std::move(listener); }

}  // namespace vlt::input

using vlt::input::InputEvent;

VLT_API void keybd_event(BYTE vk, BYTE scan, DWORD flags, ULONG_PTR extraInfo) {
    InputEvent event;
    event.kind = flags & KEYEVENTF_KEYUP ? InputEvent::Kind::KeyUp : InputEvent::Kind::KeyDown;
    event.virtualKey = vk;
    event.scanCode = scan;
    event.flags = flags;
    event.extraInfo = extraInfo;
    vlt::input::record(event);
}

VLT_API BOOL MessageBeep(UINT type) {
    InputEvent event;
    event.kind = InputEvent::Kind::Beep;
    event.beepType = type;
    vlt::input::record(event);
    return TRUE;
}
