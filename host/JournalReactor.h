// The host's side of the device input queue: Tab turns to the next page, the digit 0 to page 0;
// headless runs print every key and beep so a script's effect can be read.
#pragma once

#include "system/InputJournal.h"

#include <functional>
#include <string>

namespace vlt::host {

class JournalReactor {
public:
    struct Setup {
        bool printEvents;
        std::function<void()> wake;  // asks the loop to call react() soon
        std::function<int()> page;
        std::function<void(int)> turnToPage;
        std::function<void()> beep;
    };

    explicit JournalReactor(Setup setup);
    ~JournalReactor();

    // Prints what was recorded, then acts on it.
    void react();

    static std::string describe(const input::InputEvent& event);

private:
    Setup setup_;
    bool wakePending_ = false;
};

}  // namespace vlt::host
