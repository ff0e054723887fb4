/* A dropped combo box moved by keys: what its field shows and what its parent hears. */
#include "ComboCalls.h"

#include "WatchedParent.h"

static int comboObserver(CallLog* log, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* answer) {
    static const char* const names[] = {"", "SELCHANGE", "DBLCLK", "", "", "EDITCHANGE", "EDITUPDATE",
                                        "DROPDOWN", "CLOSEUP", "SELENDOK", "SELENDCANCEL"};
    UINT code = HIWORD(wParam);
    (void)lParam;
    /* The focus notices depend on the window manager, not on the combo. */
    if (message != WM_COMMAND || code >= sizeof names / sizeof names[0] || !names[code][0]) return 0;
    callLog(log, "CBN_%s", names[code]);
    *answer = 0;
    return 1;
}

static HWND openCombo(CallLog* log, HWND* parent, DWORD type) {
    static const WCHAR* const entries[] = {TEXT("red"), TEXT("green"), TEXT("blue"), TEXT("cyan")};
    HWND combo;
    int i;
    *parent = watchedParentOpen(log, comboObserver);
    combo = watchedChild(*parent, TEXT("COMBOBOX"), type | WS_VSCROLL, 11, 120);
    for (i = 0; i < 4; ++i) SendMessageW(combo, CB_ADDSTRING, 0, (LPARAM)entries[i]);
    SendMessageW(combo, CB_SETCURSEL, 1, 0);
    return combo;
}

static void logField(CallLog* log, HWND combo, const char* after) {
    WCHAR text[32];
    GetWindowTextW(combo, text, 32);
    callLog(log, "%s: selected %d dropped %d", after, (int)SendMessageW(combo, CB_GETCURSEL, 0, 0),
            (int)SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
    callLogText(log, "  field", text, -1);
}

static void keysInDroppedList(CallLog* log, DWORD type) {
    static const struct {
        WPARAM key;
        const char* name;
    } keys[] = {{VK_DOWN, "down"}, {VK_DOWN, "down"}, {VK_UP, "up"}, {VK_RETURN, "enter"}};
    HWND parent;
    HWND combo = openCombo(log, &parent, type);
    int i;
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    logField(log, combo, "dropped");
    for (i = 0; i < (int)(sizeof keys / sizeof keys[0]); ++i) {
        SendMessageW(combo, WM_KEYDOWN, keys[i].key, 1);
        logField(log, combo, keys[i].name);
    }
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    SendMessageW(combo, WM_KEYDOWN, VK_DOWN, 1);
    logField(log, combo, "dropped again, down");
    SendMessageW(combo, WM_KEYDOWN, VK_ESCAPE, 1);
    logField(log, combo, "escape");
    watchedParentClose(parent);
}

static void dropDownKeys(CallLog* log) { keysInDroppedList(log, CBS_DROPDOWN); }

static void dropDownListKeys(CallLog* log) { keysInDroppedList(log, CBS_DROPDOWNLIST); }

const CallCase kComboCalls[] = {
    {"drop_down_keys", dropDownKeys, NULL},
    {"drop_down_list_keys", dropDownListKeys, NULL},
};

const int kComboCallCount = sizeof kComboCalls / sizeof kComboCalls[0];
