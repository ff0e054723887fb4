// Where the message loop sleeps and where the screen goes: a memory screen (headless) or a
// window. The loop asks it to wait until input, a watched descriptor, a script command or a
// timeout; it never spins.
#pragma once

#include "display/CommandSource.h"
#include "display/DeviceEvent.h"
#include "display/ScreenImage.h"

#include <poll.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace vlt::display {

enum class CursorShape { Arrow, Wait };

// Why the window asks the program to end: the window manager's close (the close button,
// Alt+F4), or the connection to the display is gone. DisplayLost comes from inside the window
// system's library, which cannot carry on: its handler ends the process (it may run the message
// loop first; the display is no longer touched), else the back-end exits with status 1.
enum class EndRequest { Close, DisplayLost };

class DisplayBackend {
public:
    using EventSink = std::function<void(const DeviceEvent&)>;
    using EndHandler = std::function<void(EndRequest)>;

    DisplayBackend() = default;
    virtual ~DisplayBackend() = default;
    DisplayBackend(const DisplayBackend&) = delete;
    DisplayBackend& operator=(const DisplayBackend&) = delete;

    // Keeps the sink, command source and watches of the back-end this one replaces.
    void takeOver(DisplayBackend& previous);

    void setEventSink(EventSink sink) { sink_ = std::move(sink); }
    void setCommandSource(CommandSource* source) { commands_ = source; }
    // Without a handler an end request reaches the device as a close of its main window.
    void setEndHandler(EndHandler handler) { end_ = std::move(handler); }
    void watch(int fd, short events, std::function<void()> onReady);
    void unwatch(int fd);

    // Sleeps until something happens or `timeoutMs` passes (forever without one). Runs one
    // script command when `commandsAllowed` and one is ready.
    void wait(std::optional<uint64_t> timeoutMs, bool commandsAllowed);

    // Input as if a person made it; scripts use this.
    void inject(const DeviceEvent& event);

    // How many times a wait has slept and woken up.
    uint64_t wakeUps() const { return wakeUps_; }

    virtual bool isHeadless() const = 0;
    virtual void present(const ScreenImage& screen) = 0;
    virtual void setCursor(CursorShape shape) = 0;
    virtual void beep() = 0;

protected:
    // Blocks until one of `fds` is ready, an own event arrives or the timeout (-1: none) passes.
    virtual void block(std::vector<pollfd>& fds, int timeoutMs) = 0;
    void requestEnd(EndRequest why);

private:
    struct Watch {
        int fd;
        short events;
        std::function<void()> onReady;
    };

    std::vector<pollfd> descriptors(bool commandsAllowed) const;
    void dispatchReady(const std::vector<pollfd>& fds);

    EventSink sink_;
    EndHandler end_;
    CommandSource* commands_ = nullptr;
    std::vector<Watch> watches_;
    uint64_t wakeUps_ = 0;
};

}  // namespace vlt::display
