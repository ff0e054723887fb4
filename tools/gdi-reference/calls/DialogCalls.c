/* Dialogs made from templates in memory: the focus moves of the dialog manager, the font a
 * DS_SETFONT template gives, and GetDlgItemInt. */
#include "DialogCalls.h"
#include "WatchedParent.h"

#include <string.h>

/* A DLGTEMPLATE and its items, written word by word. */
typedef struct TemplateWords {
    WORD words[1024];
    int count;
    WORD* itemCount;
} TemplateWords;

static void put(TemplateWords* t, WORD word) { t->words[t->count++] = word; }

static void putLong(TemplateWords* t, DWORD value) {
    put(t, LOWORD(value));
    put(t, HIWORD(value));
}

static void putText(TemplateWords* t, const char* text) {
    while (*text) put(t, (WORD)*text++);
    put(t, 0);
}

static void templateStart(TemplateWords* t, DWORD style) {
    t->count = 0;
    putLong(t, style | DS_SETFONT | WS_POPUP | WS_CAPTION);
    putLong(t, 0);
    t->itemCount = &t->words[t->count];
    put(t, 0);
    put(t, 0), put(t, 0), put(t, 160), put(t, 100);
    put(t, 0);          /* no menu */
    put(t, 0);          /* the dialog class */
    putText(t, "Calls");
    put(t, 8);
    putText(t, "MS Shell Dlg");
}

static void templateItem(TemplateWords* t, DWORD style, int id, const char* windowClass, const char* text) {
    if (t->count % 2) put(t, 0);
    putLong(t, style | WS_CHILD | WS_VISIBLE);
    putLong(t, 0);
    put(t, 5), put(t, (WORD)(5 + 12 * *t->itemCount)), put(t, 60), put(t, 10);
    put(t, (WORD)id);
    putText(t, windowClass);
    putText(t, text);
    put(t, 0);
    ++*t->itemCount;
}

static CallLog* dialogLog;

static INT_PTR CALLBACK loggingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    (void)dialog, (void)wParam, (void)lParam;
    if (dialogLog && message == WM_SETFONT) callLog(dialogLog, "dialog WM_SETFONT");
    if (dialogLog && message == WM_INITDIALOG) callLog(dialogLog, "dialog WM_INITDIALOG");
    return message == WM_INITDIALOG;
}

static HWND openDialog(TemplateWords* t) {
    /* DWORD-aligned, as a resource would be */
    static DWORD aligned[sizeof(WORD) * 1024 / sizeof(DWORD)];
    memcpy(aligned, t->words, (size_t)t->count * sizeof(WORD));
    return CreateDialogIndirectParamW(NULL, (LPCDLGTEMPLATEW)aligned, NULL, loggingDialogProc, 0);
}

static void buildTabStops(TemplateWords* t) {
    templateStart(t, WS_VISIBLE);
    templateItem(t, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 10, "EDIT", "text");
    templateItem(t, WS_TABSTOP | BS_PUSHBUTTON, 11, "BUTTON", "One");
    templateItem(t, 0, 12, "STATIC", "label");
    templateItem(t, WS_TABSTOP | BS_PUSHBUTTON, 13, "BUTTON", "Two");
    templateItem(t, WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 20, "BUTTON", "a");
    templateItem(t, BS_AUTORADIOBUTTON, 21, "BUTTON", "b");
    templateItem(t, BS_AUTORADIOBUTTON, 22, "BUTTON", "c");
    templateItem(t, WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON, 23, "BUTTON", "Three");
}

static void logFocus(CallLog* log, const char* after) {
    callLog(log, "%s: focus %d", after, GetDlgCtrlID(GetFocus()));
}

static void nextControlMessage(CallLog* log) {
    TemplateWords t;
    HWND dialog;
    buildTabStops(&t);
    dialog = openDialog(&t);
    SetFocus(GetDlgItem(dialog, 11));
    logFocus(log, "set on 11");
    SendMessageW(dialog, WM_NEXTDLGCTL, 0, FALSE);
    logFocus(log, "next");
    SendMessageW(dialog, WM_NEXTDLGCTL, 0, FALSE);
    logFocus(log, "next");
    SendMessageW(dialog, WM_NEXTDLGCTL, 1, FALSE);
    logFocus(log, "previous");
    SendMessageW(dialog, WM_NEXTDLGCTL, (WPARAM)GetDlgItem(dialog, 23), TRUE);
    logFocus(log, "to 23");
    SendMessageW(dialog, WM_NEXTDLGCTL, 0, FALSE);
    logFocus(log, "next wraps");
    SendMessageW(dialog, WM_NEXTDLGCTL, 1, FALSE);
    logFocus(log, "previous wraps");
    DestroyWindow(dialog);
}

