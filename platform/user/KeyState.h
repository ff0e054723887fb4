// Which keys are down at one moment of the input.
#pragma once

#include <windows.h>

#include <bitset>

namespace vlt::user {

class KeyState {
public:
    void press(BYTE key) { down_.set(key); }
    void release(BYTE key) { down_.reset(key); }
    bool isDown(BYTE key) const { return down_.test(key); }

private:
    std::bitset<256> down_;
};

}  // namespace vlt::user
