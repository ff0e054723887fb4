/* The list view's notifications to its parent, its item search and its sorting. */
#include "ListViewCalls.h"

#include "WatchedParent.h"

#include <string.h>

#include <commctrl.h>

/* openList resets all three globals, so one case's settings never carry into the next. */
static int refusedItem = -1;        /* LVN_ITEMCHANGING for it is answered TRUE */
static LRESULT deleteAllAnswer = 0; /* TRUE: no LVN_DELETEITEM after LVN_DELETEALLITEMS */
/* When 0, listObserver still answers but logs nothing, which keeps setup steps out of the log. */
static int notificationsShown = 1;

/* NULL for any code not watched, which makes listObserver pass that notification on. */
static const char* listCodeName(UINT code) {
    switch (code) {
    case LVN_ITEMCHANGING: return "ITEMCHANGING";
    case LVN_ITEMCHANGED: return "ITEMCHANGED";
    case LVN_INSERTITEM: return "INSERTITEM";
    case LVN_DELETEITEM: return "DELETEITEM";
    case LVN_DELETEALLITEMS: return "DELETEALLITEMS";
    default: return NULL;
    }
}

/* WM_NOTIFY is checked before the name lookup because lParam is an NMLISTVIEW only for that
   message; it returns 1 for each of the five watched codes, and only ITEMCHANGING and
   DELETEALLITEMS set *answer. */
static int listObserver(CallLog* log, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* answer) {
    const NMLISTVIEW* info = (const NMLISTVIEW*)lParam;
    const char* name;
    (void)wParam;
    if (message != WM_NOTIFY) return 0;
    name = listCodeName(info->hdr.code);
    if (!name) return 0;
    if (notificationsShown) {
        callLog(log, "%s item %d state %x->%x changed %x param %d", name, info->iItem, info->uOldState,
                info->uNewState, info->uChanged, (int)info->lParam);
    }
    /* The comparison gives 1 only for the refused item and 0 for every other. */
    if (info->hdr.code == LVN_ITEMCHANGING) *answer = info->iItem == refusedItem;
    if (info->hdr.code == LVN_DELETEALLITEMS) *answer = deleteAllAnswer;
    return 1;
}

static HWND openList(CallLog* log, HWND* parent, DWORD style) {
    INITCOMMONCONTROLSEX controls;
    LVCOLUMNW column;
    HWND list;
    /* Registers the list view classes before SysListView32 is created; it is called on every open. */
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_LISTVIEW_CLASSES;
    InitCommonControlsEx(&controls);
    refusedItem = -1;
    deleteAllAnswer = 0;
    notificationsShown = 1;
    *parent = watchedParentOpen(log, listObserver);
    list = watchedChild(*parent, TEXT("SysListView32"), LVS_REPORT | style, 7, 150);
    /* One column 120 wide gives the report view a column for the item text. */
    memset(&column, 0, sizeof column);
    column.mask = LVCF_WIDTH;
    column.cx = 120;
    SendMessageW(list, LVM_INSERTCOLUMNW, 0, (LPARAM)&column);
    return list;
}

/* Inserts the names in order at index i, with lParam 10, 20, 30 and so on, so the third item
   carries 30. */
static void addItems(HWND list, const WCHAR* const* names, int count) {
    LVITEMW item;
    int i;
    for (i = 0; i < count; ++i) {
        memset(&item, 0, sizeof item);
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = i;
        item.pszText = (LPWSTR)names[i];
        item.lParam = 10 * (i + 1);
        SendMessageW(list, LVM_INSERTITEMW, 0, (LPARAM)&item);
    }
}

/* Only the bits in mask change; an index of -1 applies the change to every item, and the message's
   result is returned. */
static int setItemState(HWND list, int index, UINT state, UINT mask) {
    LVITEMW item;
    memset(&item, 0, sizeof item);
    item.state = state;
    item.stateMask = mask;
    return (int)SendMessageW(list, LVM_SETITEMSTATE, (WPARAM)index, (LPARAM)&item);
}

/* Reads each item's text, param and its selected and focused bits, so the final state can be
   compared after the notifications. */
