/*
 * Drives the modal file chooser from timers so a test can act on it while ChooseFile blocks.
 * RunChooser copies the start path into a zeroed MAX_PATH buffer, publishes a Script through the
 * file-scope pointer `running`, arms the first timer and then calls ChooseFile. The Win32 timer
 * messages for a thread timer are dispatched by the dialog's own message loop, so PlayStep runs
 * inside that loop: it pops one step, arms the timer for the next step and then acts. Once no
 * steps are left, it ends the dialog with stillOpen. `running` points at a stack object only
 * between RunChooser setting it and clearing it, so one run at a time can use it. The remaining
 * helpers turn controls and list items into screen points for pen taps, and read list, combo and
 * window text back out.
 */
#include "chooser/ChooserDriver.h"

#include "display/Display.h"
#include "resource.h"
#include "settings_ui/ChooseFile.h"
#include "support/DeviceInput.h"

#include <commctrl.h>

#include <deque>

namespace chooser_test {

namespace {

// The steps still to play, the window they act on (null until the first tick), and the id of the
// timer last armed.
struct Script {
    std::deque<Step> steps;
    HWND dialog = nullptr;
    UINT_PTR timer = 0;
};
// Set only for the duration of RunChooser. PlayStep and ScheduleNext read it without a null check.
Script* running = nullptr;

void ScheduleNext();

// Each timer fires once: it is killed on entry, and any further step comes from the new timer that
// ScheduleNext arms.
void CALLBACK PlayStep(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    // The window is looked up once, at the first tick, and reused after that. A later message box
    // does not replace it, so each step still receives the chooser.
    if (!running->dialog) running->dialog = ActiveTopWindow();
    HWND dialog = running->dialog;
    // If that window has been destroyed, the dialog has closed. No timer is re-armed, so playback
    // stops here.
    if (!IsWindow(dialog)) return;
    // The extra tick after the last step finds the list empty and ends a dialog the steps left
    // open. ChooseFile then returns stillOpen.
    if (running->steps.empty()) {
        if (IsWindow(dialog)) EndDialog(dialog, stillOpen);
        return;
    }
    // The step is moved out before pop_front destroys the deque's copy.
    Step step = std::move(running->steps.front());
    running->steps.pop_front();
    // Armed first, so a step that opens a message box is answered by the next one.
    ScheduleNext();
    step.act(dialog);
}

void ScheduleNext() {
    // The wait is the delay the next step asks for. When none is left, a fixed 30 ms tick is
    // scheduled, and that tick ends the dialog.
    unsigned delay = running->steps.empty() ? 30 : running->steps.front().delayMs;
    // With no window, SetTimer picks a fresh id and returns it. The id is kept so RunChooser can
    // kill a timer that is still pending.
    running->timer = SetTimer(nullptr, 0, delay, PlayStep);
}

}  // namespace

ChooserRun RunChooser(const std::u16string& start, std::vector<Step> steps, int mustExist) {
    // The script lives on this stack frame, and `running` must not outlive this call.
    Script script{{steps.begin(), steps.end()}, nullptr, 0};
    running = &script;
    WCHAR buffer[MAX_PATH] = {};
    // u16string::copy writes no terminator. The zero-initialised buffer supplies it, and at most
    // 259 units are copied.
    start.copy(buffer, MAX_PATH - 1);
    ScheduleNext();
    ChooserRun run;
    run.result = horlan::ChooseFile(nullptr, u"Open", buffer, mustExist);
    run.buffer = buffer;
    // A timer armed by the last PlayStep can still be pending after the dialog returns. Killing it
    // stops it from firing later with `running` cleared.
    KillTimer(nullptr, script.timer);
    running = nullptr;
    return run;
}

HWND Control(HWND dialog, int id) { return GetDlgItem(dialog, id); }

void TapAt(POINT screen) { vlt::test::penAt(screen); }

// The tap lands dx, dy pixels in from the window's top-left corner in screen coordinates. The
// header defaults both offsets to 4.
void Tap(HWND window, int dx, int dy) {
    RECT rect;
    GetWindowRect(window, &rect);
    TapAt({rect.left + dx, rect.top + dy});
}

// LVM_GETITEMRECT reads rect.left as the portion code, so the zeroed rect asks for LVIR_BOUNDS.
// The point is dx to the right of the item's left edge and halfway down it. For example, an item
// at {0,20,200,36} with dx 4 gives (4,28) in list coordinates before the conversion to screen
// coordinates.
static POINT ItemPoint(HWND dialog, int index, int dx) {
    HWND list = Control(dialog, IDC_CHOOSER_LIST);
    RECT rect{};
    SendMessageW(list, LVM_GETITEMRECT, WPARAM(index), LPARAM(&rect));
    POINT at{rect.left + dx, (rect.top + rect.bottom) / 2};
    ClientToScreen(list, &at);
    return at;
}

void TapItem(HWND dialog, int index, int dx) { TapAt(ItemPoint(dialog, index, dx)); }

// Both taps are sent within one step with no wait between them, so they fall inside the double-tap
// time.
void DoubleTapItem(HWND dialog, int index) {
    TapItem(dialog, index);
    TapItem(dialog, index);
}

void PressKey(BYTE virtualKey) { vlt::test::pressKey(virtualKey); }

void TypeText(std::u16string_view text) { vlt::test::typeText(text); }

// A start index of -1 searches from the first item. The result is -1 when no label matches, and
// callers pass it on as the item index unchecked.
int FindItem(HWND dialog, const std::u16string& name) {
    LVFINDINFOW find{};
    find.flags = LVFI_STRING;
    find.psz = name.c_str();
    return int(SendDlgItemMessageW(dialog, IDC_CHOOSER_LIST, LVM_FINDITEMW, WPARAM(-1), LPARAM(&find)));
}

// Text longer than the buffer is cut to fit. Unset subItem reads the item's own label.
std::u16string ItemText(HWND dialog, int index, int subItem) {
    WCHAR text[MAX_PATH] = {};
    LVITEMW item{};
    item.iSubItem = subItem;
    item.pszText = text;
    item.cchTextMax = MAX_PATH;
    SendDlgItemMessageW(dialog, IDC_CHOOSER_LIST, LVM_GETITEMTEXTW, WPARAM(index), LPARAM(&item));
    return text;
}

std::vector<std::u16string> ItemNames(HWND dialog) {
    std::vector<std::u16string> names;
    int count = int(SendDlgItemMessageW(dialog, IDC_CHOOSER_LIST, LVM_GETITEMCOUNT, 0, 0));
    for (int index = 0; index < count; ++index) names.push_back(ItemText(dialog, index));
    return names;
}

// Each entry is read into a fresh zeroed buffer of twice MAX_PATH units.
std::vector<std::u16string> ComboEntries(HWND dialog) {
    std::vector<std::u16string> entries;
    int count = int(SendDlgItemMessageW(dialog, IDC_CHOOSER_LEVELS, CB_GETCOUNT, 0, 0));
    for (int index = 0; index < count; ++index) {
        WCHAR text[MAX_PATH * 2] = {};
        SendDlgItemMessageW(dialog, IDC_CHOOSER_LEVELS, CB_GETLBTEXT, WPARAM(index), LPARAM(text));
        entries.push_back(text);
    }
    return entries;
}

std::u16string WindowText(HWND window) { return vlt::test::windowText(window); }

// This climbs from the focused control through its parents until it reaches a window without
// WS_CHILD. It returns null when nothing on the thread has focus.
HWND ActiveTopWindow() {
    HWND window = GetFocus();
    while (window && (GetWindowLongW(window, GWL_STYLE) & WS_CHILD)) window = GetParent(window);
    return window;
}

}  // namespace chooser_test
