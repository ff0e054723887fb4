#include "window/SdlBackend.h"

#include "display/PicturesFolder.h"
#include "display/PngWriter.h"
#include "display/ScreenDiff.h"
#include "files/XdgBase.h"
#include "runtime/Utf.h"

#include <SDL.h>
#include <SDL_syswm.h>
// Xlib's name for a cursor query class; ours is the type.
#undef CursorShape

#include <algorithm>
#include <csignal>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <ctime>
#include <filesystem>

namespace vlt::display {
namespace {

constexpr int kBeepRate = 22050;
constexpr int kBeepMs = 120;
constexpr double kBeepHz = 880.0;

BYTE virtualKeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return BYTE('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return BYTE('0' + (key - SDLK_0));
    switch (key) {
    case SDLK_TAB: return VK_TAB;
    case SDLK_RETURN: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_UP: return VK_UP;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_HOME: return VK_HOME;
    case SDLK_END: return VK_END;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_F2: return VK_F2;
    case SDLK_F4: return VK_F4;
    case SDLK_LALT:
    case SDLK_RALT: return VK_MENU;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return VK_SHIFT;
    }
    return 0;
}

// Keys whose character arrives as SDL text input.
bool makesText(BYTE vk) { return (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9') || vk == VK_SPACE; }

std::vector<int16_t> beepSamples() {
    std::vector<int16_t> samples(size_t(kBeepRate * kBeepMs / 1000));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = int16_t(6000 * std::sin(2 * M_PI * kBeepHz * double(i) / kBeepRate));
    return samples;
}

SDL_Rect toSdl(const DamageRect& r) { return {r.x, r.y, r.width, r.height}; }

// The window system's connection, so the loop can sleep in one poll() on it and its own
// descriptors; null where SDL does not say (then the loop looks for events every 10 ms).
Display* connectionOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
#ifdef SDL_VIDEO_DRIVER_X11
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) return info.info.x11.display;
#endif
    return nullptr;
}

bool isOffscreen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
}

constexpr int kUnwatchedPollMs = 10;
constexpr char kTitle[] = "Veltrand";
constexpr auto kTitleNoticeTime = std::chrono::seconds(3);

// Set when the connection breaks; from then on nothing may call Xlib or SDL's video.
bool connectionLost = false;
SdlBackend* openBackend = nullptr;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// SDL would fall back to its offscreen or dummy driver, which show nothing and so would run out
// of sight for ever; those run only when SDL_VIDEODRIVER names them. Otherwise only the display
// servers the session names are tried.
bool chooseVisibleDrivers(std::string& error) {
    if (!environment("SDL_VIDEODRIVER").empty()) return true;
    std::string drivers;
    if (!environment("DISPLAY").empty()) drivers = "x11";
    if (!environment("WAYLAND_DISPLAY").empty()) drivers += drivers.empty() ? "wayland" : ",wayland";
    if (drivers.empty()) {
        error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return false;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    return true;
}

std::string whyNoDisplay() {
    std::string names;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (std::string name = environment(variable); !name.empty()) names += (names.empty() ? "\"" : " or \"") + name + "\"";
    return names.empty() ? SDL_GetError() : "cannot connect to the display " + names;
}

int defaultScale(int screenHeight) {
    SDL_Rect usable;
    return SDL_GetDisplayUsableBounds(0, &usable) == 0 ? ScaledView::forDisplay(screenHeight, usable.h) : 1;
}

// A place kept from another set of monitors may lie off every display now.
bool showsOnADisplay(const WindowPlace& place) {
    SDL_Rect window{place.x, place.y, place.width, place.height}, bounds;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i)
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_HasIntersection(&window, &bounds)) return true;
    return false;
}