static void logStates(CallLog* log, HWND list) {
    int count = (int)SendMessageW(list, LVM_GETITEMCOUNT, 0, 0);
    int i;
    for (i = 0; i < count; ++i) {
        WCHAR text[32];
        LVITEMW item;
        memset(&item, 0, sizeof item);
        item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_STATE;
        item.iItem = i;
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        item.pszText = text;
        item.cchTextMax = 32;
        SendMessageW(list, LVM_GETITEMW, 0, (LPARAM)&item);
        callLog(log, "item %d param %d state %x", i, (int)item.lParam, item.state);
        callLogText(log, "  text", text, -1);
    }
}

static const WCHAR* const kThree[] = {TEXT("one"), TEXT("two"), TEXT("three")};

static void insertAndChange(CallLog* log) {
    HWND parent;
    HWND list = openList(log, &parent, 0);
    addItems(list, kThree, 3);
    callLog(log, "select 1: %d", setItemState(list, 1, LVIS_SELECTED, LVIS_SELECTED));
    callLog(log, "select 1 again: %d", setItemState(list, 1, LVIS_SELECTED, LVIS_SELECTED));
    callLog(log, "focus 0: %d", setItemState(list, 0, LVIS_FOCUSED, LVIS_FOCUSED));
    /* From here on the observer refuses changes to item 2, including the unselect-all that
       follows. */
    refusedItem = 2;
    callLog(log, "select 2, refused: %d", setItemState(list, 2, LVIS_SELECTED, LVIS_SELECTED));
    callLog(log, "unselect all, 2 refused: %d", setItemState(list, -1, 0, LVIS_SELECTED));
    logStates(log, list);
    watchedParentClose(parent);
}

static void singleSelectionMoves(CallLog* log) {
    HWND parent;
    HWND list = openList(log, &parent, LVS_SINGLESEL);
    addItems(list, kThree, 3);
    /* Item 0 is selected first, so selecting item 2 shows whether single selection moves it. */
    setItemState(list, 0, LVIS_SELECTED, LVIS_SELECTED);
    callLog(log, "select 2: %d", setItemState(list, 2, LVIS_SELECTED, LVIS_SELECTED));
    callLog(log, "focus 1: %d", setItemState(list, 1, LVIS_FOCUSED, LVIS_FOCUSED));
    callLog(log, "select and focus 0: %d", setItemState(list, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED));
    callLog(log, "select and focus 1: %d", setItemState(list, 1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED));
    logStates(log, list);
    watchedParentClose(parent);
}

static void deleteItems(CallLog* log) {
    HWND parent;
    HWND list = openList(log, &parent, 0);
    addItems(list, kThree, 3);
    setItemState(list, 1, LVIS_SELECTED, LVIS_SELECTED);
    callLog(log, "delete 1: %d", (int)SendMessageW(list, LVM_DELETEITEM, 1, 0));
    callLog(log, "delete 5: %d", (int)SendMessageW(list, LVM_DELETEITEM, 5, 0));
    callLog(log, "delete all: %d", (int)SendMessageW(list, LVM_DELETEALLITEMS, 0, 0));
    callLog(log, "delete all of none: %d", (int)SendMessageW(list, LVM_DELETEALLITEMS, 0, 0));
    addItems(list, kThree, 3);
    /* The list is refilled first, so answering TRUE has items whose LVN_DELETEITEM it can hold
       back. */
    deleteAllAnswer = TRUE;
    callLog(log, "delete all, no more notices: %d", (int)SendMessageW(list, LVM_DELETEALLITEMS, 0, 0));
    /* Two items are left for the parent's close, so the log shows what destruction sends for them;
       the answer is set back to 0 first. */
    addItems(list, kThree, 2);
    deleteAllAnswer = 0;
    callLog(log, "destroy");
    watchedParentClose(parent);
}

