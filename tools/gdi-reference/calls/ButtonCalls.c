/* Buttons: a click on an auto radio button, the auto three-state cycle, and the checks each kind
 * holds. */
#include "ButtonCalls.h"

#include "WatchedParent.h"

#include <stdio.h>

static int buttonObserver(CallLog* log, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* answer) {
    (void)lParam;
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return 0;
    callLog(log, "BN_CLICKED %d", (int)LOWORD(wParam));
    *answer = 0;
    return 1;
}

static void logChecks(CallLog* log, HWND* buttons, int count) {
    char line[64];
    int i;
    int at = 0;
    for (i = 0; i < count; ++i) at += snprintf(line + at, sizeof line - (size_t)at, " %d", (int)SendMessageW(buttons[i], BM_GETCHECK, 0, 0));
    callLog(log, "checks%s", line);
}

static void autoRadioClick(CallLog* log) {
    HWND parent = watchedParentOpen(log, buttonObserver);
    HWND radios[3];
    int i;
    ShowWindow(parent, SW_SHOW);
    for (i = 0; i < 3; ++i) {
        radios[i] = watchedChild(parent, TEXT("BUTTON"), WS_VISIBLE | BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP : 0), 20 + i, 20);
    }
    SendMessageW(radios[0], BM_SETCHECK, BST_CHECKED, 0);
    logChecks(log, radios, 3);
    SendMessageW(radios[2], BM_CLICK, 0, 0);
    logChecks(log, radios, 3);
    callLog(log, "focus on the clicked: %d", GetFocus() == radios[2]);
    SendMessageW(radios[1], BM_CLICK, 0, 0);
    logChecks(log, radios, 3);
    watchedParentClose(parent);
}

static void autoThreeStateCycle(CallLog* log) {
    HWND parent = watchedParentOpen(log, buttonObserver);
    HWND box = watchedChild(parent, TEXT("BUTTON"), BS_AUTO3STATE, 30, 20);
    int i;
    for (i = 0; i < 4; ++i) {
        SendMessageW(box, BM_CLICK, 0, 0);
        callLog(log, "click %d: check %d", i + 1, (int)SendMessageW(box, BM_GETCHECK, 0, 0));
    }
    watchedParentClose(parent);
}

static void checkClamped(CallLog* log) {
    static const struct {
        DWORD style;
        const char* name;
    } kinds[] = {{BS_PUSHBUTTON, "push"}, {BS_DEFPUSHBUTTON, "default push"}, {BS_CHECKBOX, "check box"},
                 {BS_AUTOCHECKBOX, "auto check box"}, {BS_3STATE, "three-state"}, {BS_AUTORADIOBUTTON, "auto radio"}};
    HWND parent = watchedParentOpen(log, buttonObserver);
    int i;
    for (i = 0; i < (int)(sizeof kinds / sizeof kinds[0]); ++i) {
        HWND button = watchedChild(parent, TEXT("BUTTON"), kinds[i].style, 40 + i, 20);
        int check;
        char line[64];
        int at = 0;
        for (check = 0; check <= 3; ++check) {
            SendMessageW(button, BM_SETCHECK, (WPARAM)check, 0);
            at += snprintf(line + at, sizeof line - (size_t)at, " %d->%d", check, (int)SendMessageW(button, BM_GETCHECK, 0, 0));
        }
        callLog(log, "%s:%s", kinds[i].name, line);
    }
    watchedParentClose(parent);
}

const CallCase kButtonCalls[] = {
    {"auto_radio_click", autoRadioClick, NULL},
    {"auto_three_state_cycle", autoThreeStateCycle, NULL},
    {"check_clamped", checkClamped, NULL},
};

const int kButtonCallCount = sizeof kButtonCalls / sizeof kButtonCalls[0];