// SDL opens an input method as it starts, and libX11 then parses the locale's compose table:
// half a megabyte of text, most of the work before the first frame. Told where, libX11 keeps the
// parsed table and reads it back on the next start (for any user but root). A place the person
// chose is left alone.
void keepComposeTableBetweenRuns() {
    if (std::getenv("XCOMPOSECACHE")) return;
    std::string folder = files::xdgCacheHome() + "/veltrand/compose";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) setenv("XCOMPOSECACHE", folder.c_str(), 0);
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::open(const WindowSetup& setup, std::string& error) {
    // Without this SDL backs the window surface with a GL texture; a 240 x 320 frame needs no GL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A clock on the screen is no reason to keep the display awake (SDL's default would).
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // A pen has no focusing tap: the press that brings the window forward reaches the device too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL connects to the session bus as it starts; where there is none, libdbus would run
    // dbus-launch to start one and wait for it. The window needs no bus.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    keepComposeTableBetweenRuns();
    if (!chooseVisibleDrivers(error)) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = whyNoDisplay();
        return nullptr;
    }
    std::unique_ptr<SdlBackend> backend(new SdlBackend(setup));
    if (!backend->createWindow(setup.scale)) {
        error = SDL_GetError();
        return nullptr;
    }
    backend->shown_ = {setup.screenWidth, setup.screenHeight,
                       std::vector<uint32_t>(size_t(setup.screenWidth) * size_t(setup.screenHeight))};
    backend->watchConnection();
    SDL_StartTextInput();
    backend->redrawAll();
    return backend;
}

// As large and where it was left, unless the command line names a scale; never smaller than the
// device screen at scale 1.
bool SdlBackend::createWindow(int scale) {
    std::optional<WindowPlace> kept = isOffscreen() ? std::nullopt : loadWindowPlace(windowPlaceFile());
    WindowPlace place{int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), 0, 0};
    if (kept) place = *kept;
    if (scale || !kept) {
        if (!scale) scale = defaultScale(setup_.screenHeight);
        place.width = setup_.screenWidth * scale;
        place.height = setup_.screenHeight * scale;
    }
    place.width = std::max(place.width, setup_.screenWidth);
    place.height = std::max(place.height, setup_.screenHeight);
    if (kept && !showsOnADisplay(place)) place.x = place.y = int(SDL_WINDOWPOS_CENTERED);
    window_ = SDL_CreateWindow(kTitle, place.x, place.y, place.width, place.height, SDL_WINDOW_RESIZABLE);
    if (!window_ || !SDL_GetWindowSurface(window_)) return false;
    SDL_SetWindowMinimumSize(window_, setup_.screenWidth, setup_.screenHeight);
    SDL_GetWindowPosition(window_, &place_.x, &place_.y);
    SDL_GetWindowSize(window_, &place_.width, &place_.height);
    return true;
}

// A window manager puts a new window's frame, not its inside, at the place asked for (the
// default gravity), so the frame's corner is kept.
void SdlBackend::keepPosition(int insideX, int insideY) {
    int top = 0, left = 0;
    SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr);
    place_.x = insideX - left;
    place_.y = insideY - top;
}

// Xlib ends the process when the connection breaks, unless told otherwise; and a write to a
// connection the server has closed raises SIGPIPE, which would end it before Xlib sees the loss.
void SdlBackend::watchConnection() {
    display_ = connectionOf(window_);
    if (!display_) return;
    openBackend = this;
    signal(SIGPIPE, SIG_IGN);
    XSetIOErrorHandler(&SdlBackend::onConnectionLost);
}

// Xlib calls this from deep inside SDL, which cannot carry on: SDL goes on with the failed
// replies and crashes. So the program ends from here, never returning; the end request runs
// the clean shutdown, and nothing touches the display after this.
int SdlBackend::onConnectionLost(_XDisplay*) {
    connectionLost = true;
    if (openBackend) openBackend->requestEnd(EndRequest::DisplayLost);
    std::exit(1);
}

SdlBackend::~SdlBackend() {
    if (openBackend == this) openBackend = nullptr;
    if (window_ && !isOffscreen()) saveWindowPlace(windowPlaceFile(), place_);
    // SDL would talk to the broken connection; the process is about to end anyway.
    if (connectionLost) return;
    if (audio_) SDL_CloseAudioDevice(audio_);
    if (arrow_) SDL_FreeCursor(arrow_);
    if (wait_) SDL_FreeCursor(wait_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_AUDIO);
}

void SdlBackend::present(const ScreenImage& screen) {
    if (connectionLost) return;
    // The first picture goes whole: the window shows no screen yet, only the background.
    std::vector<DamageRect> rects =
        presented_ ? changedRects(shown_, screen) : std::vector<DamageRect>{{0, 0, screen.width, screen.height}};
    if (rects.empty()) return;
    shown_ = screen;
    presented_ = true;
    copyToWindow(rects);
}