static void nextItemAbove(CallLog* log) {
    static const WCHAR* const five[] = {TEXT("a"), TEXT("b"), TEXT("c"), TEXT("d"), TEXT("e")};
    /* -1 starts the search before the first item; the others start at both ends, at and around the
       selected items 1 and 3. */
    static const int starts[] = {4, 3, 1, 0, -1, 2};
    HWND parent;
    HWND list = openList(log, &parent, 0);
    int i;
    addItems(list, five, 5);
    setItemState(list, 1, LVIS_SELECTED, LVIS_SELECTED);
    setItemState(list, 3, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    for (i = 0; i < (int)(sizeof starts / sizeof starts[0]); ++i) {
        int start = starts[i];
        callLog(log, "from %d: above+selected %d above %d below+selected %d above+focused %d", start,
                (int)SendMessageW(list, LVM_GETNEXTITEM, (WPARAM)start, LVNI_ABOVE | LVNI_SELECTED),
                (int)SendMessageW(list, LVM_GETNEXTITEM, (WPARAM)start, LVNI_ABOVE),
                (int)SendMessageW(list, LVM_GETNEXTITEM, (WPARAM)start, LVNI_BELOW | LVNI_SELECTED),
                (int)SendMessageW(list, LVM_GETNEXTITEM, (WPARAM)start, LVNI_ABOVE | LVNI_FOCUSED));
    }
    watchedParentClose(parent);
}

/* Orders the items by param modulo 7, times direction; params 10, 20, 30, 40, 50 give 3, 6, 2, 5,
   1, so with direction 1 the order is t, r, p, s, q. */
static int CALLBACK byParam(LPARAM a, LPARAM b, LPARAM direction) {
    return (int)((a % 7 - b % 7) * direction);
}

static void sortByParam(CallLog* log) {
    static const WCHAR* const names[] = {TEXT("p"), TEXT("q"), TEXT("r"), TEXT("s"), TEXT("t")};
    HWND parent;
    HWND list = openList(log, &parent, 0);
    addItems(list, names, 5);
    /* Selecting and focusing "q" is kept out of the log, and the logged states show where the
       selected item lands after each sort. */
    notificationsShown = 0;
    setItemState(list, 1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    notificationsShown = 1;
    /* The wParam of 1 or -1 reaches byParam as its direction. */
    callLog(log, "ascending: %d", (int)SendMessageW(list, LVM_SORTITEMS, 1, (LPARAM)byParam));
    logStates(log, list);
    callLog(log, "descending: %d", (int)SendMessageW(list, LVM_SORTITEMS, (WPARAM)-1, (LPARAM)byParam));
    logStates(log, list);
    watchedParentClose(parent);
}

/* Types each letter as a WM_CHAR with repeat count 1 and logs the first selected and first focused
   index after it, both searched from -1. */
static void typeAt(CallLog* log, HWND list, const char* letters) {
    while (*letters) {
        char letter = *letters++;
        SendMessageW(list, WM_CHAR, (WPARAM)letter, 1);
        callLog(log, "typed %c: selected %d focused %d", letter,
                (int)SendMessageW(list, LVM_GETNEXTITEM, (WPARAM)-1, LVNI_SELECTED),
                (int)SendMessageW(list, LVM_GETNEXTITEM, (WPARAM)-1, LVNI_FOCUSED));
    }
}

/* Each run is typed at a new list, so no pause is needed between runs. */
static void typingSelects(CallLog* log) {
    /* "Banana" starts with a capital while "blueberry" does not, to test case in typed search. */
    static const WCHAR* const fruit[] = {TEXT("apple"), TEXT("Banana"), TEXT("blueberry"), TEXT("cherry")};
    static const struct {
        int focus;
        const char* letters;
    } runs[] = {{-1, "blx"}, {1, "b"}, {2, "b"}, {3, "c"}, {0, "z"}, {1, "BA"}};
    int i;
    for (i = 0; i < (int)(sizeof runs / sizeof runs[0]); ++i) {
        HWND parent;
        HWND list = openList(log, &parent, LVS_SINGLESEL);
        /* Set after openList has reset it to 1, so notifications stay hidden for the whole run,
           typing included. */
        notificationsShown = 0;
        addItems(list, fruit, 4);
        if (runs[i].focus >= 0) setItemState(list, runs[i].focus, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        callLog(log, "focus at %d", runs[i].focus);
        typeAt(log, list, runs[i].letters);
        watchedParentClose(parent);
    }
}

/* Each entry pairs a case name with its function; none carries a note. */
const CallCase kListViewCalls[] = {
    {"insert_and_change", insertAndChange, NULL},
    {"single_selection_moves", singleSelectionMoves, NULL},
    {"delete_items", deleteItems, NULL},
    {"next_item_above", nextItemAbove, NULL},
    {"sort_by_param", sortByParam, NULL},
    {"typing_selects", typingSelects, NULL},
};

/* The count comes from the array size, so adding an entry needs no other change. */
const int kListViewCallCount = sizeof kListViewCalls / sizeof kListViewCalls[0];
