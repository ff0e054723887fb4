// The host as a desktop session runs it: its window on an Xvfb server of its own with a window
// manager (openbox), the X server going away, the window manager's close, a second copy on the
// same registry, the first press on a window that is not focused, and the window's size.
#include "support/HostRun.h"

#include <gtest/gtest.h>

// After gtest: Xlib's macros (None, Bool) would break its templates.
#include "support/XSession.h"

#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using vlt::test::readFile;

constexpr uint32_t kBackground = 0x1E4D6B;
constexpr uint32_t kCaption = 0x000080;  // the active dialog's caption bar
// At scale 1: the clock's settings marker on a first run, a point of the settings sheet's
// caption clear of every module, and a point inside the probe module's square.
constexpr int kMarkerX = 4, kMarkerY = 158;
constexpr int kCaptionX = 200, kCaptionY = 50;
constexpr int kProbeX = 20, kProbeY = 46;

bool eventually(const std::function<bool()>& done, milliseconds timeout = seconds(10)) {
    for (auto end = steady_clock::now() + timeout; steady_clock::now() < end;) {
        if (done()) return true;
        std::this_thread::sleep_for(milliseconds(20));
    }
    return done();
}

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
};

class HostOnDesktop : public ::testing::Test {
protected:
    fs::path folder;
    std::unique_ptr<bench::XServer> x;
    std::unique_ptr<vlt::test::Program> windowManager;

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vlt-desktop-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
        setenv("VLT_PROBE_LOG", (folder / "probe.log").c_str(), 1);
    }
    void TearDown() override {
        windowManager.reset();
        x.reset();
        unsetenv("XDG_STATE_HOME");
        unsetenv("VLT_PROBE_LOG");
        fs::remove_all(folder);
    }

    Display* display() const { return x->connection(); }
    std::string path(const std::string& name) const { return (folder / name).string(); }

    // An Xvfb server of this size, its windows managed by openbox.
    void startDesktop(const std::string& size = "1280x1024") {
        x = std::make_unique<bench::XServer>(size);
        ASSERT_TRUE(x->ok()) << "Xvfb did not start";
        windowManager = std::make_unique<vlt::test::Program>(
            vlt::test::Launch{.argv = {"openbox", "--sm-disable"}, .display = x->name()});
        // Managing windows: it maps a window of the test's own, which it keeps from mapping itself.
        Window probe = XCreateSimpleWindow(display(), DefaultRootWindow(display()), 0, 0, 10, 10, 0, 0, 0);
        XMapWindow(display(), probe);
        XSync(display(), False);
        bool managed = eventually([&] {
            XWindowAttributes attributes{};
            Window root = 0, parent = 0, *children = nullptr;
            unsigned count = 0;
            XQueryTree(display(), probe, &root, &parent, &children, &count);
            if (children) XFree(children);
            return parent != root && XGetWindowAttributes(display(), probe, &attributes) && attributes.map_state == IsViewable;
        });
        XDestroyWindow(display(), probe);
        XSync(display(), False);
        ASSERT_TRUE(managed) << "openbox did not start";
    }

    // The host with the probe module beside the usual ones; what it prints on standard error
    // goes to host-errors.txt.
    std::unique_ptr<vlt::test::Program> startHost(const std::vector<std::string>& extra = {}) {
        std::vector<std::string> argv = {vlt::test::hostBinary(), "--plugin", vlt::test::probeModule(), "--root",
                                         path("root"), "--registry", path("registry.reg")};
        argv.insert(argv.end(), extra.begin(), extra.end());
        return std::make_unique<vlt::test::Program>(
            vlt::test::Launch{.argv = argv, .display = x->name(), .errors = path("host-errors.txt")});
    }

    // The host's window once the modules painted in it (the marker's corner is black).
    Window hostWindow(bool scaleOne = true) {
        if (!bench::firstFrame(*x, "Veltrand", kBackground, bench::Clock::now(), seconds(20))) return 0;
        Window window = x->findWindow("Veltrand");
        if (scaleOne && !pixelBecomes(window, kMarkerX, kMarkerY, 0x000000)) return 0;
        return window;
    }

    bool pixelBecomes(Window window, int px, int py, uint32_t colour) {
        return eventually([&] {
            Geometry g = geometry(window);
            std::vector<uint32_t> pixels = x->grab(window);
            return pixels.size() > size_t(py * g.width + px) && pixels[size_t(py * g.width + px)] == colour;
        });
    }

    Geometry geometry(Window window) {
        XWindowAttributes attributes{};
        Window child = 0;
        Geometry g;
        if (!XGetWindowAttributes(display(), window, &attributes)) return g;
        XTranslateCoordinates(display(), window, DefaultRootWindow(display()), 0, 0, &g.x, &g.y, &child);
        g.width = attributes.width;
        g.height = attributes.height;
        return g;
    }

    // The settings sheet opened with a tap on the marker, its Scale box switched off with the
    // keys and the sheet confirmed: the change waits in the clock's memory until OnTerm saves it.
    void confirmSheetWithScaleOff(Window window) {
        openSheet(window);
        for (const char* key : {"Tab", "Tab", "space", "Return"}) ASSERT_TRUE(x->pressKey(key));
        ASSERT_TRUE(pixelBecomes(window, kCaptionX, kCaptionY, kBackground)) << "Enter did not confirm the sheet";
    }
    void openSheet(Window window) {
        ASSERT_TRUE(x->click(window, kMarkerX, kMarkerY));
        ASSERT_TRUE(pixelBecomes(window, kCaptionX, kCaptionY, kCaption)) << "the settings sheet did not open";
    }
    bool registryHas(const std::string& line) { return readFile(path("registry.reg")).find(line) != std::string::npos; }
    bool probeSaw(const std::string& call) { return readFile(path("probe.log")).find(call) != std::string::npos; }

    // What a task bar's close button or Alt+F4 does: asks the window manager, which sends the
    // window WM_DELETE_WINDOW.
    void closeThroughTheWindowManager(Window window) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display(), "_NET_CLOSE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = CurrentTime;
        event.xclient.data.l[1] = 2;  // from a pager or task bar
        XSendEvent(display(), DefaultRootWindow(display()), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &event);
        XFlush(display());
    }
};

