#include "support/XSession.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <arpa/inet.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace bench {
namespace {

using namespace std::chrono;

std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

int waitExit(pid_t pid, milliseconds timeout) {
    auto end = steady_clock::now() + timeout;
    int status = 0;
    while (steady_clock::now() < end) {
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(milliseconds(5));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

// "key:   1234 kB" lines of a /proc file.
double kilobytesOf(const std::string& file, const std::string& key) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1));
    return -1;
}

int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

// A settled picture is looked at this long before a second ends (clocks redraw just after a
// second begins) and must have stood this long.
constexpr auto kBeforeSecondEnds = milliseconds(20);
constexpr auto kUnchanged = milliseconds(500);

}  // namespace

std::optional<Usage> usageOf(pid_t pid) {
    std::string base = "/proc/" + std::to_string(pid) + "/task";
    DIR* tasks = opendir(base.c_str());
    if (!tasks) return std::nullopt;
    Usage usage;
    while (dirent* task = readdir(tasks)) {
        if (task->d_name[0] == '.') continue;
        std::string folder = base + "/" + task->d_name;
        uint64_t runNs = 0;
        std::ifstream(folder + "/schedstat") >> runNs;
        usage.cpuSeconds += double(runNs) / 1e9;
        usage.switches += uint64_t(kilobytesOf(folder + "/status", "voluntary_ctxt_switches")) +
                          uint64_t(kilobytesOf(folder + "/status", "nonvoluntary_ctxt_switches"));
    }
    closedir(tasks);
    return usage;
}

std::vector<uint64_t> wakeUpsUntil(const std::vector<pid_t>& pids, std::chrono::steady_clock::time_point until,
                                   std::chrono::milliseconds period) {
    std::vector<uint64_t> wakeUps(pids.size(), 0), last(pids.size(), 0);
    std::vector<bool> switchedLastLook(pids.size(), false);
    for (size_t i = 0; i < pids.size(); ++i)
        if (auto usage = usageOf(pids[i])) last[i] = usage->switches;
    while (std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(period);
        for (size_t i = 0; i < pids.size(); ++i) {
            auto usage = usageOf(pids[i]);
            bool switched = usage && usage->switches != last[i];
            if (switched && !switchedLastLook[i]) ++wakeUps[i];
            if (usage) last[i] = usage->switches;
            switchedLastLook[i] = switched;
        }
    }
    return wakeUps;
}

std::optional<Memory> memoryOf(pid_t pid) {
    std::string file = "/proc/" + std::to_string(pid) + "/smaps_rollup";
    double rss = kilobytesOf(file, "Rss"), pss = kilobytesOf(file, "Pss");
    if (rss < 0 || pss < 0) return std::nullopt;
    return Memory{rss / 1024, pss / 1024};
}

XServer::XServer(const std::string& screenSize) {
    int ready[2];
    if (pipe(ready) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ready[1], 3);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = {"Xvfb", "-displayfd", "3", "-screen", "0", screenSize + "x24", "-nolisten", "tcp", "-br"};
    std::vector<char*> argp = pointers(args);
    if (posix_spawnp(&server_, "Xvfb", &actions, nullptr, argp.data(), environ) != 0) server_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(ready[1]);
    // The server writes its display number and then a newline; closing early would kill it.
    std::string number;
    for (char c; server_ > 0 && read(ready[0], &c, 1) == 1 && c != '\n';) number += c;
    close(ready[0]);
    if (number.empty()) return;
    name_ = ":" + number;
    XSetErrorHandler(&ignoreXErrors);
    display_ = XOpenDisplay(name_.c_str());
}

XServer::~XServer() { kill(); }

void XServer::kill() {
    if (display_) XCloseDisplay(display_);
    display_ = nullptr;
    if (server_ > 0) {
        ::kill(server_, SIGTERM);
        waitExit(server_, seconds(5));
    }
    server_ = -1;
}

Window XServer::findWindow(const std::string& title) { return findWindowUnder(DefaultRootWindow(display_), title); }

Window XServer::findWindowUnder(Window top, const std::string& title) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, top, &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        XWindowAttributes attributes;
        if (XFetchName(display_, children[i], &name) && name && title == name &&
            XGetWindowAttributes(display_, children[i], &attributes) && attributes.map_state == IsViewable)
            found = children[i];
        if (name) XFree(name);
        if (!found) found = findWindowUnder(children[i], title);
    }
    if (children) XFree(children);
    return found;
}