void SdlBackend::copyToWindow(const std::vector<DamageRect>& rects) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(shown_.pixels.data(), shown_.width, shown_.height, 32,
                                                             shown_.width * 4, SDL_PIXELFORMAT_RGB888);
    if (!surface || !source) return SDL_FreeSurface(source);
    std::vector<SDL_Rect> changed;
    for (const DamageRect& r : rects) {
        SDL_Rect from = toSdl(r);
        SDL_Rect to{view_.left + r.x * view_.scale, view_.top + r.y * view_.scale, r.width * view_.scale,
                    r.height * view_.scale};
        SDL_BlitScaled(source, &from, surface, &to);
        changed.push_back(to);
    }
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurfaceRects(window_, changed.data(), int(changed.size()));
}

void SdlBackend::redrawAll() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    view_ = ScaledView::fit(shown_.width, shown_.height, surface->w, surface->h);
    uint32_t bg = setup_.background;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, Uint8(bg >> 16), Uint8(bg >> 8), Uint8(bg)));
    // Before the first picture there is no screen to scale up, only the blank one.
    if (presented_) copyToWindow({{0, 0, shown_.width, shown_.height}});
    SDL_UpdateWindowSurface(window_);
}

void SdlBackend::saveScreenshot() {
    std::string folder = picturesFolder();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::string path = screenshotPath(folder, std::time(nullptr));
    std::string error;
    // Shown in the title too: started from a menu, the program has no terminal to print to.
    if (writePng(path, shown_, error)) {
        std::printf("%s: screenshot saved to %s\n", program_invocation_short_name, path.c_str());
        showInTitle("screenshot saved to " + path);
    } else {
        std::fprintf(stderr, "%s: cannot save a screenshot to %s: %s\n", program_invocation_short_name, path.c_str(),
                     error.c_str());
        showInTitle("cannot save a screenshot to " + path);
    }
    std::fflush(stdout);
}

void SdlBackend::showInTitle(const std::string& text) {
    SDL_SetWindowTitle(window_, (std::string(kTitle) + ": " + text).c_str());
    titleReturns_ = std::chrono::steady_clock::now() + kTitleNoticeTime;
}

// The wait ends when the title is due back, so an idle loop still puts it back on time.
int SdlBackend::untilTitleReturns(int timeoutMs) const {
    if (!titleReturns_) return timeoutMs;
    auto left = std::chrono::ceil<std::chrono::milliseconds>(*titleReturns_ - std::chrono::steady_clock::now()).count();
    int untilTitle = int(std::max<decltype(left)>(0, left));
    return timeoutMs < 0 ? untilTitle : std::min(timeoutMs, untilTitle);
}

void SdlBackend::restoreTitleWhenDue() {
    if (!titleReturns_ || std::chrono::steady_clock::now() < *titleReturns_) return;
    titleReturns_.reset();
    SDL_SetWindowTitle(window_, kTitle);
}

// Cursors come from the theme's files, so they are loaded when first shown, after the first frame.
void SdlBackend::setCursor(CursorShape shape) {
    if (connectionLost) return;
    SDL_Cursor*& cursor = shape == CursorShape::Wait ? wait_ : arrow_;
    if (!cursor) cursor = SDL_CreateSystemCursor(shape == CursorShape::Wait ? SDL_SYSTEM_CURSOR_WAIT : SDL_SYSTEM_CURSOR_ARROW);
    if (cursor) SDL_SetCursor(cursor);
}

void SdlBackend::beep() {
    if (!audio_) {
        // No sound device means a silent beep, never a failure.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        SDL_AudioSpec wanted{};
        wanted.freq = kBeepRate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 1;
        wanted.samples = 1024;
        audio_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (!audio_) return;
        SDL_PauseAudioDevice(audio_, 0);
    }
    static const std::vector<int16_t> samples = beepSamples();
    SDL_QueueAudio(audio_, samples.data(), Uint32(samples.size() * sizeof(int16_t)));
}

bool SdlBackend::handlePending() {
    SDL_Event event;
    bool any = false;
    while (SDL_PollEvent(&event)) {
        handle(event);
        any = true;
    }
    return any;
}

// Without reading the connection: SDL's pumping costs a few failed reads of the X socket.
bool SdlBackend::eventsWaiting() const {
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0 ||
           XEventsQueued(display_, QueuedAlready) > 0;
}