constexpr char kScaleOff[] = "\"DrawScale\"=\"0\"";

TEST_F(HostOnDesktop, DisplayGoneAfterAConfirmedSheetEndsCleanlyWithTheChangeSaved) {
    startDesktop();
    auto host = startHost({"--scale", "1"});
    Window window = hostWindow();
    ASSERT_NE(window, Window(0));
    ASSERT_NO_FATAL_FAILURE(confirmSheetWithScaleOff(window));
    ASSERT_FALSE(registryHas(kScaleOff)) << "the clock saves at OnTerm, not before";
    windowManager.reset();
    x->kill();
    EXPECT_EQ(vlt::test::exitCodeOf(host->waitForEnd(seconds(10))), 1);
    EXPECT_EQ(readFile(path("host-errors.txt")),
              "veltrand-host: the display connection was lost; saving the settings and ending\n");
    EXPECT_TRUE(probeSaw("OnTerm"));
    EXPECT_TRUE(registryHas(kScaleOff)) << readFile(path("registry.reg"));
}

TEST_F(HostOnDesktop, OneCloseFromTheWindowManagerWithTheSheetOpenEndsCleanly) {
    startDesktop();
    auto host = startHost({"--scale", "1"});
    Window window = hostWindow();
    ASSERT_NE(window, Window(0));
    ASSERT_NO_FATAL_FAILURE(openSheet(window));
    closeThroughTheWindowManager(window);
    EXPECT_EQ(vlt::test::exitCodeOf(host->waitForEnd(seconds(10))), 0);
    EXPECT_TRUE(probeSaw("OnTerm"));
    EXPECT_EQ(readFile(path("host-errors.txt")), "");
}

TEST_F(HostOnDesktop, ASecondCopyOnTheSameRegistryIsRefusedAndTheFirstKeepsItsSettings) {
    startDesktop();
    auto first = startHost({"--scale", "1"});
    Window window = hostWindow();
    ASSERT_NE(window, Window(0));
    ASSERT_NO_FATAL_FAILURE(confirmSheetWithScaleOff(window));
    // Through a symlink: the same file by another name.
    fs::create_directories(folder / "elsewhere");
    fs::create_symlink(folder / "registry.reg", folder / "elsewhere" / "link.reg");
    auto started = steady_clock::now();
    vlt::test::CommandResult second = vlt::test::runCommand(
        "DISPLAY=" + x->name() + " timeout 20 '" + vlt::test::hostBinary() + "' --root '" + path("root2") +
            "' --registry '" + path("elsewhere/link.reg") + "'",
        folder.string());
    double seconds = duration<double>(steady_clock::now() - started).count();
    printf("[ figure ] a second copy was refused in %.3f s\n", seconds);
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(second.err, "veltrand-host: already running on " + fs::canonical(folder / "registry.reg").string() +
                              " (process " + std::to_string(first->pid()) +
                              "); use --registry and --root for another device\n");
    EXPECT_LT(seconds, 3.0);
    EXPECT_FALSE(fs::exists(folder / "root2")) << "the second copy made no device";
    EXPECT_TRUE(first->running());
    EXPECT_TRUE(pixelBecomes(window, kMarkerX, kMarkerY, 0x000000)) << "the first still shows its clock";
    EXPECT_EQ(first->stop(), 0);
    EXPECT_TRUE(registryHas(kScaleOff)) << "the first's confirmed change was saved";
}

