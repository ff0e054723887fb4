// Commands that reach the message loop the way input does (a script), so they keep running while
// a modal loop is open. The back-end runs one whenever the loop has nothing else to do.
#pragma once

namespace vlt::display {

class CommandSource {
public:
    virtual ~CommandSource() = default;
    // A descriptor to wait on until more commands can be read, or -1 when none is needed.
    virtual int fd() const { return -1; }
    virtual void onReadable() {}
    virtual bool hasCommand() const = 0;
    virtual void runNext() = 0;
};

}  // namespace vlt::display
