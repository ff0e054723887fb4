#include "host/HostWindow.h"

#include "files/DeviceRoot.h"
#include "files/TickScan.h"
#include "host/Console.h"
#include "registry/RegistryConfig.h"
#include "registry/RegistryStore.h"

namespace vlt::host {
namespace {

const WCHAR kClassName[] = u"VeltrandHost";

// A card's figures can change at any moment; without one, only the minute shown does.
TickSource::Cadence cadenceForCards() {
    return files::cards().empty() ? TickSource::Cadence::EachMinute : TickSource::Cadence::EachSecond;
}

}  // namespace

HostWindow::HostWindow(const PluginSet& plugins, Taskbar& taskbar, Setup setup)
    : plugins_(plugins), taskbar_(taskbar), setup_(std::move(setup)), strokes_(plugins),
      background_(CreateSolidBrush(setup_.background)) {}

HostWindow::~HostWindow() { DeleteObject(background_); }

void HostWindow::create(const RECT& area) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &HostWindow::procedure;
    windowClass.lpszClassName = kClassName;
    RegisterClassW(&windowClass);
    window_ = CreateWindowExW(0, kClassName, u"Veltrand", WS_POPUP | WS_VISIBLE, area.left, area.top,
                              area.right - area.left, area.bottom - area.top, nullptr, nullptr, nullptr, this);
    ticks_ = std::make_unique<TickSource>(window_, *this, cadenceForCards());
    registryWatch_ = std::make_unique<RegistryWatch>(registry::storePath(), [this] { repaintAfterRegistryEdit(); });
}

HostRect HostWindow::hostRect() const {
    RECT client{};
    GetClientRect(window_, &client);
    return {client.left, client.top, client.right, client.bottom};
}

void HostWindow::turnToPage(int page) {
    page_ = page;
    plugins_.forEach([&](const Plugin& p) { p.setPage(page); });
    taskbar_.showPage(page);
    if (setup_.printPages) say("page " + std::to_string(page));
}

void HostWindow::clockWasSet() {
    if (ticks_) ticks_->clockWasSet();
}

void HostWindow::paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window_, &ps);
    // The background is painted whatever the erase flag says: modules draw over it each time.
    FillRect(dc, &ps.rcPaint, background_);
    HostRect rect = hostRect();
    {
        registry::RegistryStore::SingleLook oneMoment;
        plugins_.forEach([&](const Plugin& p) { p.paint(dc, rect); });
    }
    EndPaint(window_, &ps);
    repaintAfterRegistryEdit();
}

void HostWindow::onTick() {
    repaintAfterRegistryEdit();
    files::TickScan scan;
    registry::RegistryStore::SingleLook oneMoment;
    plugins_.forEach([&](const Plugin& p) { p.timer(window_); });
    taskbar_.tick();
}

// The modules read their places at every paint, so a partial paint after an edit on disk would
// move their tap areas but leave their old pictures on the rest of the screen.
void HostWindow::repaintAfterRegistryEdit() {
    uint64_t changes = registry::RegistryStore::instance().changesFromDisk();
    if (changes == registryChanges_) return;
    registryChanges_ = changes;
    InvalidateRect(window_, nullptr, TRUE);
}

void HostWindow::cardsChanged() {
    plugins_.forEach([&](const Plugin& p) { p.device(window_); });
    if (ticks_) ticks_->setCadence(cadenceForCards());
}

void HostWindow::stylus(UINT message, POINT at) {
    HostRect rect = hostRect();
    if (message == WM_LBUTTONDOWN) {
        // Held for the whole stroke, so a stroke that leaves the window still ends here.
        SetCapture(window_);
        strokes_.down(window_, at);
    } else if (message == WM_MOUSEMOVE) {
        strokes_.move(window_, at, rect);
    } else {
        strokes_.up(window_, at, rect);
        if (GetCapture() == window_) ReleaseCapture();
    }
}

LRESULT HostWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: paint(); return 0;
    case WM_TIMER:
        if (ticks_) ticks_->onTimer(wParam);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        stylus(message == WM_LBUTTONDBLCLK ? WM_LBUTTONDOWN : message, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_CAPTURECHANGED:
        if (HWND(lParam) != window_) strokes_.cancel();
        return 0;
    case WM_HOST_JOURNAL: setup_.onJournal(); return 0;
    case WM_HOST_CARDS: cardsChanged(); return 0;
    case WM_CLOSE:
        setup_.beforeClose();
        DestroyWindow(window_);
        return 0;
    case WM_DESTROY:
        ticks_.reset();
        registryWatch_.reset();
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK HostWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        auto* self = static_cast<HostWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWL_USERDATA, LONG_PTR(self));
        return 0;
    }
    auto* self = reinterpret_cast<HostWindow*>(GetWindowLongPtrW(window, GWL_USERDATA));
    return self ? self->handle(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace vlt::host
