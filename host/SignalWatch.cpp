#include "host/SignalWatch.h"

#include "display/Display.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace vlt::host {
namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int) {
    int saved = errno;
    char byte = 1;
    [[maybe_unused]] ssize_t n = write(signalPipe[1], &byte, 1);
    errno = saved;
}

void setHandler(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

SignalWatch::SignalWatch(std::function<void()> handler) : onSignal_(std::move(handler)) {
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    display::backend().watch(signalPipe[0], POLLIN, [this] {
        char buffer[16];
        while (read(signalPipe[0], buffer, sizeof buffer) > 0) {
        }
        onSignal_();
    });
    setHandler(&onSignal);
}

SignalWatch::~SignalWatch() {
    if (signalPipe[0] < 0) return;
    setHandler(SIG_DFL);
    display::backend().unwatch(signalPipe[0]);
    close(signalPipe[0]);
    close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

}  // namespace vlt::host
