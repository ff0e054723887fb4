#include "user/MessageLoop.h"

#include "display/Display.h"
#include "system/ClockSource.h"
#include "user/Desktop.h"
#include "user/InputRouter.h"
#include "user/MessageQueue.h"
#include "user/PaintScheduler.h"
#include "user/TimerTable.h"

#include <algorithm>

namespace vlt::user {

std::optional<MSG> MessageLoop::next(const MessageFilter& filter, bool remove) {
    if (auto posted = messageQueue().take(filter, remove)) {
        if (remove && posted->keys) inputRouter().makeCurrent(*posted->keys);
        return posted->msg;
    }
    if (auto quit = messageQueue().takeQuit(remove)) return quit;
    if (Window* window = paintScheduler().nextToPaint(filter)) {
        MSG paint{};
        paint.hwnd = window->handle();
        paint.message = WM_PAINT;
        return paint;
    }
    return timerTable().takeDue(filter, clock::nowMs(), remove);
}

MSG MessageLoop::waitForMessage(const MessageFilter& filter) {
    connectDisplay();
    for (;;) {
        if (auto msg = next(filter, true)) return *msg;
        sleepUntilWork();
    }
}

void MessageLoop::pollDisplay() {
    connectDisplay();
    display::backend().wait(0, false);
}

void MessageLoop::letTimePass(uint64_t ms) { timeTarget_ = clock::nowMs() + ms; }

void MessageLoop::connectDisplay() {
    if (connected_) return;
    connected_ = true;
    display::backend().setEventSink([](const display::DeviceEvent& event) { inputRouter().deliver(event); });
}

// Between steps, every few milliseconds of real time, the watched descriptors get their turn,
// so that a signal is honoured in the middle of a long `advance`.
void MessageLoop::stepVirtualTime() {
    const auto realNow = std::chrono::steady_clock::now();
    if (realNow - lastLook_ >= std::chrono::milliseconds(5)) {
        lastLook_ = realNow;
        display::backend().wait(0, false);
    }
    uint64_t now = clock::nowMs();
    uint64_t step = std::min(timerTable().nextDueMs().value_or(*timeTarget_), *timeTarget_);
    if (step > now) clock::advanceMs(step - now);
    if (step >= *timeTarget_) timeTarget_.reset();
}

void MessageLoop::sleepUntilWork() {
    display::DisplayBackend& backend = display::backend();
    if (desktop().changed() && !backend.isHeadless()) backend.present(desktop().compose());
    if (timeTarget_ && clock::nowMs() >= *timeTarget_) timeTarget_.reset();
    if (clock::isVirtual()) {
        // Virtual time stands still unless a script lets it pass.
        if (timeTarget_) stepVirtualTime();
        else backend.wait(std::nullopt, true);
        return;
    }
    std::optional<uint64_t> deadline = timerTable().nextDueMs();
    if (timeTarget_) deadline = std::min(deadline.value_or(*timeTarget_), *timeTarget_);
    std::optional<uint64_t> timeout;
    if (deadline) timeout = *deadline > clock::nowMs() ? *deadline - clock::nowMs() : 0;
    backend.wait(timeout, !timeTarget_);
}

MessageLoop& messageLoop() {
    static MessageLoop loop;
    return loop;
}

}  // namespace vlt::user