// The window manager focuses the window on the press; SDL would drop a press that comes with
// the focus.
TEST_F(HostOnDesktop, TheFirstPressOnAnUnfocusedWindowStartsADrag) {
    startDesktop();
    auto host = startHost({"--scale", "1"});
    Window window = hostWindow();
    ASSERT_NE(window, Window(0));
    Window other = XCreateSimpleWindow(display(), DefaultRootWindow(display()), 700, 100, 200, 200, 0, 0, 0xFFFFFF);
    XStoreName(display(), other, "Other");
    XMapWindow(display(), other);
    XSync(display(), False);
    ASSERT_TRUE(eventually([&] { return x->findWindow("Other") == other; }));
    auto focused = [&] {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(display(), &focus, &revert);
        return focus;
    };
    ASSERT_TRUE(x->click(other, 50, 50));
    ASSERT_TRUE(eventually([&] { return focused() == other; })) << "the other window did not take the focus";

    Geometry at = geometry(window);
    XTestFakeMotionEvent(display(), -1, at.x + kProbeX, at.y + kProbeY, CurrentTime);
    XTestFakeButtonEvent(display(), 1, True, 30);
    for (int step = 1; step <= 10; ++step)
        XTestFakeMotionEvent(display(), -1, at.x + kProbeX + 4 * step, at.y + kProbeY + 4 * step, 10);
    XTestFakeButtonEvent(display(), 1, False, 30);
    XSync(display(), False);
    EXPECT_TRUE(eventually([&] { return probeSaw("OnTapUp 60 60"); })) << readFile(path("probe.log"));
    EXPECT_TRUE(probeSaw("OnTapDown 20 20 capture=1")) << "the press that focused the window was dropped";
    EXPECT_TRUE(probeSaw("OnTapMove")) << "the drag did not reach the module";
    EXPECT_EQ(focused(), window);
}

struct ScreenCase {
    std::string size;
    int scale;
};

TEST_F(HostOnDesktop, TheWindowTakesTheLargestScaleThatFitsTwoThirdsOfTheScreen) {
    for (const ScreenCase& c : {ScreenCase{"1920x1080", 2}, ScreenCase{"3840x2160", 4}, ScreenCase{"1024x768", 1}}) {
        SCOPED_TRACE(c.size);
        fs::remove_all(folder / "state");
        startDesktop(c.size);
        auto host = startHost();
        Window window = hostWindow(false);
        ASSERT_NE(window, Window(0));
        Geometry g = geometry(window);
        EXPECT_EQ(g.width, 240 * c.scale);
        EXPECT_EQ(g.height, 320 * c.scale);
        EXPECT_EQ(host->stop(), 0);
        windowManager.reset();
        x.reset();
    }
}

TEST_F(HostOnDesktop, TheWindowKeepsItsSizeAndPlaceAcrossRunsAndNeverShrinksBelowTheScreen) {
    startDesktop("1920x1080");
    Geometry left;
    {
        auto host = startHost();
        Window window = hostWindow(false);
        ASSERT_NE(window, Window(0));
        XResizeWindow(display(), window, 100, 100);
        XSync(display(), False);
        std::this_thread::sleep_for(milliseconds(500));
        Geometry smallest = geometry(window);
        EXPECT_EQ(smallest.width, 240) << "never narrower than the device screen";
        EXPECT_EQ(smallest.height, 320) << "never lower than the device screen";
        XResizeWindow(display(), window, 720, 960);
        XSync(display(), False);
        ASSERT_TRUE(eventually([&] { return geometry(window).height == 960; }));
        left = geometry(window);
        EXPECT_EQ(host->stop(), 0);
    }
    EXPECT_TRUE(fs::exists(folder / "state" / "veltrand" / "window"));
    auto host = startHost();
    Window window = hostWindow(false);
    ASSERT_NE(window, Window(0));
    ASSERT_TRUE(eventually([&] {
        Geometry g = geometry(window);
        return g.x == left.x && g.y == left.y;
    })) << "placed at " << geometry(window).x << "," << geometry(window).y << ", left at " << left.x << "," << left.y;
    Geometry again = geometry(window);
    EXPECT_EQ(again.width, 720);
    EXPECT_EQ(again.height, 960);
    EXPECT_EQ(host->stop(), 0);
}

}  // namespace
