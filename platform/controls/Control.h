// What every control window shares: its window, font, parent notifications and painting, and
// the window messages decoded once into typed events the controls override.
#pragma once

#include <windows.h>

#include <string>

namespace vlt::controls {

// The pen as a mouse message tells it.
struct PenEvent {
    POINT at{};
    bool shift = false;
    bool followed = false;  // penUp: the control followed this pen from its penDown
};

class Control {
public:
    explicit Control(HWND window) : window_(window) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Decodes the message into the typed event it carries; any other goes to ownMessage.
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

protected:
    // ---- Typed events ----
    virtual void draw(HDC dc, const RECT& client) const = 0;
    // WM_GETDLGCODE.
    virtual LRESULT dialogCode() const { return 0; }
    // True when the control follows the pen until it lifts: it then holds the capture and hears
    // of every move. A control that holds the capture itself hears of moves with the pen down.
    virtual bool penDown(const PenEvent&) { return false; }
    // The second tap of a double tap, on classes with CS_DBLCLKS.
    virtual bool penDoubleTap(const PenEvent&) { return false; }
    virtual void penMove(const PenEvent&) {}
    // After the capture taken at penDown is given back.
    virtual void penUp(const PenEvent&) {}
    // Another window took the capture.
    virtual void captureLost() {}
    // WM_KEYDOWN (`alt` false) or WM_SYSKEYDOWN (`alt` true): true when the control used the key.
    virtual bool keyDown(WPARAM, bool) { return false; }
    virtual bool keyUp(WPARAM) { return false; }
    virtual bool character(char16_t) { return false; }
    // The focus came (`gained`) or went; the control is drawn again.
    virtual void focusChanged(bool) { invalidate(); }
    // True when the timer was the control's.
    virtual bool timer(UINT_PTR) { return false; }
    // The control's own messages (LVM_, CB_, BM_, ...) and any other not decoded above.
    virtual LRESULT ownMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // ---- What controls use ----
    HWND window() const { return window_; }
    DWORD style() const { return DWORD(GetWindowLongW(window_, GWL_STYLE)); }
    int id() const { return int(GetWindowLongW(window_, GWL_ID)); }
    std::u16string text() const;
    bool focused() const { return GetFocus() == window_; }
    void invalidate() const { InvalidateRect(window_, nullptr, FALSE); }
    LRESULT notifyCommand(UINT code) const;
    LRESULT notify(UINT code) const;
    LRESULT notify(NMHDR& header) const;
    void selectFont(HDC dc) const;
    // The metrics of the control's font, on which its rows and heights are laid out.
    TEXTMETRICW fontMetrics() const;
    // The width of a run of text in the control's font.
    int textWidth(std::u16string_view run) const;
    LRESULT defaultHandling(UINT message, WPARAM wParam, LPARAM lParam) const {
        return DefWindowProcW(window_, message, wParam, lParam);
    }

private:
    void paint() const;
    void pressPen(bool follow);
    void liftPen(PenEvent pen);
    void loseCapture();

    HWND window_;
    HFONT font_ = nullptr;
    bool followingPen_ = false;
    bool tookCapture_ = false;
    bool givingBackCapture_ = false;
};

// The window procedure of a control class: the object is made on WM_CREATE, kept in the
// window's first extra slot and deleted after WM_DESTROY.
template <typename Kind>
LRESULT CALLBACK controlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* control = reinterpret_cast<Kind*>(GetWindowLongPtrW(window, 0));
    if (message == WM_CREATE && !control) {
        control = new Kind(window, *reinterpret_cast<const CREATESTRUCTW*>(lParam));
        SetWindowLongPtrW(window, 0, LONG_PTR(control));
    }
    if (!control) return DefWindowProcW(window, message, wParam, lParam);
    LRESULT result = control->handle(message, wParam, lParam);
    if (message == WM_DESTROY) {
        SetWindowLongPtrW(window, 0, 0);
        delete control;
    }
    return result;
}

}  // namespace vlt::controls
