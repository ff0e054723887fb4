// What every control window shares: its window, font, parent notifications and painting.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace vlt::controls {

class Control {
public:
    explicit Control(HWND window) : window_(window) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Messages the control leaves alone go on to DefWindowProcW.
    virtual LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

protected:
    HWND window() const { return window_; }
    DWORD style() const { return DWORD(GetWindowLongW(window_, GWL_STYLE)); }
    int id() const { return int(GetWindowLongW(window_, GWL_ID)); }
    std::u16string text() const;
    bool focused() const { return GetFocus() == window_; }
    void invalidate() const { InvalidateRect(window_, nullptr, FALSE); }
    LRESULT notifyCommand(UINT code) const;
    LRESULT notify(UINT code) const;
    LRESULT notify(NMHDR& header) const;
    // Runs `draw` between BeginPaint and EndPaint with the control's font selected.
    void paint(const std::function<void(HDC, const RECT&)>& draw) const;
    void selectFont(HDC dc) const;
    // The metrics of the control's font, on which its rows and heights are laid out.
    TEXTMETRICW fontMetrics() const;
    LRESULT defaultHandling(UINT message, WPARAM wParam, LPARAM lParam) const {
        return DefWindowProcW(window_, message, wParam, lParam);
    }

private:
    HWND window_;
    HFONT font_ = nullptr;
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
