/* Edits: removing a selection, forced letter case, and where the caret is after select-all. */
#include "EditCalls.h"

#include "WatchedParent.h"

/* Opens a watched parent with no observer and gives it an EDIT child with ES_AUTOHSCROLL plus the
   extra style, then sets its text; the caller gets the parent through *parent and must close it
   with watchedParentClose. */
static HWND openEdit(CallLog* log, HWND* parent, DWORD style, const WCHAR* text) {
    HWND edit;
    *parent = watchedParentOpen(log, NULL);
    edit = watchedChild(*parent, TEXT("EDIT"), ES_AUTOHSCROLL | style, 50, 20);
    SetWindowTextW(edit, text);
    return edit;
}

static void logSelection(CallLog* log, HWND edit, const char* after) {
    /* Both start at zero, so a field EM_GETSEL leaves unwritten is logged as 0. */
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    callLog(log, "%s: selection %d..%d", after, (int)start, (int)end);
}

static void selectionRemoved(CallLog* log) {
    HWND parent;
    HWND edit = openEdit(log, &parent, 0, TEXT("hello world"));
    SendMessageW(edit, EM_SETSEL, 2, 5);
    /* A start of -1 removes the current selection; the log shows what is left of the 2..5
       selection afterwards. */
    SendMessageW(edit, EM_SETSEL, (WPARAM)-1, 0);
    logSelection(log, edit, "2..5 then -1");
    /* Start above end, to see whether the control reorders the pair. */
    SendMessageW(edit, EM_SETSEL, 7, 3);
    logSelection(log, edit, "7..3");
    SendMessageW(edit, EM_SETSEL, (WPARAM)-1, 9);
    logSelection(log, edit, "then -1");
    /* The end lies past the 11 characters of "hello world", to see how it is clamped. */
    SendMessageW(edit, EM_SETSEL, 4, 100);
    logSelection(log, edit, "4..100");
    watchedParentClose(parent);
}

static void forcedCase(CallLog* log) {
    static const struct {
        DWORD style;
        const char* name;
    } kinds[] = {{ES_UPPERCASE, "upper"}, {ES_LOWERCASE, "lower"}};
    int i;
    /* The bound of 2 is the number of entries in kinds. */
    for (i = 0; i < 2; ++i) {
        HWND parent;
        HWND edit = openEdit(log, &parent, kinds[i].style, TEXT("MiXed Case 1"));
        /* 32 units hold "MiXed Case 1" (12 units) with the two typed and two replacing characters
           added. */
        WCHAR text[32];
        GetWindowTextW(edit, text, 32);
        callLog(log, "%s", kinds[i].name);
        callLogText(log, "  set", text, -1);
        /* Collapses the selection to the start, so the typed letters go in before the original
           text. */
        SendMessageW(edit, EM_SETSEL, 0, 0);
        SendMessageW(edit, WM_CHAR, 'q', 1);
        SendMessageW(edit, WM_CHAR, 'Z', 1);
        GetWindowTextW(edit, text, 32);
        callLogText(log, "  typed", text, -1);
        /* Inserts "Rr" at the caret, not undoable, to see whether the forced case also applies to
           replaced text and not only to typed characters. */
        SendMessageW(edit, EM_REPLACESEL, FALSE, (LPARAM)TEXT("Rr"));
        GetWindowTextW(edit, text, 32);
        callLogText(log, "  replaced", text, -1);
        watchedParentClose(parent);
    }
}

/* The caret is where the selection's end is: a Left key moves one back from it. */
static void caretAfterSelectAll(CallLog* log) {
    HWND parent;
    HWND edit = openEdit(log, &parent, 0, TEXT("abcdef"));
    /* A start of 0 and an end of -1 select the whole text. */
    SendMessageW(edit, EM_SETSEL, 0, -1);
    logSelection(log, edit, "select all");
    /* The key is sent straight to the edit with a repeat count of 1. */
    SendMessageW(edit, WM_KEYDOWN, VK_LEFT, 1);
    logSelection(log, edit, "left");
    watchedParentClose(parent);
}

/* Each entry pairs a case name with its function; the third field is a note, NULL when there is
   none. */
const CallCase kEditCalls[] = {
    {"selection_removed", selectionRemoved, NULL},
    {"forced_case", forcedCase, NULL},
    {"caret_after_select_all", caretAfterSelectAll, NULL},
};

const int kEditCallCount = sizeof kEditCalls / sizeof kEditCalls[0];
