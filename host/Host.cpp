#include "host/Host.h"

#include "display/Display.h"
#include "display/PngWriter.h"
#include "display/WindowBackend.h"
#include "files/DeviceRoot.h"
#include "host/Console.h"
#include "host/DeviceSetup.h"
#include "host/InstallLayout.h"
#include "registry/RegistryConfig.h"
#include "runtime/Utf.h"
#include "system/ClockSource.h"
#include "user/Desktop.h"

#include "BuildInfo.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace vlt::host {
namespace {

std::string folderOfThisProgram() {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : self.parent_path().string();
}

}  // namespace

Host::Host(HostOptions options, std::string binaryFolder)
    : options_(std::move(options)), layout_(layoutAround(binaryFolder)), cards_([this] {
          if (hostWindow_ && hostWindow_->window()) PostMessageW(hostWindow_->window(), WM_HOST_CARDS, 0, 0);
      }) {}

Host::~Host() = default;

int Host::run() {
    if (!setUpDevice() || !setUpDisplay()) return 1;
    loadPlugins();
    if (!startScript()) {
        plugins_.terminate();
        return 2;
    }
    createWindows();
    runLoop();
    shutDown();
    return exitCode_;
}

bool Host::setUpDevice() {
    user::desktop().setSize(options_.screenWidth, options_.screenHeight);
    SystemParametersInfoW(SPI_SETFONTSMOOTHING, options_.smoothText, nullptr, 0);
    user::desktop().setWorkArea({0, Taskbar::kHeight, options_.screenWidth, options_.screenHeight});
    if (options_.registry) registry::setStorePath(*options_.registry);
    if (!takeRegistry()) return false;
    if (options_.root) files::setRootPath(*options_.root);
    std::string error;
    if (!prepareDeviceRoot(files::rootPath(), layout_.samplesFolder, error)) {
        complain(error);
        return false;
    }
    for (const auto& [name, path] : options_.cards) files::mapCard(toUtf16(name), path);
    cards_.watchMounts();
    if (options_.startTime) clock::startVirtual(*options_.startTime);
    return true;
}

bool Host::takeRegistry() {
    std::string why;
    switch (instance_.take(registry::storePath(), why)) {
    case InstanceLock::Outcome::Taken: return true;
    case InstanceLock::Outcome::HeldByOther:
        complain(why + "; use --registry and --root for another device");
        return false;
    case InstanceLock::Outcome::NoLockFile:
        // The registry says for itself whether it can save; a folder the host cannot write to
        // is no reason not to show the device.
        complain("cannot tell whether another copy runs: " + why);
        return true;
    }
    return true;
}

bool Host::setUpDisplay() {
    if (options_.headless) return true;
    std::string error;
    display::WindowSetup setup{options_.screenWidth, options_.screenHeight, options_.scale,
                               uint32_t(GetRValue(options_.background)) << 16 |
                                   uint32_t(GetGValue(options_.background)) << 8 | GetBValue(options_.background)};
    auto window = display::openWindowBackend(setup, error);
    if (!window) {
        complain("cannot open a window: " + error + "; --headless runs without one");
        return false;
    }
    display::install(std::move(window));
    return true;
}

void Host::loadPlugins() {
    std::vector<std::string> paths = defaultPluginPaths(layout_.moduleFolders);
    paths.insert(paths.end(), options_.plugins.begin(), options_.plugins.end());
    plugins_.load(paths, [](const std::string& path, const std::string& reason) {
        complain("refused plugin " + path + ": " + reason);
    });
    plugins_.forEach([&](const Plugin& p) { p.init(options_.level); });
}

bool Host::startScript() {
    if (!options_.script) return true;
    ScriptLines lines;
    std::string error;
    if (*options_.script == "-") lines.openStream(STDIN_FILENO);
    else if (!lines.openFile(*options_.script, error)) {
        complain(*options_.script + ": cannot read the script: " + error);
        return false;
    }
    script_ = std::make_unique<ScriptRunner>(*options_.script, std::move(lines), cards_, *this);
    display::backend().setCommandSource(script_.get());
    return true;
}

void Host::createWindows() {
    taskbar_.create(options_.screenWidth);
    HostWindow::Setup setup{options_.background, options_.headless, [this] { beforeClose(); },
                            [this] { journal_->react(); }};
    hostWindow_ = std::make_unique<HostWindow>(plugins_, taskbar_, std::move(setup));
    hostWindow_->create(user::desktop().workArea());
    JournalReactor::Setup reactions{
        options_.headless,
        [this] { PostMessageW(hostWindow_->window(), WM_HOST_JOURNAL, 0, 0); },
        [this] { return hostWindow_->page(); },
        [this](int page) { hostWindow_->turnToPage(page); },
        [] { display::backend().beep(); },
    };
    journal_ = std::make_unique<JournalReactor>(std::move(reactions));
    signals_ = std::make_unique<SignalWatch>([this] { endCleanly(0); });
    display::backend().setEndHandler([this](display::EndRequest why) { onEndRequest(why); });
}

void Host::runLoop() {
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void Host::shutDown() {
    display::backend().setCommandSource(nullptr);
    display::backend().setEndHandler(nullptr);
    signals_.reset();
    journal_.reset();
    plugins_.terminate();
    DestroyWindow(taskbar_.window());
}

void Host::finish(int exitCode) {
    if (exitCode != 0) exitCode_ = exitCode;
    if (IsWindow(hostWindow_->window())) PostMessageW(hostWindow_->window(), WM_CLOSE, 0, 0);
}

// As on SIGTERM: open dialogs end as cancelled, every module saves in OnTerm.
void Host::endCleanly(int exitCode) {
    // No script command runs after this, whatever is queued.
    display::backend().setCommandSource(nullptr);
    finish(exitCode);
}

// A lost display is reported from inside the window library, which cannot be returned to: the
// windows close and the modules save from here, then the process ends.
void Host::onEndRequest(display::EndRequest why) {
    if (why == display::EndRequest::Close) return endCleanly(0);
    complain("the display connection was lost; saving the settings and ending");
    endCleanly(1);
    runLoop();
    shutDown();
    std::exit(exitCode_);
}

void Host::beforeClose() {
    // What a person would see last: every pending paint done first.
    MSG paint;
    while (PeekMessageW(&paint, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) DispatchMessageW(&paint);
    std::string error;
    if (options_.snapshot && !snapshot(*options_.snapshot, error)) {
        complain("cannot write " + *options_.snapshot + ": " + error);
        if (exitCode_ == 0) exitCode_ = 1;
    }
}

bool Host::snapshot(const std::string& path, std::string& error) {
    return display::writePng(path, user::desktop().compose(), error);
}

// Like a tick, so the taskbar and the clocks show the new time at once.
void Host::clockWasSet() {
    if (hostWindow_) hostWindow_->clockWasSet();
}

int runHost(const std::vector<std::string>& args) {
    ParsedOptions parsed = parseOptions(args);
    if (!parsed.error.empty()) {
        complain(parsed.error + " (see --help)");
        return 2;
    }
    if (parsed.options.help) {
        fputs(helpText().c_str(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        puts("veltrand-host " VLT_VERSION);
        return 0;
    }
    return Host(parsed.options, folderOfThisProgram()).run();
}

}  // namespace vlt::host