std::vector<uint32_t> XServer::grab(Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes)) return {};
    XImage* image = XGetImage(display_, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height),
                              AllPlanes, ZPixmap);
    if (!image) return {};
    std::vector<uint32_t> pixels;
    pixels.reserve(size_t(image->width) * size_t(image->height));
    // Read in place where the server's layout is ours: XGetPixel would make a poll slower than a frame.
    bool direct = image->bits_per_pixel == 32 && image->byte_order == (htonl(1) == 1 ? MSBFirst : LSBFirst);
    for (int y = 0; y < image->height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(image->data + ptrdiff_t(y) * image->bytes_per_line);
        for (int x = 0; x < image->width; ++x)
            pixels.push_back((direct ? row[x] : uint32_t(XGetPixel(image, x, y))) & 0xFFFFFF);
    }
    XDestroyImage(image);
    return pixels;
}

bool XServer::click(Window window, int x, int y) {
    Window child = 0;
    int rootX = 0, rootY = 0;
    if (!XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &rootX, &rootY, &child)) return false;
    // A person's click: the pointer arrives, then the button goes down and up a moment later.
    bool sent = XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime) &&
                XTestFakeButtonEvent(display_, 1, True, 30) && XTestFakeButtonEvent(display_, 1, False, 30);
    XSync(display_, False);
    return sent;
}

bool XServer::pressKey(const std::string& keysymName) {
    KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keysymName.c_str()));
    bool sent = code && XTestFakeKeyEvent(display_, code, True, CurrentTime) && XTestFakeKeyEvent(display_, code, False, 30);
    XSync(display_, False);
    return sent;
}

std::optional<double> firstFrame(XServer& x, const std::string& title, uint32_t colour, Clock::time_point started,
                                 milliseconds timeout) {
    while (Clock::now() - started < timeout) {
        if (Window window = x.findWindow(title)) {
            std::vector<uint32_t> pixels = x.grab(window);
            if (std::find(pixels.begin(), pixels.end(), colour) != pixels.end())
                return duration<double>(Clock::now() - started).count();
        }
        std::this_thread::sleep_for(milliseconds(1));
    }
    return std::nullopt;
}

Clock::time_point waitForQuietSecond() {
    constexpr auto kAwayFromMinute = seconds(3);
    auto next = time_point_cast<seconds>(Clock::now()) + seconds(1);
    auto intoMinute = next - time_point_cast<minutes>(next);
    if (intoMinute < kAwayFromMinute || intoMinute > minutes(1) - kAwayFromMinute)
        next = time_point_cast<minutes>(next + kAwayFromMinute) + kAwayFromMinute;
    std::this_thread::sleep_until(next);
    return next;
}

std::optional<double> settledFrame(XServer& x, const std::string& title, Clock::time_point started,
                                   milliseconds timeout) {
    struct Shown {
        Clock::time_point at;
        std::vector<uint32_t> pixels;
    };
    std::vector<Shown> changes;
    Window window = 0;
    auto secondEnds = [](Clock::time_point t) { return time_point_cast<seconds>(t) + seconds(1) - kBeforeSecondEnds; };
    auto nextLook = secondEnds(started);
    while (Clock::now() - started < timeout) {
        if (!window) window = x.findWindow(title);
        if (window) {
            std::vector<uint32_t> pixels = x.grab(window);
            auto now = Clock::now();
            if (!pixels.empty() && (changes.empty() || changes.back().pixels != pixels))
                changes.push_back({now, std::move(pixels)});
            if (now >= nextLook) {
                if (!changes.empty() && now - changes.back().at >= kUnchanged) {
                    auto first = std::find_if(changes.begin(), changes.end(),
                                              [&](const Shown& s) { return s.pixels == changes.back().pixels; });
                    return duration<double>(first->at - started).count();
                }
                nextLook = secondEnds(now + kBeforeSecondEnds);
            }
        }
        std::this_thread::sleep_for(milliseconds(1));
    }
    return std::nullopt;
}

std::vector<std::optional<double>> minuteLags(const std::vector<Watched>& windows) {
    auto minute = time_point_cast<minutes>(Clock::now()) + minutes(1);
    std::this_thread::sleep_until(minute - milliseconds(30));
    std::vector<std::vector<uint32_t>> before;
    for (const Watched& w : windows) before.push_back(w.x->grab(w.window));
    std::vector<std::optional<double>> lags(windows.size());
    std::vector<bool> changed(windows.size(), false);
    while (Clock::now() < minute + seconds(1) && std::count(changed.begin(), changed.end(), false) > 0) {
        for (size_t i = 0; i < windows.size(); ++i) {
            if (changed[i] || windows[i].x->grab(windows[i].window) == before[i]) continue;
            changed[i] = true;
            double lag = duration<double>(Clock::now() - minute).count();
            if (lag >= 0) lags[i] = lag;
        }
        std::this_thread::sleep_for(milliseconds(1));
    }
    return lags;
}

}  // namespace bench