static void tabKey(CallLog* log) {
    TemplateWords t;
    HWND dialog;
    MSG message;
    DWORD start = 0;
    DWORD end = 0;
    buildTabStops(&t);
    dialog = openDialog(&t);
    SetFocus(GetDlgItem(dialog, 23));
    memset(&message, 0, sizeof message);
    message.hwnd = GetFocus();
    message.message = WM_KEYDOWN;
    message.wParam = VK_TAB;
    callLog(log, "handled %d", IsDialogMessageW(dialog, &message));
    logFocus(log, "tab from 23");
    SendDlgItemMessageW(dialog, 10, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    callLog(log, "edit selection %d..%d", (int)start, (int)end);
    message.hwnd = GetFocus();
    callLog(log, "handled %d", IsDialogMessageW(dialog, &message));
    logFocus(log, "tab from 10");
    DestroyWindow(dialog);
}

static void nextItemFromControl(CallLog* log) {
    static const struct {
        int from;
        int previous;
    } searches[] = {{10, 0}, {13, 0}, {13, 1}, {10, 1}, {12, 0}, {21, 0}, {23, 0}};
    TemplateWords t;
    HWND dialog;
    int i;
    buildTabStops(&t);
    dialog = openDialog(&t);
    for (i = 0; i < (int)(sizeof searches / sizeof searches[0]); ++i) {
        HWND from = GetDlgItem(dialog, searches[i].from);
        callLog(log, "from %d %s: tab item %d group item %d", searches[i].from, searches[i].previous ? "back" : "on",
                GetDlgCtrlID(GetNextDlgTabItem(dialog, from, searches[i].previous)),
                GetDlgCtrlID(GetNextDlgGroupItem(dialog, from, searches[i].previous)));
    }
    callLog(log, "group from 22 on %d, from 20 back %d",
            GetDlgCtrlID(GetNextDlgGroupItem(dialog, GetDlgItem(dialog, 22), FALSE)),
            GetDlgCtrlID(GetNextDlgGroupItem(dialog, GetDlgItem(dialog, 20), TRUE)));
    DestroyWindow(dialog);
}

static LRESULT CALLBACK probeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (dialogLog && message == WM_CREATE) callLog(dialogLog, "control %d WM_CREATE", GetDlgCtrlID(window));
    if (dialogLog && message == WM_SETFONT) callLog(dialogLog, "control %d WM_SETFONT", GetDlgCtrlID(window));
    return DefWindowProcW(window, message, wParam, lParam);
}

static void fontBeforeInit(CallLog* log) {
    TemplateWords t;
    HWND dialog;
    LOGFONTW font;
    registerCallClass(TEXT("CallTableProbe"), probeProc);
    templateStart(&t, 0);
    templateItem(&t, 0, 31, "CallTableProbe", "");
    templateItem(&t, 0, 32, "CallTableProbe", "");
    dialogLog = log;
    dialog = openDialog(&t);
    dialogLog = NULL;
    memset(&font, 0, sizeof font);
    GetObjectW((HGDIOBJ)SendMessageW(dialog, WM_GETFONT, 0, 0), sizeof font, &font);
    callLog(log, "8 points: height %d", (int)font.lfHeight);
    DestroyWindow(dialog);
}

/* Each text read signed, unsigned, or both (kinds 1, 2, 3). */
static void readIntegers(CallLog* log, const WCHAR* const* texts, int count, int kinds) {
    TemplateWords t;
    HWND dialog;
    int i;
    templateStart(&t, 0);
    templateItem(&t, ES_AUTOHSCROLL, 40, "EDIT", "");
    dialog = openDialog(&t);
    for (i = 0; i < count; ++i) {
        int kind;
        SetDlgItemTextW(dialog, 40, texts[i]);
        callLogText(log, "text", texts[i], -1);
        for (kind = 1; kind <= 2; ++kind) {
            BOOL translated = -1;
            UINT value;
            if (!(kinds & kind)) continue;
            value = GetDlgItemInt(dialog, 40, &translated, kind == 1);
            callLog(log, "  %s %d (%d)", kind == 1 ? "signed" : "unsigned", (int)value, translated);
        }
    }
    DestroyWindow(dialog);
}

static void itemIntegers(CallLog* log) {
    static const WCHAR* const both[] = {TEXT("  7"), TEXT("+17"), TEXT("abc"), TEXT(""), TEXT("12 3"), TEXT("99999999999")};
    static const WCHAR* const signedOnly[] = {TEXT("  -42x"), TEXT("-0")};
    readIntegers(log, both, sizeof both / sizeof both[0], 3);
    readIntegers(log, signedOnly, sizeof signedOnly / sizeof signedOnly[0], 1);
}

static void itemIntegersWineReadsWithStrtol(CallLog* log) {
    static const WCHAR* const both[] = {TEXT("\t9"), TEXT("-42")};
    static const WCHAR* const limits[] = {TEXT("2147483647"), TEXT("-2147483648")};
    static const WCHAR* const unsignedLimit[] = {TEXT("4294967295")};
    readIntegers(log, both, sizeof both / sizeof both[0], 3);
    readIntegers(log, limits, sizeof limits / sizeof limits[0], 1);
    readIntegers(log, unsignedLimit, 1, 2);
}

const CallCase kDialogCalls[] = {
    {"next_control_message", nextControlMessage, NULL},
    {"tab_key", tabKey, NULL},
    {"next_item_from_control", nextItemFromControl, NULL},
    {"font_before_init", fontBeforeInit, NULL},
    {"item_integers", itemIntegers, NULL},
    {"item_integers_wine_reads_with_strtol", itemIntegersWineReadsWithStrtol,
     "a fault of Wine: its GetDlgItemInt reads the text with strtol and strtoul, so it skips a tab as "
     "well as spaces, takes a minus sign for an unsigned read (-42 gives 4294967254), and refuses "
     "2147483647, -2147483648 and 4294967295 themselves, the values strtol returns on overflow. "
     "GetDlgItemInt's documentation strips spaces only, checks for a minus sign only when bSigned "
     "is TRUE, and fails only above INT_MAX or UINT_MAX, as ours does"},
};

const int kDialogCallCount = sizeof kDialogCalls / sizeof kDialogCalls[0];
