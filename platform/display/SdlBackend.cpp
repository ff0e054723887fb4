#include "display/SdlBackend.h"

#include "runtime/Utf.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <thread>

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

// Waits on descriptors beside SDL's own event wait: a helper thread polls them and posts an
// SDL event when one is ready, so the loop sleeps in exactly one place.
class DescriptorWaker {
public:
    DescriptorWaker(std::vector<pollfd> fds, uint32_t wakeEvent) : fds_(std::move(fds)) {
        if (pipe2(stop_, O_CLOEXEC) != 0) return;
        fds_.push_back({stop_[0], POLLIN, 0});
        thread_ = std::thread([this, wakeEvent] {
            while (poll(fds_.data(), fds_.size(), -1) < 0 && errno == EINTR) {
            }
            if (fds_.back().revents) return;
            SDL_Event wake{};
            wake.type = wakeEvent;
            SDL_PushEvent(&wake);
        });
    }
    ~DescriptorWaker() {
        if (stop_[1] < 0) return;
        char byte = 1;
        [[maybe_unused]] ssize_t n = write(stop_[1], &byte, 1);
        thread_.join();
        close(stop_[0]);
        close(stop_[1]);
    }

private:
    std::vector<pollfd> fds_;
    int stop_[2] = {-1, -1};
    std::thread thread_;
};

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::open(int width, int height, int scale, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlBackend> backend(new SdlBackend(scale));
    backend->window_ = SDL_CreateWindow("Veltrand", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width * scale,
                                        height * scale, 0);
    if (backend->window_) backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, 0);
    if (backend->renderer_)
        backend->texture_ = SDL_CreateTexture(backend->renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                              width, height);
    if (!backend->texture_) {
        error = SDL_GetError();
        return nullptr;
    }
    backend->arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    backend->wait_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
    backend->wakeEvent_ = SDL_RegisterEvents(1);
    SDL_StartTextInput();
    return backend;
}

SdlBackend::~SdlBackend() {
    if (audio_) SDL_CloseAudioDevice(audio_);
    if (arrow_) SDL_FreeCursor(arrow_);
    if (wait_) SDL_FreeCursor(wait_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_AUDIO);
}

void SdlBackend::present(const ScreenImage& screen) {
    SDL_UpdateTexture(texture_, nullptr, screen.pixels.data(), screen.width * 4);
    redraw();
}

void SdlBackend::redraw() {
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void SdlBackend::setCursor(CursorShape shape) {
    SDL_Cursor* cursor = shape == CursorShape::Wait ? wait_ : arrow_;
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

bool SdlBackend::waitForSdl(const std::vector<pollfd>& fds, int timeoutMs, SDL_Event& event) {
    if (SDL_PollEvent(&event)) return true;
    if (timeoutMs == 0) return false;
    std::unique_ptr<DescriptorWaker> waker;
    if (!fds.empty()) waker = std::make_unique<DescriptorWaker>(fds, wakeEvent_);
    bool got = timeoutMs < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, timeoutMs);
    return got && event.type != wakeEvent_;
}

void SdlBackend::block(std::vector<pollfd>& fds, int timeoutMs) {
    SDL_Event event;
    if (waitForSdl(fds, timeoutMs, event)) {
        do handle(event);
        while (SDL_PollEvent(&event));
    }
    if (!fds.empty()) poll(fds.data(), fds.size(), 0);
}

void SdlBackend::handleKey(const SDL_Event& event) {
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
    case SDL_QUIT: out.kind = DeviceEvent::Kind::Close; break;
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
        out.x = event.button.x / scale_;
        out.y = event.button.y / scale_;
        break;
    case SDL_MOUSEMOTION:
        // A stylus only moves on the screen while it touches it.
        if (!penDown_) return;
        out.kind = DeviceEvent::Kind::PenMove;
        out.x = event.motion.x / scale_;
        out.y = event.motion.y / scale_;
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
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) redraw();
        return;
    default: return;
    }
    inject(out);
}

}  // namespace vlt::display