void SdlBackend::block(std::vector<pollfd>& fds, int timeoutMs) {
    // Only while the program ends after the display went away.
    if (connectionLost) return pollFor(fds, timeoutMs);
    timeoutMs = untilTitleReturns(timeoutMs);
    if (display_) blockWatched(fds, timeoutMs);
    else blockUnwatched(fds, timeoutMs);
    restoreTitleWhenDue();
}

void SdlBackend::blockWatched(std::vector<pollfd>& fds, int timeoutMs) {
    // Events Xlib queued while the loop worked (read along with a reply) are taken before
    // sleeping; after it, only a readable connection can have brought more. No flush is needed:
    // SDL flushes or syncs after each request this back-end makes.
    if (eventsWaiting() && handlePending()) timeoutMs = 0;
    fds.push_back({ConnectionNumber(display_), POLLIN, 0});
    pollFor(fds, timeoutMs);
    bool displayReady = fds.back().revents != 0;
    fds.pop_back();
    if (displayReady) handlePending();
}

// Where SDL gives no connection to watch, its events are looked for every 10 ms.
void SdlBackend::blockUnwatched(std::vector<pollfd>& fds, int timeoutMs) {
    if (handlePending()) timeoutMs = 0;
    if (!isOffscreen() && (timeoutMs < 0 || timeoutMs > kUnwatchedPollMs)) timeoutMs = kUnwatchedPollMs;
    pollFor(fds, timeoutMs);
    handlePending();
}

void SdlBackend::pollFor(std::vector<pollfd>& fds, int timeoutMs) {
    while (poll(fds.data(), fds.size(), timeoutMs) < 0 && errno == EINTR) {
        // A signal's handler wrote to the wake pipe; the next poll sees it at once.
    }
}

void SdlBackend::handleKey(const SDL_Event& event) {
    if (event.key.keysym.sym == SDLK_F12) {
        if (event.type == SDL_KEYDOWN && !event.key.repeat) saveScreenshot();
        return;
    }
    BYTE vk = virtualKeyOf(event.key.keysym.sym);
    if (!vk) return;
    DeviceEvent key;
    key.kind = event.type == SDL_KEYDOWN ? DeviceEvent::Kind::KeyDown : DeviceEvent::Kind::KeyUp;
    key.virtualKey = vk;
    key.textFollows = makesText(vk);
    inject(key);
}

void SdlBackend::handle(const SDL_Event& event) {
    DeviceEvent out;
    switch (event.type) {
    case SDL_QUIT: requestEnd(EndRequest::Close); return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_RIGHT) {
            out.kind = event.type == SDL_MOUSEBUTTONDOWN ? DeviceEvent::Kind::RightDown : DeviceEvent::Kind::RightUp;
        } else if (event.button.button == SDL_BUTTON_LEFT) {
            penDown_ = event.type == SDL_MOUSEBUTTONDOWN;
            out.kind = penDown_ ? DeviceEvent::Kind::PenDown : DeviceEvent::Kind::PenUp;
        } else {
            return;
        }
        out.x = view_.screenX(event.button.x);
        out.y = view_.screenY(event.button.y);
        break;
    case SDL_MOUSEMOTION:
        // A stylus only moves on the screen while it touches it.
        if (!penDown_) return;
        out.kind = DeviceEvent::Kind::PenMove;
        out.x = view_.screenX(event.motion.x);
        out.y = view_.screenY(event.motion.y);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event); return;
    case SDL_TEXTINPUT:
        for (char16_t unit : toUtf16(event.text.text)) {
            DeviceEvent typed;
            typed.kind = DeviceEvent::Kind::Char;
            typed.unit = unit;
            inject(typed);
        }
        return;
    case SDL_WINDOWEVENT: handleWindowEvent(event); return;
    default: return;
    }
    inject(out);
}

void SdlBackend::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MOVED: keepPosition(event.window.data1, event.window.data2); return;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        place_.width = event.window.data1;
        place_.height = event.window.data2;
        // A new size invalidates the window surface.
        redrawAll();
        return;
    // An exposed window lost its pixels.
    case SDL_WINDOWEVENT_EXPOSED: redrawAll(); return;
    }
}

extern "C" __attribute__((visibility("default"))) DisplayBackend* vlt_open_window_backend(const WindowSetup& setup,
                                                                                     std::string& error) {
    return SdlBackend::open(setup, error).release();
}

}  // namespace vlt::display
