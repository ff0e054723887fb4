// The device's keyboard input queue and its sound output, as one ordered journal: what modules
// inject with keybd_event and MessageBeep, the host reacts to and tests read back.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

namespace vlt::input {

struct InputEvent {
    enum class Kind { KeyDown, KeyUp, Beep };
    Kind kind = Kind::KeyDown;
    BYTE virtualKey = 0;
    BYTE scanCode = 0;
    DWORD flags = 0;
    ULONG_PTR extraInfo = 0;
    UINT beepType = 0;
};

// Takes every event recorded since the last call, oldest first.
std::vector<InputEvent> drain();
// Called for every event as it is recorded (the display back-end uses it to wake its loop).
void setListener(std::function<void(const InputEvent&)> listener);

}  // namespace vlt::input
