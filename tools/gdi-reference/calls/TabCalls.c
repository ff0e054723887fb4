/* The tab control: changing and deleting tabs, and the keys its parent hears of. */
#include "TabCalls.h"

#include "WatchedParent.h"

#include <string.h>

#include <commctrl.h>

/* Logs the three tab notifications and answers 0 for each, which lets a selection change go ahead;
   it returns 0 for any other message. */
static int tabObserver(CallLog* log, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* answer) {
    /* lParam is only read as a header once the message is known to be WM_NOTIFY. */
    const NMHDR* header = (const NMHDR*)lParam;
    (void)wParam;
    if (message != WM_NOTIFY) return 0;
    if (header->code == TCN_KEYDOWN) callLog(log, "TCN_KEYDOWN key %x", ((const NMTCKEYDOWN*)lParam)->wVKey);
    else if (header->code == TCN_SELCHANGING) callLog(log, "TCN_SELCHANGING");
    else if (header->code == TCN_SELCHANGE) callLog(log, "TCN_SELCHANGE");
    else return 0;
    *answer = 0;
    return 1;
}

/* Registers the tab classes before the control is made, then inserts Alpha, Beta and Gamma with
   params 100, 101 and 102. The caller owns the returned parent and must close it. */
static HWND openTabs(CallLog* log, HWND* parent) {
    static const WCHAR* const names[] = {TEXT("Alpha"), TEXT("Beta"), TEXT("Gamma")};
    INITCOMMONCONTROLSEX controls;
    HWND tabs;
    int i;
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_TAB_CLASSES;
    InitCommonControlsEx(&controls);
    *parent = watchedParentOpen(log, tabObserver);
    tabs = watchedChild(*parent, TEXT("SysTabControl32"), 0, 9, 100);
    /* Each tab is inserted at its own index, so the order matches names. */
    for (i = 0; i < 3; ++i) {
        TCITEMW item;
        memset(&item, 0, sizeof item);
        item.mask = TCIF_TEXT | TCIF_PARAM;
        item.pszText = (LPWSTR)names[i];
        item.lParam = 100 + i;
        SendMessageW(tabs, TCM_INSERTITEMW, (WPARAM)i, (LPARAM)&item);
    }
    return tabs;
}

/* Logs the count, the selection and each tab's param and text; text gets 32 units and cchTextMax
   tells the control so. */
static void logTabs(CallLog* log, HWND tabs) {
    int count = (int)SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0);
    int i;
    callLog(log, "count %d selected %d", count, (int)SendMessageW(tabs, TCM_GETCURSEL, 0, 0));
    for (i = 0; i < count; ++i) {
        WCHAR text[32];
        TCITEMW item;
        memset(&item, 0, sizeof item);
        item.mask = TCIF_TEXT | TCIF_PARAM;
        item.pszText = text;
        item.cchTextMax = 32;
        SendMessageW(tabs, TCM_GETITEMW, (WPARAM)i, (LPARAM)&item);
        callLog(log, "tab %d param %d", i, (int)item.lParam);
        callLogText(log, "  text", text, -1);
    }
}

/* The mask decides which of text and param the control takes; returns TCM_SETITEMW's result. */
static int setTab(HWND tabs, int index, UINT mask, const WCHAR* text, LPARAM param) {
    TCITEMW item;
    memset(&item, 0, sizeof item);
    item.mask = mask;
    item.pszText = (LPWSTR)text;
    item.lParam = param;
    return (int)SendMessageW(tabs, TCM_SETITEMW, (WPARAM)index, (LPARAM)&item);
}

static void setItems(CallLog* log) {
    HWND parent;
    HWND tabs = openTabs(log, &parent);
    callLog(log, "set 1 text+param: %d", setTab(tabs, 1, TCIF_TEXT | TCIF_PARAM, TEXT("Bee"), 99));
    /* Param only, so "ignored" must not replace Gamma's text. */
    callLog(log, "set 2 param only: %d", setTab(tabs, 2, TCIF_PARAM, TEXT("ignored"), 7));
    /* Index 3 is one past the three tabs; -1 is below them. */
    callLog(log, "set 3: %d", setTab(tabs, 3, TCIF_TEXT, TEXT("none"), 0));
    callLog(log, "set -1: %d", setTab(tabs, -1, TCIF_TEXT, TEXT("none"), 0));
    logTabs(log, tabs);
    watchedParentClose(parent);
}

static void deleteItems(CallLog* log) {
    HWND parent;
    HWND tabs = openTabs(log, &parent);
    /* Selects the last tab before deleting the first, to show how the selected index follows a
       deletion. */
    SendMessageW(tabs, TCM_SETCURSEL, 2, 0);
    callLog(log, "delete 0: %d", (int)SendMessageW(tabs, TCM_DELETEITEM, 0, 0));
    logTabs(log, tabs);
    /* Index 5 lies beyond the remaining two tabs. */
    callLog(log, "delete 5: %d", (int)SendMessageW(tabs, TCM_DELETEITEM, 5, 0));
    callLog(log, "delete the chosen 1: %d", (int)SendMessageW(tabs, TCM_DELETEITEM, 1, 0));
    logTabs(log, tabs);
    callLog(log, "delete 0: %d", (int)SendMessageW(tabs, TCM_DELETEITEM, 0, 0));
    logTabs(log, tabs);
    watchedParentClose(parent);
}

static void keysNotified(CallLog* log) {
    /* Three rights from the first tab run past the last of three; 'A' is not an arrow; left then
       moves back. */
    static const WPARAM keys[] = {VK_RIGHT, VK_RIGHT, VK_RIGHT, 'A', VK_LEFT};
    HWND parent;
    HWND tabs = openTabs(log, &parent);
    int i;
    callLog(log, "selected %d", (int)SendMessageW(tabs, TCM_GETCURSEL, 0, 0));
    for (i = 0; i < (int)(sizeof keys / sizeof keys[0]); ++i) {
        /* The key goes straight to the control; lParam 1 is a repeat count of one. */
        SendMessageW(tabs, WM_KEYDOWN, keys[i], 1);
        callLog(log, "key %x: selected %d", (unsigned)keys[i], (int)SendMessageW(tabs, TCM_GETCURSEL, 0, 0));
    }
    watchedParentClose(parent);
}

/* Each case pairs its name and function; none of the three carries a note. */
const CallCase kTabCalls[] = {
    {"set_items", setItems, NULL},
    {"delete_items", deleteItems, NULL},
    {"keys_notified", keysNotified, NULL},
};

const int kTabCallCount = sizeof kTabCalls / sizeof kTabCalls[0];
