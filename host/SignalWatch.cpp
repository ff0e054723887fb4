#include "host/SignalWatch.h"

#include "display/Display.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>

namespace vlt::host {
namespace {

constexpr int kEndingSignals[] = {SIGHUP, SIGINT, SIGTERM};

int signalPipe[2] = {-1, -1};
volatile sig_atomic_t firstSignal = 0;

void setHandler(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

// Dies of the signal itself, so that whoever waits for the host sees what ended it.
[[noreturn]] void endNow(int signal) {
    setHandler(signal, SIG_DFL);
    sigset_t unblocked;
    sigemptyset(&unblocked);
    sigaddset(&unblocked, signal);
    sigprocmask(SIG_UNBLOCK, &unblocked, nullptr);
    raise(signal);
    _exit(128 + signal);
}

// ITIMER_PROF counts the process's own CPU time: a starved host does not use up its patience.
void setPatience(unsigned cpuSeconds, unsigned wallSeconds) {
    itimerval cpu{};
    cpu.it_value.tv_sec = cpuSeconds;
    setitimer(ITIMER_PROF, &cpu, nullptr);
    alarm(wallSeconds);
}

void onEndingSignal(int signal) {
    if (firstSignal) endNow(signal);
    firstSignal = signal;
    setPatience(SignalWatch::kPatienceCpuSeconds, SignalWatch::kPatienceWallSeconds);
    int saved = errno;
    char byte = 1;
    [[maybe_unused]] ssize_t n = write(signalPipe[1], &byte, 1);
    errno = saved;
}

void onPatienceOver(int) { endNow(firstSignal); }

void setHandlers(void (*ending)(int), void (*patience)(int)) {
    for (int signal : kEndingSignals) setHandler(signal, ending);
    setHandler(SIGPROF, patience);
    setHandler(SIGALRM, patience);
}

}  // namespace

SignalWatch::SignalWatch(std::function<void()> handler) : onSignal_(std::move(handler)) {
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    firstSignal = 0;
    display::backend().watch(signalPipe[0], POLLIN, [this] { answer(); });
    setHandlers(&onEndingSignal, &onPatienceOver);
}

SignalWatch::~SignalWatch() {
    if (signalPipe[0] < 0) return;
    setPatience(0, 0);
    setHandlers(SIG_DFL, SIG_DFL);
    display::backend().unwatch(signalPipe[0]);
    close(signalPipe[0]);
    close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void SignalWatch::answer() {
    setPatience(0, 0);
    char buffer[16];
    while (read(signalPipe[0], buffer, sizeof buffer) > 0) {
    }
    onSignal_();
}

}  // namespace vlt::host
