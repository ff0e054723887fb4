// The edit box over a list item's label while its name is edited: Enter or a tap elsewhere
// commits, Escape cancels. It keeps Enter and Escape from the dialog around it.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

namespace vlt::controls {

class LabelEditor {
public:
    // Called once with the new text, or with nothing when the edit was cancelled.
    using Finished = std::function<void(std::optional<std::u16string>)>;

    LabelEditor(HWND parent, const RECT& rect, const std::u16string& text, HFONT font, Finished finished);
    ~LabelEditor();
    LabelEditor(const LabelEditor&) = delete;
    LabelEditor& operator=(const LabelEditor&) = delete;

    HWND window() const { return edit_; }
    void commit() { finish(true); }
    void cancel() { finish(false); }

private:
    static LRESULT CALLBACK subclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void finish(bool keep);

    HWND edit_ = nullptr;
    WNDPROC editProc_ = nullptr;
    Finished finished_;
    bool done_ = false;
};

}  // namespace vlt::controls
