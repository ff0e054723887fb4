// Test helpers for dialogs: in-memory templates, a dialog procedure that records what it is
// sent, and input made through the display back-end as a person would make it.
#pragma once

#include "support/DeviceInput.h"

#include <commctrl.h>
#include <windows.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace vlt::controls::testing {

class TemplateBuilder {
public:
    TemplateBuilder(DWORD style, short cx, short cy, std::u16string title, DWORD exStyle = 0, WORD points = 9);
    // `windowClass` is a name, or empty with `atom` set for the predefined classes.
    TemplateBuilder& item(DWORD style, short x, short y, short cx, short cy, WORD id, std::u16string windowClass,
                          std::u16string text, WORD atom = 0);
    const DLGTEMPLATE* get();

private:
    void word(uint16_t value);
    void dword(uint32_t value);
    void text(const std::u16string& value);
    void align();

    std::vector<uint8_t> bytes_;
    std::vector<uint16_t> storage_;
    uint16_t count_ = 0;
};

struct Received {
    UINT message;
    WPARAM wParam;
    UINT notifyCode;  // WM_NOTIFY only
    std::u16string text;  // LVN_ENDLABELEDITW text, when there is one
    bool nullText = false;
};

// What the dialog procedure of the dialog under test has been sent.
std::vector<Received>& received();
// Runs on WM_INITDIALOG, after recording it; tests use it to script modal dialogs.
std::function<void(HWND)>& onInit();
INT_PTR CALLBACK recordingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

void pump();
void tap(HWND control, int dx = 4, int dy = 4);
void tapAt(POINT screen);
void key(BYTE virtualKey, bool shift = false);
void type(std::u16string_view text);
// The composed screen's colour at a point.
COLORREF screenPixel(POINT screen);
// The metrics of the font a control draws with.
TEXTMETRICW fontMetricsOf(HWND control);
int commandCount(int id, UINT code);
int notifyCount(UINT code);
void passTime(uint64_t ms);

// Runs `body`, which enters modal loops, with `steps` standing in for a person: each step runs
// when the innermost loop has nothing else to do, as a host script's commands do. Steps inject
// input without pumping (tapAt, pressKey). Steps that run out with a loop still open end it
// with WM_QUIT, which is then taken off the queue.
void runWithSteps(std::deque<std::function<void()>> steps, const std::function<void()>& body);
// A key pressed and released, left to the running loop.
using vlt::test::pressKey;

}  // namespace vlt::controls::testing
